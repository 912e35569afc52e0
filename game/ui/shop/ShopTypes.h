#pragma once
// Registers the shop's, the thank-you popup's and the restore notice's
// component classes.

namespace engine {
class Runtime;
}

namespace canopy {

void RegisterShopTypes(engine::Runtime& runtime);

}  // namespace canopy
