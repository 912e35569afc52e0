/*
 * Looks up sprites by name, loading each PNG into the shared atlas on first request and
 * remembering the outcome.
 */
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

const AtlasEntry* SpriteLibrary::Find(const std::string& name) {
    const auto found = sprites.find(name);
    if (found != sprites.end()) return found->second ? &*found->second : nullptr;
    std::optional<AtlasEntry> entry;
    if (IsPlainName(name)) {
        // A name with a leading '/' is refused above because joining an absolute path would
        // discard the root.
        const std::filesystem::path file = root / (name + ".png");
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error))
            if (auto image = PngFile::Read(file)) entry = atlas.Add(*image);
    }
    if (!entry) Log::Warning("UI: no sprite '" + name + "' in Sprites/; drawing its colour only");
    // Misses are stored too, so the file is not tried again and the warning is not repeated. Map
    // nodes stay in place, so the returned pointer survives the adding of other names.
    auto& kept = sprites.emplace(name, entry).first->second;
    return kept ? &*kept : nullptr;
}

void SpriteLibrary::Add(const std::string& name, const Image& pixels) { sprites[name] = atlas.Add(pixels); }

}  // namespace engine
