#include "engine/ui/SpriteLibrary.h"

#include "engine/core/Log.h"
#include "engine/render/PngFile.h"

namespace engine {
namespace {

// Sprite names come from content; keep them inside the sprites folder.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name.find("..") == std::string::npos && name.find('\\') == std::string::npos &&
           name.front() != '/';
}

}  // namespace

const Texture* SpriteLibrary::Find(const std::string& name) {
    const auto found = sprites.find(name);
    if (found != sprites.end()) return found->second.get();
    std::unique_ptr<Texture> texture;
    if (IsPlainName(name)) {
        const std::filesystem::path file = root / (name + ".png");
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error))
            if (auto image = PngFile::Read(file)) texture = std::make_unique<Texture>(std::move(*image));
    }
    if (!texture) Log::Warning("UI: no sprite '" + name + "' in Sprites/; drawing its colour only");
    const Texture* result = texture.get();
    sprites.emplace(name, std::move(texture));
    return result;
}

void SpriteLibrary::Add(const std::string& name, Image pixels) {
    sprites[name] = std::make_unique<Texture>(std::move(pixels));
}

}  // namespace engine
