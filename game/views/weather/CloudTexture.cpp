/*
 * Builds cloud images on the CPU from hashed lattice noise. Read turns an authored record into
 * settings, Mask or Distortion clamps them through Sane and hands Paint a per-pixel function, and
 * that function calls Noise, which sums several Layer calls. Nothing is stored between calls, so a
 * pixel depends only on the settings and its position.
 */
#include "game/views/weather/CloudTexture.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/FieldReader.h"
#include "engine/render/Texture.h"

namespace canopy {
namespace {

// Sizes past this would be a slow start for no gain.
constexpr int MAX_SIZE = 1024;

// A value 0..1 for a lattice point.
float Lattice(int x, int y, std::uint32_t seed) {
    // Unsigned arithmetic wraps by definition, so overflow here is harmless to the result. The low
    // 24 bits kept at the end fit a float exactly and divide to 0..1 inclusive.
    std::uint32_t h = seed * 0x9E3779B9u ^ static_cast<std::uint32_t>(x) * 0x85EBCA6Bu ^
                      static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFF);
}

// Flattens the slope at 0 and 1 so neighbouring cells join without a crease; 0.25 becomes about
// 0.156.
float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

// One layer: value noise of cells x cells lattice squares, wrapping at cells.
float Layer(float u, float v, int cells, std::uint32_t seed) {
    const float x = u * static_cast<float>(cells), y = v * static_cast<float>(cells);
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = Smooth(x - static_cast<float>(x0)), fy = Smooth(y - static_cast<float>(y0));
    // The double modulo also brings negative indices into range: with 4 cells, 4 becomes 0 and -1
    // becomes 3, which joins opposite edges.
    const auto at = [&](int i, int j) { return Lattice((i % cells + cells) % cells, (j % cells + cells) % cells, seed); };
    const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * fx;
    const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * fx;
    return top + (bottom - top) * fy;
}

std::uint8_t Byte(float value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

// Keeps the later divisions by size and softness away from zero and gives Noise at least one
// octave.
CloudTextureSettings Sane(CloudTextureSettings s) {
    s.size = std::clamp(s.size, 1, MAX_SIZE);
    s.cells = std::max(s.cells, 1);
    s.octaves = std::clamp(s.octaves, 1, 8);
    s.softness = std::max(s.softness, 0.001f);
    return s;
}

template <class Shade>
engine::Image Paint(const CloudTextureSettings& settings, Shade shade) {
    engine::Image image(settings.size, settings.size);
    for (int y = 0; y < settings.size; ++y) {
        for (int x = 0; x < settings.size; ++x) {
            const auto [r, g] = shade(x, y);
            const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(settings.size) +
                                    static_cast<std::size_t>(x)) * 4;
            image.rgba[at] = Byte(r);
            image.rgba[at + 1] = Byte(g);
            // Blue repeats red, so a mask with equal red and green comes out grey.
            image.rgba[at + 2] = Byte(r);
            image.rgba[at + 3] = 255;
        }
    }
    return image;
}

}  // namespace

// Uses the settings as given, without Sane, so a direct caller must pass a nonzero size and at
// least one octave.
float CloudTexture::Noise(const CloudTextureSettings& settings, int x, int y, std::uint32_t seed) {
    const float u = static_cast<float>(x) / static_cast<float>(settings.size);
    const float v = static_cast<float>(y) / static_cast<float>(settings.size);
    float sum = 0.0f, weight = 0.0f, amplitude = 1.0f;
    for (int octave = 0; octave < settings.octaves; ++octave) {
        // Doubling the cells keeps a whole number across the image, so finer octaves tile too.
        // Four octaves weigh 1, 0.5, 0.25 and 0.125; dividing by their sum, 1.875, brings the
        // result back to 0..1.
        sum += amplitude * Layer(u, v, settings.cells << octave, seed + static_cast<std::uint32_t>(octave) * 101u);
        weight += amplitude;
        amplitude *= 0.5f;
    }
    return sum / weight;
}

engine::Image CloudTexture::Mask(const CloudTextureSettings& settings) {
    const CloudTextureSettings s = Sane(settings);
    // Noise above this threshold is cloud; the edge spreads over the softness.
    const float threshold = 1.0f - s.cover;
    return Paint(s, [&](int x, int y) {
        const float n = Noise(s, x, y, s.seed);
        // With cover 0.45 and softness 0.2 the threshold is 0.55: noise 0.45 gives 0, 0.55 gives
        // 0.5 and 0.65 gives 1.
        const float t = std::clamp((n - threshold) / s.softness + 0.5f, 0.0f, 1.0f);
        const float cloud = Smooth(t);
        return std::pair{cloud, cloud};
    });
}

engine::Image CloudTexture::Distortion(const CloudTextureSettings& settings) {
    const CloudTextureSettings s = Sane(settings);
    // The seed offset exceeds the largest octave offset, 7 * 101 = 707, so the two channels share
    // no layer seed.
    return Paint(s, [&](int x, int y) { return std::pair{Noise(s, x, y, s.seed), Noise(s, x, y, s.seed + 7919u)}; });
}

std::shared_ptr<engine::Texture> CloudTexture::Read(const nlohmann::json& fields, const char* field,
                                                    engine::FieldReader& reader, bool distortion) {
    if (!engine::FieldReader::Has(fields, field)) return nullptr;
    const nlohmann::json& record = fields[field];
    if (!record.is_object()) {
        reader.Error(field, "expected a cloud texture record, got " + engine::FieldReader::KindOf(record));
        return nullptr;
    }
    CloudTextureSettings settings;
    reader.Read(record, "size", settings.size);
    reader.Read(record, "cells", settings.cells);
    reader.Read(record, "octaves", settings.octaves);
    reader.Read(record, "seed", settings.seed);
    reader.Read(record, "cover", settings.cover);
    reader.Read(record, "softness", settings.softness);
    auto texture = std::make_shared<engine::Texture>(distortion ? Distortion(settings) : Mask(settings));
    texture->SetWrap(engine::TextureWrap::Repeat);
    return texture;
}

}  // namespace canopy
