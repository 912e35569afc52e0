#pragma once
// One row of the extra characters a job takes: the character's icon and
// how long it works.
//
// Nodes: "Icon" (image) and "Time" (text).

#include <string>

#include "engine/scene/Object.h"
#include "game/ui/lists/Listwright/ContainerItem.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

namespace canopy {

class CharacterType;


// The character and its seconds of work.
struct GenericJobStartScreenCharacterInfo {
    GenericJobStartScreenCharacterInfo() = default;
    GenericJobStartScreenCharacterInfo(const CharacterType* characterType, int duration)
        : CharacterType(characterType), Duration(duration) {}

    const canopy::CharacterType* CharacterType = nullptr;
    int Duration = 0;

    bool operator==(const GenericJobStartScreenCharacterInfo&) const = default;
};

class GenericJobStartScreenCharacterItem : public Listwright::ContainerItem<GenericJobStartScreenCharacterInfo> {
public:
    using Info = GenericJobStartScreenCharacterInfo;

    void OnSetup(const Info& info) override;
    void OnDispose() override {}
    std::string TimeText() const;

private:
    engine::Handle<engine::Text> timeText;
    engine::Handle<engine::UiImage> image;
};

}  // namespace canopy
