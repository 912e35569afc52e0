#pragma once
// The cloud pictures the world shaders scroll over the ground, made when the
// scene loads rather than shipped: layered value noise that tiles seamlessly
// (its lattice wraps at the picture's edge), from a seed, so the same
// settings always give the same clouds.
//
// Mask: grey, cloud where bright; `cover` is the share of the sky under
// cloud, `softness` the width of the edge. Distortion: two independent
// noises in red and green around the middle grey, the shader's bend.
//
// Authored record: {"size": 128, "cells": 4, "octaves": 4, "seed": 7,
//                   "cover": 0.45, "softness": 0.2}

#include <cstdint>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/Image.h"

namespace engine {
class FieldReader;
class Texture;
}  // namespace engine

namespace canopy {

struct CloudTextureSettings {
    int size = 128;         // pixels on a side
    int cells = 4;          // noise cells across the first layer
    int octaves = 4;        // layers, each twice as fine and half as strong
    std::uint32_t seed = 1;
    float cover = 0.45f;
    float softness = 0.2f;
};

class CloudTexture {
public:
    static engine::Image Mask(const CloudTextureSettings& settings);
    static engine::Image Distortion(const CloudTextureSettings& settings);
    // Layered noise at pixel x, y, about 0..1; wraps at the size.
    static float Noise(const CloudTextureSettings& settings, int x, int y, std::uint32_t seed);

    // The record in field as a repeating texture (mask or distortion); null
    // when the field is absent or not a record (an error, through reader).
    static std::shared_ptr<engine::Texture> Read(const nlohmann::json& fields, const char* field,
                                                 engine::FieldReader& reader, bool distortion);
};

}  // namespace canopy
