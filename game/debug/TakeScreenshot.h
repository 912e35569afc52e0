#pragma once
// A developer's screenshot key: F9 writes the last drawn frame as
// "screenshot<N>.png" in the working folder (or the folder given), N the
// first number from 1 whose file does not exist yet.
//
// Authored fields: "superSize" (kept; frames are written at their drawn
// size), "folder".

#include <filesystem>
#include <string>

#include "engine/scene/Component.h"

namespace canopy {

class TakeScreenshot : public engine::Component {
public:
    static constexpr const char* KEY = "F9";

    int superSize = 1;
    int screenshotCount = 0;
    std::filesystem::path folder;

    // Raises the count to the next free number and names its file.
    std::filesystem::path NextFile();
    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Update() override;
};

}  // namespace canopy
