#pragma once
// The scene singleton of the world presentation: it knows the area views
// of the loaded scenes.

#include <cstdint>
#include <vector>

#include "engine/scene/Object.h"
#include "game/core/ComponentSingleton.h"

namespace canopy {

class Forest;
class ForestView;

class WorldView : public SerializedComponentSingleton<WorldView> {
public:
    // Every area view of the loaded scenes, found by a scene search on first
    // use and kept until one of them is destroyed (scenes load and unload
    // during start-up).
    const std::vector<ForestView*>& Forests();
    // The area view linked to the forest; none when there is none. Logs an
    // error for a null forest.
    ForestView* FindForestView(const Forest* forest);

    // Called by an area view that is destroyed: every world view gathers
    // the area views again on next use.
    static void ForgetForests() { ++forestsRevision; }

private:
    bool IsCacheValid() const;

    std::vector<ForestView*> forests;
    std::vector<engine::Handle<ForestView>> handles;
    bool gathered = false;
    std::uint64_t gatheredRevision = 0;
    static inline std::uint64_t forestsRevision = 0;
};

}  // namespace canopy
