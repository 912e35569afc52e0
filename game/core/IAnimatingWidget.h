#pragma once
// Marks objects that may hold the input lock (tweening widgets, bouncing
// buttons, counting texts).

namespace canopy {

class IAnimatingWidget {
public:
    virtual ~IAnimatingWidget() = default;
};

}  // namespace canopy
