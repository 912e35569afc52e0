#pragma once
// A timeline clip that shakes the camera for as long as the clip lasts.
// Each use of the clip on a timeline gets its own running behaviour.
//
// Authored field: "ShakeIntensity".

#include <memory>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class FieldReader;
}

namespace canopy {

class ScreenshakeClipBehaviour;

class ScreenshakeClip {
public:
    float ShakeIntensity = 0.0f;

    std::unique_ptr<ScreenshakeClipBehaviour> CreateBehaviour() const;

    void Read(engine::FieldReader& reader, const nlohmann::json& fields);
};

}  // namespace canopy
