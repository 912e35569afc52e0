#pragma once
// The authoring errors met while content was read: files that do not parse,
// fields of the wrong kind, scenes, templates and assets that are named but
// absent. The readers report here as well as to the log; the game looks at
// the tally once it has loaded and refuses to play broken content.
//
// Each error is kept once, in the order met (the new game reads its scenes
// twice).

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class ContentErrors {
public:
    struct Entry {
        std::string file;    // "Scenes/Area1.json", "Resources/Items/Banana.json"
        std::string detail;  // what is wrong, naming the field when there is one
        std::string Line() const { return file + ": " + detail; }
    };

    void Report(std::string file, std::string detail);
    bool Empty() const { return entries.empty(); }
    std::size_t Count() const { return entries.size(); }
    const std::vector<Entry>& Entries() const { return entries; }
    // One line per error, at most maxLines of them, then how many more.
    std::string Summary(std::size_t maxLines) const;
    void Clear() { entries.clear(); }

private:
    std::vector<Entry> entries;
};

}  // namespace engine
