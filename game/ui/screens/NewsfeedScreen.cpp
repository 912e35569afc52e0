/*
 * Connects a shared feed object to a popup that draws it. Awake builds the feed and listens to its
 * signals; showing the popup or a question from the HUD may start a load, which a polling routine
 * then drives. When the feed reports that it has loaded, ShowData redraws the counter, the list
 * and the article, provided the popup is showing. List entries, clicks and currentNews all use the
 * same index into the feed's Content. Awake has to run before the popup is shown or asked for
 * news, because those paths use the feed without a null check.
 */
#include "game/ui/screens/NewsfeedScreen.h"

#include "engine/core/Clock.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/core/DateTimeHelper.h"
#include "game/core/RoutineHost.h"
#include "game/services/Localization.h"
#include "game/services/NewsfeedRichText.h"
#include "game/services/WebClient.h"
#include "game/ui/hud/HUDScreen.h"
#include "game/world/World.h"

namespace canopy {

namespace {

// Polls the web client each frame until the load has ended. The routine
// keeps the feed alive, so a screen that goes first leaves nothing dangling.
engine::Routine PollUntilLoaded(std::shared_ptr<Newsfeed> feed) {
    // No lambda over the parameter: GCC 12 lets such a capture outlive the
    // frame's copy.
    for (feed->Poll(); feed->IsLoading(); feed->Poll()) co_await engine::NextFrame{};
}

// When the handle yields no text the write is dropped, so the drawing code can pass its fields
// without testing them.
void SetText(const engine::Handle<engine::Text>& field, std::string text) {
    if (engine::Text* shown = field.Get()) shown->SetText(std::move(text));
}


}  // namespace

void NewsfeedScreen::BindNodes(engine::UiBinder& bind) {
    AbstractPopup<NewsfeedScreen>::BindNodes(bind);
    if (engine::Text* title = bind.Get<engine::Text>("Panel/Title"))
        title->SetText(Localization::GetTranslation("UI/Screen/Newsfeed/Title"));
    counterText = bind.Get<engine::Text>("Panel/Counter");
    loader = bind.Node("Panel/Loader");
    // One handle is stored per index even if the button is not found, so entries[i] keeps standing
    // for Content[i]; skipping a missing one would shift the later clicks to the wrong item.
    for (int i = 0; i < ENTRY_COUNT; ++i)
        entries.emplace_back(bind.Get<AnimatedButton>("Panel/List/Entry" + std::to_string(i)));
    articleHeader = bind.Get<engine::Text>("Panel/Article/Header");
    articleDate = bind.Get<engine::Text>("Panel/Article/Date");
    articleText = bind.Get<engine::Text>("Panel/Article/Text");
    articleCaption = bind.Get<engine::Text>("Panel/Article/Caption");
}

void NewsfeedScreen::Awake() {
    // Binds the parts first: the entries' clicks are heard below.
    AbstractPopup<NewsfeedScreen>::Awake();
    // The runtime's clock may be replaced (tests do): asked for at every use.
    auto now = [] { return engine::Runtime::Current().GetClock().UtcNow(); };
    feed = std::make_shared<Newsfeed>(WebClient::Get(), now, Newsfeed::Addresses::FromBuild());
    // A running poll routine can keep the feed alive longer than this screen. The connections are
    // therefore held in a group that OnDestroy resets, or a late signal would reach a destroyed
    // screen.
    feedListeners += feed->ConnectionErrorSignal.Connect(this, &NewsfeedScreen::OnFeedError);
    feedListeners += feed->LoadedSignal.Connect(this, &NewsfeedScreen::OnFeedLoaded);
    // The index is captured by value, so each button reports its own position and not the loop's
    // last one.
    for (int i = 0; i < ENTRY_COUNT; ++i)
        if (AnimatedButton* entry = entries[i].Get())
            entryClicks += entry->OnClick.Connect([this, i] { OnNewsItemClicked(i); });
    // The hook looks the screen up on each call instead of capturing this, so it answers false
    // when there is no screen.
    HUDScreen::HasNewNews = [] {
        NewsfeedScreen* screen = NewsfeedScreen::Existing();
        return screen && screen->HasNewNews();
    };
}

void NewsfeedScreen::OnDestroy() {
    // A callable that answers false takes the hook's place, so the HUD can go on asking after the
    // screen is gone.
    HUDScreen::HasNewNews = [] { return false; };
    feedListeners.Reset();
    entryClicks.Reset();
    AbstractPopup<NewsfeedScreen>::OnDestroy();
}

void NewsfeedScreen::OnShow() {
    GetSceneObject().SetActive(true);
    // A fresh result is not enough here: if the last load failed, opening the popup tries again.
    // The loader then stays on until ShowData turns it off, and texts drawn earlier are left as
    // they were in the meantime.
    if (feed->IsFresh() && !feed->LastLoadFailed()) {
        ShowData();
    } else {
        ShowLoader(true);
        StartLoad();
    }
    // HasNewNews hands this time to the feed for its comparison. It is stamped on every showing,
    // even when the load has only just been started, and is skipped when there is no world.
    if (const auto& world = World::Instance()) world->LastNewsfeedCheckTimeStap = GetRuntime().GetClock().UtcNow();
}

void NewsfeedScreen::OnHide() { GetSceneObject().SetActive(false); }

void NewsfeedScreen::OnFeedError(const std::string& error) { ConnectionErrorSignal.Dispatch(error); }

// A load may end after the popup was closed. Nothing is drawn then; the result stays in the feed,
// and the next OnShow draws it if it is still fresh, or loads again.
void NewsfeedScreen::OnFeedLoaded() {
    if (IsShowing()) ShowData();
}

// Asking has a side effect: a feed that is no longer fresh starts a load and the answer is false
// for now, so a later call gives the real one. Unlike OnShow, this does not look at
// LastLoadFailed, so a failure alone causes no new attempt from here.
bool NewsfeedScreen::HasNewNews() {
    const auto& world = World::Instance();
    if (!world) return false;
    if (!feed->IsFresh()) {
        StartLoad();
        return false;
    }
    return feed->HasNewNews(world->LastNewsfeedCheckTimeStap);
}

// A routine starts only when Load returns true. HasNewNews can come here frame after frame while
// the feed is not fresh, and without this test each call would add another poller for the same
// load.
void NewsfeedScreen::StartLoad() {
    if (feed->Load()) RoutineHost::Start(PollUntilLoaded(feed));
}

void NewsfeedScreen::ShowLoader(bool on) {
    if (engine::SceneObject* spinner = loader.Get()) spinner->SetActive(on);
}

std::string NewsfeedScreen::CounterText() const {
    const NewsfeedData* data = feed ? feed->Data() : nullptr;
    // The test asks whether a number is present, not how large it is, so a counter that was read
    // as zero shows 0 and not the placeholder.
    if (!data || !data->AmountOfTreesPlanted) return COUNTER_PLACEHOLDER;
    return std::to_string(*data->AmountOfTreesPlanted);
}

// Redraws the whole popup from the feed. With two items, entries 0 and 1 are filled, 2 and 3 are
// hidden and article 0 opens; with six items, the last two get no entry.
void NewsfeedScreen::ShowData() {
    ShowLoader(false);
    SetText(counterText, Localization::GetTranslation("UI/Screen/Newsfeed/Counter", "count", CounterText()));
    const NewsfeedData* data = feed->Data();
    const std::size_t count = data ? data->Content.size() : 0;
    // Taken once before the loop, so the ages of all entries are measured from the same moment.
    const auto now = GetRuntime().GetClock().UtcNow();
    for (int i = 0; i < ENTRY_COUNT; ++i) {
        AnimatedButton* entry = entries[i].Get();
        if (!entry) continue;
        // An entry can be used only when count is above zero, which also means data is not null
        // where Content is read below.
        const bool used = static_cast<std::size_t>(i) < count;
        entry->GetSceneObject().SetActive(used);
        if (!used) continue;
        const NewsfeedDataContent& item = data->Content[i];
        if (engine::SceneObject* label = entry->GetSceneObject().FindByPath("Label"))
            if (auto* text = label->GetComponent<engine::Text>())
                text->SetText(item.Header + "  " +
                              Localization::GetTranslation("UI/Screen/Newsfeed/Ago", "time",
                                                           DateTimeHelper::GetTimeBetween(now, item.Date())));
    }
    // A redraw goes back to the first article even if the player had another one open. With an
    // empty list the -1 stays, and CurrentNews returns null.
    currentNews = -1;
    if (count > 0) {
        ShowArticle(0);
    } else {
        SetText(articleHeader, Localization::GetTranslation("UI/Screen/Newsfeed/Empty"));
        SetText(articleDate, "");
        SetText(articleText, "");
        SetText(articleCaption, "");
    }
}

// The pointer leads into the feed's own Content, so use it at once and do not keep it across a
// load. A missing feed, missing data or an index out of range gives null.
const NewsfeedDataContent* NewsfeedScreen::CurrentNews() const {
    const NewsfeedData* data = feed ? feed->Data() : nullptr;
    if (!data || currentNews < 0 || static_cast<std::size_t>(currentNews) >= data->Content.size()) return nullptr;
    return &data->Content[currentNews];
}

void NewsfeedScreen::ShowArticle(int index) {
    // Stored first because CurrentNews does the range check on this member; if it finds no item,
    // the texts are left untouched.
    currentNews = index;
    const NewsfeedDataContent* item = CurrentNews();
    if (!item) return;
    SetText(articleHeader, item->Header);
    // The first ten characters of an extended ISO 8601 string are the year, month and day; the
    // time of day is cut off.
    SetText(articleDate, item->Date().ToIso8601().substr(0, 10));
    std::string text;
    std::string caption;
    for (const NewsfeedDataContentArticle& article : item->NewsArticles) {
        // Only the article text is a rich field: the feed's other texts show as they are.
        if (!article.Header.empty()) text += engine::RichText::Escape(article.Header) + "\n";
        if (!article.text.empty()) text += NewsfeedRichText::Render(article.text) + "\n";
        if (!article.PictureCopyright.empty()) caption += article.PictureCopyright;
    }
    SetText(articleText, text);
    SetText(articleCaption, caption);
}

// Checks the index against the data as it is now, since a new load may have changed the list since
// the entries were drawn. Listeners hear every valid click, also on the article already open, but
// the article is redrawn only when the choice changes.
void NewsfeedScreen::OnNewsItemClicked(int index) {
    const NewsfeedData* data = feed->Data();
    if (!data || index < 0 || static_cast<std::size_t>(index) >= data->Content.size()) return;
    NewsItemClickedSignal.Dispatch(data->Content[index]);
    if (index != currentNews) ShowArticle(index);
}

}  // namespace canopy
