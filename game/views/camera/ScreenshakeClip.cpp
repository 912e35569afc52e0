/*
 * Hands each new behaviour a copy of the authored intensity, so a later change to the clip does
 * not reach behaviours it has already created.
 */
#include "game/views/camera/ScreenshakeClip.h"

#include "engine/core/FieldReader.h"
#include "game/views/camera/ScreenshakeClipBehaviour.h"

namespace canopy {

std::unique_ptr<ScreenshakeClipBehaviour> ScreenshakeClip::CreateBehaviour() const {
    auto behaviour = std::make_unique<ScreenshakeClipBehaviour>();
    behaviour->ShakeIntensity = ShakeIntensity;
    return behaviour;
}

void ScreenshakeClip::Read(engine::FieldReader& reader, const nlohmann::json& fields) {
    reader.Read(fields, "ShakeIntensity", ShakeIntensity);
}

}  // namespace canopy
