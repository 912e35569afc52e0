#pragma once
// The interface's global input lock. While any animating widget or named
// key is registered, every animated button ignores presses; taps on the
// world are not affected. Whoever registers unregisters on every path that
// ends its animation.

#include <string>
#include <vector>

namespace canopy {

// Marks objects that may hold the lock (tweening widgets, bouncing buttons,
// counting texts).
class IAnimatingWidget {
public:
    virtual ~IAnimatingWidget() = default;
};

class AnimatedWidget {
public:
    static void AddAnimating(const IAnimatingWidget* widget);
    static void RemoveAnimating(const IAnimatingWidget* widget);
    static void AddAnimating(const std::string& key);
    static void RemoveAnimating(const std::string& key);
    static bool IsAnimating();

    static const std::vector<const IAnimatingWidget*>& AnimatingWidgets() { return animatingWidgets; }
    static const std::vector<std::string>& OtherAnimators() { return otherAnimators; }
    // Empties the lock (a fresh start of the game scene).
    static void ClearAnimating();

private:
    static inline std::vector<const IAnimatingWidget*> animatingWidgets;
    static inline std::vector<std::string> otherAnimators;
};

}  // namespace canopy
