/*
 * Moves objects by restoring their captured rest pose and then applying each clip's offset. Bind
 * must run first, since Pose and Rest walk the targets it builds.
 */
#include "engine/animation/ClipBindings.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void ClipBindings::Bind(SceneObject& root) {
    targets.clear();
    for (const ProceduralClip& clip : clips) {
        SceneObject* object = clip.target.empty() ? &root : root.FindByPath(clip.target);
        if (!object) Log::Warning("No object '" + clip.target + "' below '" + root.Name() + "' to animate");
        Target target{Handle<SceneObject>(object)};
        if (object) {
            target.restPosition = object->localPosition;
            target.restRotation = object->localRotation;
        }
        // Pushed even when the handle is null, so targets[i] belongs to clips[i].
        targets.push_back(target);
    }
    bound = true;
}

void ClipBindings::Rest() {
    for (const Target& target : targets) {
        if (SceneObject* object = target.object.Get()) {
            object->localPosition = target.restPosition;
            object->localRotation = target.restRotation;
        }
    }
}

void ClipBindings::Pose(float loops) {
    // All targets go back to rest before any clip applies, so offsets neither build up between
    // calls nor erase each other: offsets of 1 and 2 along one axis add to 3.
    Rest();
    for (std::size_t i = 0; i < targets.size(); ++i)
        if (SceneObject* object = targets[i].object.Get())
            clips[i].Apply(loops, object->localPosition, object->localRotation);
}

}  // namespace engine
