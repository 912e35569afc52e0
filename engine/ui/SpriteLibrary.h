#pragma once
// The sprites of the UI: PNG files under content/Sprites/, by name without
// the extension ("Icons/Sun"), read on first use and kept. A missing or
// unreadable sprite is logged once and drawn as plain colour.

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

class SpriteLibrary {
public:
    explicit SpriteLibrary(std::filesystem::path spritesRoot) : root(std::move(spritesRoot)) {}

    // Null when there is no such sprite.
    const Texture* Find(const std::string& name);
    // Makes a sprite known without a file (tests, generated pictures).
    void Add(const std::string& name, Image pixels);

private:
    std::filesystem::path root;
    std::map<std::string, std::unique_ptr<Texture>, std::less<>> sprites;
};

}  // namespace engine
