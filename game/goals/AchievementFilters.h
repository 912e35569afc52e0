#pragma once
// The list tests the achievement kinds share: whether an authored list names
// what an event is about. Empty entries (guids that did not resolve) never
// match.

#include <algorithm>
#include <vector>

namespace canopy {

class AchievementFilters {
public:
    template <class T, class U> static bool Lists(const std::vector<const T*>& list, const U* value) {
        return value && std::find(list.begin(), list.end(), value) != list.end();
    }
    // An empty list stands for everything.
    template <class T, class U> static bool ListsOrEmpty(const std::vector<const T*>& list, const U* value) {
        return list.empty() || Lists(list, value);
    }
};

}  // namespace canopy
