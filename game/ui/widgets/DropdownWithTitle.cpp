/*
 * Keeps a title among a dropdown's options until the first select signal. Start inserts it at the
 * current value and subscribes; OnSelected takes it out again, finding it through the value rather
 * than a stored index.
 */
#include "game/ui/widgets/DropdownWithTitle.h"

#include <algorithm>
#include <iterator>

#include "engine/scene/SceneReadContext.h"

namespace canopy {

namespace {

// Where the current value points, kept inside the options (the end when
// there are none yet).
auto AtValue(engine::Dropdown& shown) {
    // With three options a value of 7 gives 3, the end, and -1 gives 0. Inserting at the end is
    // valid, erasing there is not, so OnSelected checks for it.
    const auto index = std::clamp<std::ptrdiff_t>(shown.Value(), 0, std::ssize(shown.options));
    return shown.options.begin() + index;
}

}  // namespace

void DropdownWithTitle::Start() {
    engine::Dropdown* shown = GetComponent<engine::Dropdown>();
    dropdown = shown;
    if (!shown) return;
    shown->options.insert(AtValue(*shown), title);
    shown->RefreshShownValue();
    selected = shown->onSelect.Connect([this] { OnSelected(); });
}

void DropdownWithTitle::OnSelected() {
    engine::Dropdown* shown = dropdown.Get();
    // The flag lets one erase through; without it each later signal would remove a real option.
    if (!wasNeverSelected || !shown) return;
    wasNeverSelected = false;
    if (AtValue(*shown) != shown->options.end()) shown->options.erase(AtValue(*shown));
    shown->RefreshShownValue();
}

void DropdownWithTitle::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    const auto found = fields.find("title");
    if (found == fields.end()) return;
    if (!found->is_object()) return context.Error("title", "expected a {\"text\", \"image\"} option");
    context.Read(*found, "text", title.text);
    context.Read(*found, "image", title.image);
}

}  // namespace canopy
