#pragma once
// The base of typed state data records.

namespace canopy {

class AbstractStateData {
public:
    virtual ~AbstractStateData() = default;
};

}  // namespace canopy
