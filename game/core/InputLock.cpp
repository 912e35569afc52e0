/*
 * Keeps the lock as two static lists, one of widget pointers and one of text keys, both used as
 * sets. Adding goes through AddDistinct, so erasing a single match in RemoveOneFrom undoes any
 * number of adds.
 */
#include "game/core/InputLock.h"

#include <algorithm>

#include "game/core/IListExtension.h"

namespace canopy {
namespace {

template <class T> void RemoveOneFrom(std::vector<T>& list, const T& value) {
    const auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) list.erase(it);
}

}  // namespace

void InputLock::Add(const IAnimatingWidget* widget) {
    if (widget) IListExtension::AddDistinct(widgets, widget);
}

void InputLock::Remove(const IAnimatingWidget* widget) { RemoveOneFrom(widgets, widget); }

void InputLock::Add(const std::string& key) { IListExtension::AddDistinct(keys, key); }

void InputLock::Remove(const std::string& key) { RemoveOneFrom(keys, key); }

void InputLock::Clear() {
    widgets.clear();
    keys.clear();
}

}  // namespace canopy
