#pragma once
// Reads the two files of the web server: the feed (a JSON array of articles)
// and the tree counter (one decimal number). Both come from outside the game,
// so they are read as plain data: a plain JSON parse with a size cap, no
// type names or reference ids, every member checked for its kind.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/services/NewsfeedData.h"

namespace canopy {

class NewsfeedParser {
public:
    static constexpr std::size_t MAX_ITEMS = 100;
    static constexpr std::size_t MAX_PICTURE_NAME = 128;

    // One item per array element in file order, then sorted by day, newest
    // first. None when the body is not a JSON array.
    static std::optional<std::vector<NewsfeedDataContent>> ParseFeed(std::string_view body,
                                                                     const std::string& pictureFolderUrl);
    // "42" is 42 and " -7 " is -7; none for anything that is not one number.
    static std::optional<int> ParseTreeCount(std::string_view body);
    // Whether a picture name may be put after the pictures' address: a plain
    // file name, no folder, no "..", no scheme, no query.
    static bool IsSafePictureName(std::string_view name);
};

}  // namespace canopy
