/*
 * Turns the two downloaded bodies into game values without letting one bad element spoil the rest.
 * ParseFeed passes each array element to ItemOf, which reads members through TextMember and keeps
 * the defaults where nothing usable is found, and then sorts the result. Only a body that is not
 * an array fails as a whole. ParseTreeCount works apart from this, and no state is kept between
 * calls.
 */
#include "game/services/NewsfeedParser.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace canopy {

namespace {

// A missing member and one of another type both give an empty string. The type check comes first
// because get would throw on a number or null.
std::string TextMember(const nlohmann::json& object, const char* name) {
    auto found = object.find(name);
    if (found == object.end() || !found->is_string()) return {};
    return found->get<std::string>();
}

NewsfeedDataContent ItemOf(const nlohmann::json& element, const std::string& pictureFolderUrl) {
    NewsfeedDataContent item;
    if (!element.is_object()) {
        item.NewsArticles.emplace_back();  // one article per element, as for any other
        return item;
    }
    item.Header = TextMember(element, "Headline");
    // When no date can be parsed the item keeps 2000-01-01, so it sorts behind anything newer.
    if (auto date = engine::DateTime::ParseIso8601(TextMember(element, "Date"))) {
        item.Year = date->Year();
        item.Month = date->Month();
        item.Day = date->Day();
    }
    NewsfeedDataContentArticle article;
    article.Header = TextMember(element, "Header");
    article.text = TextMember(element, "Articletext");
    article.PictureCopyright = TextMember(element, "PictureCopyright");
    const std::string picture = TextMember(element, "PictureName");
    if (NewsfeedParser::IsSafePictureName(picture)) {
        // Plain joining: the folder address has to bring its own trailing separator.
        article.PictureUrl = pictureFolderUrl + picture;
    } else if (!picture.empty()) {
        engine::Log::Warning("Newsfeed picture name refused: " + picture.substr(0, 64));
    }
    item.NewsArticles.push_back(std::move(article));
    return item;
}

}  // namespace

std::optional<std::vector<NewsfeedDataContent>> NewsfeedParser::ParseFeed(std::string_view body,
                                                                          const std::string& pictureFolderUrl) {
    // No exceptions, no comments: what is not plain JSON is no feed.
    const nlohmann::json document = nlohmann::json::parse(body, nullptr, false);
    if (!document.is_array()) return std::nullopt;
    std::vector<NewsfeedDataContent> items;
    for (const nlohmann::json& element : document) {
        // The cap counts in file order, before sorting: of 101 elements the last is dropped even
        // if it is the newest.
        if (items.size() == MAX_ITEMS) break;
        items.push_back(ItemOf(element, pictureFolderUrl));
    }
    // The stable sort keeps items of the same day in file order.
    std::stable_sort(items.begin(), items.end(), [](const NewsfeedDataContent& a, const NewsfeedDataContent& b) {
        return a.Date() > b.Date();
    });
    return items;
}

std::optional<int> NewsfeedParser::ParseTreeCount(std::string_view body) {
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!body.empty() && space(body.front())) body.remove_prefix(1);
    while (!body.empty() && space(body.back())) body.remove_suffix(1);
    // from_chars takes a minus but no plus, so one plus is skipped, and only before a digit: "+5"
    // gives 5, "+-5" gives none.
    if (body.size() > 1 && body.front() == '+' && std::isdigit(static_cast<unsigned char>(body[1]))) body.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
    // The number must fill the whole text: "42x" stops after 42 and is refused, as is a value too
    // large for int.
    if (error != std::errc() || end != body.data() + body.size() || body.empty()) return std::nullopt;
    return value;
}

bool NewsfeedParser::IsSafePictureName(std::string_view name) {
    if (name.empty() || name.size() > MAX_PICTURE_NAME || name.front() == '.') return false;
    if (name.find("..") != std::string_view::npos) return false;
    // Slash, colon, question mark and percent are not in the list, so "a/b.png" and "a%2Fb.png"
    // are both refused.
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_';
    });
}

}  // namespace canopy
