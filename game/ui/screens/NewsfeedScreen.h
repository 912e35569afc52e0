#pragma once
// The newsfeed popup: the community's tree counter, the news items newest
// first (up to ENTRY_COUNT entry buttons) and the article of the chosen one.
//
// The screen owns the feed (Newsfeed over WebClient) for the run. Showing it
// uses a result under five minutes old, else loads again; the HUD's badge
// asks HasNewNews every frame. A load runs on the global routine host, so
// hiding the screen does not stop it. A counter never read shows a
// placeholder, and a failed file keeps what the last good load brought.
//
// Nodes: "Background" and "CloseButton" (both close), "Panel/Title",
// "Panel/Counter", "Panel/Loader", "Panel/List/Entry0".."Entry3" (each an
// AnimatedButton with a "Label" text), "Panel/Article/Header",
// "Panel/Article/Date", "Panel/Article/Text" (rich, its links through
// NewsfeedLinkText) and "Panel/Article/Caption".

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ConnectionGroup.h"
#include "engine/routine/Routine.h"
#include "game/services/Newsfeed.h"
#include "game/ui/screens/AbstractPopup.h"

namespace engine {
class Text;
}

namespace canopy {

class NewsfeedScreen : public AbstractPopup<NewsfeedScreen> {
public:
    using NewsfeedData = canopy::NewsfeedData;
    using NewsfeedDataContent = canopy::NewsfeedDataContent;
    static constexpr int ENTRY_COUNT = 4;
    static constexpr int MINUTE_CHECK_INTERVALL = Newsfeed::MINUTE_CHECK_INTERVALL;
    static constexpr const char* COUNTER_PLACEHOLDER = "–";

    Signal<NewsfeedDataContent> NewsItemClickedSignal;
    Signal<std::string> ConnectionErrorSignal;

    // Opens a link of an article; the external-links service puts itself
    // here. Unset, links do nothing.
    static inline std::function<void(const std::string&)> OpenLink;

    bool HasNewNews();
    void OnNewsItemClicked(int index);

    Newsfeed* Feed() const { return feed.get(); }
    const NewsfeedDataContent* CurrentNews() const;
    // What the counter shows: the number, or the placeholder before one was read.
    std::string CounterText() const;

    ScreenCategory GetScreenCategory() const override { return ScreenCategory::GENERAL; }
    std::string GetScreenName() const override { return std::string(ToString(ScreenName::NEWS)); }

protected:
    void BindNodes(engine::UiBinder& bind) override;
    void Awake() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnHide() override;

private:
    void OnFeedError(const std::string& error);
    void OnFeedLoaded();
    void StartLoad();
    void ShowData();
    void ShowArticle(int index);
    void ShowLoader(bool on);

    std::shared_ptr<Newsfeed> feed;
    engine::ConnectionGroup feedListeners;
    engine::ConnectionGroup entryClicks;
    int currentNews = -1;

    engine::Handle<engine::Text> counterText;
    engine::Handle<engine::SceneObject> loader;
    std::vector<engine::Handle<AnimatedButton>> entries;
    engine::Handle<engine::Text> articleHeader;
    engine::Handle<engine::Text> articleDate;
    engine::Handle<engine::Text> articleText;
    engine::Handle<engine::Text> articleCaption;
};

}  // namespace canopy
