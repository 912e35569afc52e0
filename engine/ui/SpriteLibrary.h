#pragma once
// The sprites of the UI: PNG files under content/Sprites/, by name without
// the extension ("Icons/Sun"), read on first use and kept in the UI's atlas.
// A missing or unreadable sprite is logged once and drawn as plain colour.

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/render/TextureAtlas.h"

namespace engine {

class SpriteLibrary {
public:
    SpriteLibrary(std::filesystem::path spritesRoot, TextureAtlas& atlas) : root(std::move(spritesRoot)), atlas(atlas) {}

    // Null when there is no such sprite.
    const AtlasEntry* Find(const std::string& name);
    // Makes a sprite known without a file (tests, generated pictures).
    void Add(const std::string& name, const Image& pixels);

private:
    std::filesystem::path root;
    TextureAtlas& atlas;
    std::map<std::string, std::optional<AtlasEntry>, std::less<>> sprites;
};

}  // namespace engine
