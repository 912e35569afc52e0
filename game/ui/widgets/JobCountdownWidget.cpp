/*
 * Shows the time left of one job as text and a bar, and moves through three visual states. Setup
 * with a job stores a shared reference, enters Counting and refreshes at once; after that Update
 * runs while the state is Counting. The state drives both the visual state machine and whether
 * Update does anything, so Done also freezes the text and bar. Setup with a job type only parks
 * the widget in Waiting.
 */
#include "game/ui/widgets/JobCountdownWidget.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/core/StringHelper.h"
#include "game/ui/panels/PanelFill.h"
#include "game/world/Job.h"
#include "game/world/JobType.h"

namespace canopy {

void JobCountdownWidget::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.ReferenceComponent(fields, "countdownTextField", countdownTextField);
    context.ReferenceComponent(fields, "fillerImage", fillerImage);
    visualStateMachine.Read(fields, "visualStates", context);
}

// Bound on first use: the panel sets the widget up while it is still hidden.
void JobCountdownWidget::Bind() {
    engine::SceneObject& root = GetSceneObject();
    // A reference already read from the fields wins; the path lookup only fills an empty handle,
    // so repeated calls from Setup keep what was found.
    if (engine::SceneObject* node = root.FindByPath("Text"); node && !countdownTextField.Get())
        countdownTextField = node->GetComponent<engine::Text>();
    if (engine::SceneObject* node = root.FindByPath("Bar/Fill"); node && !fillerImage.Get())
        fillerImage = node->GetComponent<engine::UiImage>();
}

const char* JobCountdownWidget::StateId(State value) {
    switch (value) {
        case State::Waiting: return "Waiting";
        case State::Counting: return "Counting";
        case State::Done: return "Done";
    }
    return "Waiting";
}

void JobCountdownWidget::Setup(std::shared_ptr<Job> shown) {
    Bind();
    jobType = nullptr;
    job = std::move(shown);
    SetState(State::Counting);
    Update();
}

void JobCountdownWidget::Setup(const JobType* type) {
    jobType = type;
    job = nullptr;
    SetState(State::Waiting);
}

void JobCountdownWidget::SetState(State next) {
    state = next;
    visualStateMachine.SetState(StateId(next));
}

void JobCountdownWidget::Update() {
    // A null job leaves the text and bar as they were and the state at Counting.
    if (state != State::Counting || !job || !job->Type) return;
    if (engine::Text* text = countdownTextField.Get())
        text->SetText(StringHelper::GetCountdownText(job->DurationLeft, 2, true));
    if (engine::UiImage* fill = fillerImage.Get())
        fill->SetFillAmount(PanelFill(job->DurationLeft, static_cast<float>(job->Type->Duration())));
    // Checked after the text and bar are written, so the final values are drawn before Done stops
    // further updates.
    if (job->DurationLeft <= 0.0f) SetState(State::Done);
}

}  // namespace canopy
