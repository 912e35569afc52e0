/*
 * Runs two independent loops, each with its own flag, so one can be stopped and restarted without
 * the other. The main loop gets no position, while Update moves the ocean loop to the point
 * WaterAmbiance finds closest to the listener. Stopping clears handle and flag together, so a
 * later start makes a fresh instance.
 */
#include "game/services/ambience/MainAmbiance.h"

#include "engine/scene/SceneReadContext.h"
#include "game/services/AudioMiddleware.h"
#include "game/services/ambience/AmbianceEvents.h"
#include "game/services/ambience/WaterAmbiance.h"

namespace canopy {

void MainAmbiance::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "soundpathAmbiance", soundpathAmbiance);
    context.Read(fields, "soundpathOceanAmbiance", soundpathOceanAmbiance);
}

void MainAmbiance::OnGameInitialized() {
    StartAmbianceAudio();
    StartOceanAudio();
}

void MainAmbiance::StartAmbianceAudio() {
    if (isAmbianceInitialized) return;
    soundEventInstanceAmbiance = AudioMiddleware::CreateInstance(soundpathAmbiance);
    soundEventInstanceAmbiance.Start();
    isAmbianceInitialized = true;
}

void MainAmbiance::StartOceanAudio() {
    if (isOceanAmbianceInitialized) return;
    soundEventInstanceOcean = AudioMiddleware::CreateInstance(soundpathOceanAmbiance);
    soundEventInstanceOcean.Start();
    isOceanAmbianceInitialized = true;
}

void MainAmbiance::StopAmbianceAudio() {
    if (!isAmbianceInitialized) return;
    AmbianceEvents::Stop(soundEventInstanceAmbiance);
    isAmbianceInitialized = false;
}

void MainAmbiance::StopOceanAmbianceAudio() {
    if (!isOceanAmbianceInitialized) return;
    AmbianceEvents::Stop(soundEventInstanceOcean);
    isOceanAmbianceInitialized = false;
}

void MainAmbiance::Update() {
    if (!isOceanAmbianceInitialized) return;
    // Without a camera rig the ocean keeps its last position.
    if (const auto listener = AmbianceEvents::ListenerPoint())
        soundEventInstanceOcean.Set3DPosition(WaterAmbiance::GetClosestPoint(*listener));
}

void MainAmbiance::OnDestroy() {
    // The base drops the signal connection first, so no late signal can start the loops again once
    // they are stopped.
    AmbianceComponent::OnDestroy();
    StopAmbianceAudio();
    StopOceanAmbianceAudio();
}

}  // namespace canopy
