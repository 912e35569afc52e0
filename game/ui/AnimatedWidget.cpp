#include "game/ui/AnimatedWidget.h"

#include <algorithm>

namespace canopy {
namespace {

template <class T> void AddDistinctTo(std::vector<T>& list, const T& value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

template <class T> void RemoveOneFrom(std::vector<T>& list, const T& value) {
    const auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) list.erase(it);
}

}  // namespace

void AnimatedWidget::AddAnimating(const IAnimatingWidget* widget) {
    if (widget) AddDistinctTo(animatingWidgets, widget);
}

void AnimatedWidget::RemoveAnimating(const IAnimatingWidget* widget) { RemoveOneFrom(animatingWidgets, widget); }

void AnimatedWidget::AddAnimating(const std::string& key) { AddDistinctTo(otherAnimators, key); }

void AnimatedWidget::RemoveAnimating(const std::string& key) { RemoveOneFrom(otherAnimators, key); }

bool AnimatedWidget::IsAnimating() { return !animatingWidgets.empty() || !otherAnimators.empty(); }

void AnimatedWidget::ClearAnimating() {
    animatingWidgets.clear();
    otherAnimators.clear();
}

}  // namespace canopy
