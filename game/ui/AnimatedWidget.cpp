/*
 * Holds the input lock as two static lists, widgets by pointer and other animations by key; it is
 * open only when both are empty.
 */
#include "game/ui/AnimatedWidget.h"

#include <algorithm>

#include "game/core/IListExtension.h"

namespace canopy {
namespace {

// Erases the first match only. A value that is not in the list is ignored, so an extra removal
// does no harm.
template <class T> void RemoveOneFrom(std::vector<T>& list, const T& value) {
    const auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) list.erase(it);
}

}  // namespace

void AnimatedWidget::AddAnimating(const IAnimatingWidget* widget) {
    if (widget) IListExtension::AddDistinct(animatingWidgets, widget);
}

// The pointer is only compared, never followed.
void AnimatedWidget::RemoveAnimating(const IAnimatingWidget* widget) { RemoveOneFrom(animatingWidgets, widget); }

void AnimatedWidget::AddAnimating(const std::string& key) { IListExtension::AddDistinct(otherAnimators, key); }

void AnimatedWidget::RemoveAnimating(const std::string& key) { RemoveOneFrom(otherAnimators, key); }

bool AnimatedWidget::IsAnimating() { return !animatingWidgets.empty() || !otherAnimators.empty(); }

void AnimatedWidget::ClearAnimating() {
    animatingWidgets.clear();
    otherAnimators.clear();
}

}  // namespace canopy
