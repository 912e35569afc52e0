#pragma once
// An entity placed in a scene (landmark, building), bound to its view by guid.

#include <string>

namespace canopy {

class StaticEntity {
public:
    virtual ~StaticEntity() = default;

    virtual void Tick(float elapsedTime);
    virtual void ProcessRain(int elapsedRain);

    std::string ViewGuid;
};

}  // namespace canopy
