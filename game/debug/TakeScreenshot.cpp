#include "game/debug/TakeScreenshot.h"

#include "engine/core/Log.h"
#include "engine/input/Keyboard.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneReadContext.h"

namespace canopy {

std::filesystem::path TakeScreenshot::NextFile() {
    std::filesystem::path file;
    std::error_code error;
    do {
        ++screenshotCount;
        file = folder / ("screenshot" + std::to_string(screenshotCount) + ".png");
    } while (std::filesystem::exists(file, error));
    return file;
}

void TakeScreenshot::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "superSize", superSize);
    std::string folderText;
    context.Read(fields, "folder", folderText);
    folder = folderText;
}

void TakeScreenshot::Update() {
    if (!engine::Keyboard::Device().WentDown(KEY)) return;
    const std::filesystem::path file = NextFile();
    if (GetRuntime().Rendering().SaveScreenshot(file)) engine::Log::Info("Screenshot written to " + file.string());
}

}  // namespace canopy
