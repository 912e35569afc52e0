#pragma once
// The newsfeed as the game keeps it: articles grouped in dated news items,
// and the community's tree counter.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"

namespace canopy {

struct NewsfeedDataContentArticle {
    // Empty when the feed named no picture, or one that was refused.
    std::string PictureUrl;
    std::string PictureCopyright;
    std::string Header;
    std::string text;
};

struct NewsfeedDataContent {
    std::string Header;
    std::vector<NewsfeedDataContentArticle> NewsArticles;
    int Year = 2000;
    int Month = 1;
    int Day = 1;

    // The item's day at 00:00 (UTC).
    engine::DateTime Date() const { return engine::DateTime::Utc(Year, Month, Day); }
};

struct NewsfeedData {
    // None until a counter was read: the screen shows a placeholder, never a
    // made-up number.
    std::optional<int> AmountOfTreesPlanted;
    std::vector<NewsfeedDataContent> Content;
};

}  // namespace canopy
