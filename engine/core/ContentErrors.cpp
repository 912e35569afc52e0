/*
 * Collects distinct errors in a list and prints the first of them as text.
 */
#include "engine/core/ContentErrors.h"

#include <algorithm>

namespace engine {

// An entry is known only when file and detail both match, so one file can hold several errors.
void ContentErrors::Report(std::string file, std::string detail) {
    const bool known = std::any_of(entries.begin(), entries.end(), [&](const Entry& entry) {
        return entry.file == file && entry.detail == detail;
    });
    if (!known) entries.push_back({std::move(file), std::move(detail)});
}

// With 5 entries and maxLines 3, gives three lines, then "... and 2 more".
std::string ContentErrors::Summary(std::size_t maxLines) const {
    std::string text;
    const std::size_t shown = std::min(maxLines, entries.size());
    for (std::size_t i = 0; i < shown; ++i) text += entries[i].Line() + "\n";
    if (entries.size() > shown) text += "... and " + std::to_string(entries.size() - shown) + " more\n";
    return text;
}

}  // namespace engine
