#pragma once
// A job's timer held over its entity on screen: the seconds left and the
// icon of the job's character. Hidden until shown; nothing sets one up yet.
//
// Nodes: "Time" (text) and "Icon" (image).

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

namespace canopy {

class Job;

class JobTimerWidget : public engine::Component {
public:
    void Setup(std::shared_ptr<Job> shown) { job = std::move(shown); }
    void Show();
    void Hide();
    std::string TimeText() const;

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    engine::Handle<engine::Text> timeText;
    engine::Handle<engine::UiImage> iconImage;
    std::shared_ptr<Job> job;
};

}  // namespace canopy
