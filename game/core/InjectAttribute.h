#pragma once
// Marks a member as one that a dependency injector would fill. Nothing fills
// or reads it yet; it only documents the intent where it is placed:
//
//     [[no_unique_address]] InjectAttribute inject;
//     AudioMiddleware* audio = nullptr;

namespace canopy {

struct InjectAttribute {};

}  // namespace canopy
