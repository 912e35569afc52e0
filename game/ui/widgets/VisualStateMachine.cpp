/*
 * Turns widgets and objects on and off so that one entry of visualStates is in view at a time.
 * SetState finds the entry by id, walks the whole list to show or hide its members, and then
 * remembers the entry by pointer. That pointer refers into visualStates, so the list must not be
 * resized or replaced while a state is current, except through Read, which clears the pointer.
 */
#include "game/ui/widgets/VisualStateMachine.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/ui/widgets/AnimatedWidget.h"

namespace canopy {
namespace {

template <class T> bool Lists(const std::vector<engine::Handle<T>>& list, const T* item) {
    // Compares the live objects behind the handles, so a null item would match an empty handle;
    // SetState skips null members before asking.
    return std::any_of(list.begin(), list.end(), [&](const engine::Handle<T>& h) { return h.Get() == item; });
}

}  // namespace

std::optional<std::string> VisualStateMachine::CurrentStateId() const {
    if (!currentState) return std::nullopt;
    return currentState->stateId;
}

void VisualStateMachine::SetState(const std::string& id, bool instant) {
    if (currentState && currentState->stateId == id) return;
    const VisualState* next = nullptr;
    for (const VisualState& state : visualStates)
        if (state.stateId == id) {
            // With duplicate ids the first entry wins, and later ones are treated as other states.
            next = &state;
            break;
        }
    if (!next && !id.empty()) engine::Log::Error("Can't find visual state with id '" + id + "'.");

    for (const VisualState& state : visualStates) {
        // Identity is tested by address, not by id, so exactly one entry can be the next one.
        const bool isNext = &state == next;
        for (const auto& handle : state.visibleWidgets) {
            AnimatedWidget* widget = handle.Get();
            if (!widget) {
                engine::Log::Warning("Visual State '" + state.stateId + "' can't (de)activate a widget as it is null.");
                continue;
            }
            // A member shared with the next state is left alone here and shown when the loop
            // reaches that state, so it never gets a hide. Going from {A, B} to {B, C} hides A and
            // shows B and C.
            if (isNext)
                widget->Show(instant);
            else if (!next || !Lists(next->visibleWidgets, static_cast<const AnimatedWidget*>(widget)))
                widget->Hide(instant);
        }
        for (const auto& handle : state.visibleObjects) {
            engine::SceneObject* object = handle.Get();
            if (!object) {
                engine::Log::Warning("Visual State '" + state.stateId + "' can't (de)activate an object as it is null.");
                continue;
            }
            if (isNext)
                object->SetActive(true);
            else if (!next || !Lists(next->visibleObjects, static_cast<const engine::SceneObject*>(object)))
                object->SetActive(false);
        }
    }
    currentState = next;
}

void VisualStateMachine::Read(const nlohmann::json& fields, const char* field, engine::SceneReadContext& context) {
    const auto found = fields.find(field);
    if (found == fields.end()) return;
    if (!found->is_array()) return context.Error(field, "expected a list of visual states");
    // The list gets its full size before any entry is read, so the references to its elements
    // passed to the context are not moved by later growth.
    visualStates.assign(found->size(), VisualState());
    // The old entries are gone, so a pointer to one of them would dangle.
    currentState = nullptr;
    for (std::size_t i = 0; i < found->size(); ++i) {
        const nlohmann::json& entry = (*found)[i];
        if (!entry.is_object()) {
            context.Error(field, "expected a visual state object");
            continue;
        }
        VisualState& state = visualStates[i];
        context.Read(entry, "stateId", state.stateId);
        context.ReferenceList(entry, "visibleWidgets", state.visibleWidgets);
        context.ReferenceList(entry, "visibleObjects", state.visibleObjects);
    }
}

}  // namespace canopy
