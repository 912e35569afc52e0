#pragma once
// The interface's global input lock. While any animating widget or named key
// is registered, every animated button ignores presses; taps on the world are
// not affected. Whoever registers unregisters on every path that ends its
// animation.

#include <string>
#include <vector>

namespace canopy {

class IAnimatingWidget;

class InputLock {
public:
    // A widget or key is held once, however often it is added.
    static void Add(const IAnimatingWidget* widget);
    static void Remove(const IAnimatingWidget* widget);
    static void Add(const std::string& key);
    static void Remove(const std::string& key);
    static bool IsLocked() { return !widgets.empty() || !keys.empty(); }
    static const std::vector<const IAnimatingWidget*>& Widgets() { return widgets; }
    static const std::vector<std::string>& Keys() { return keys; }
    // Empties the lock (a fresh start of the game scene).
    static void Clear();

private:
    static inline std::vector<const IAnimatingWidget*> widgets;
    static inline std::vector<std::string> keys;
};

}  // namespace canopy
