#pragma once
// An encyclopedia entry: animals and characters.

#include <string>
#include <vector>

namespace canopy {

class IFactable {
public:
    virtual ~IFactable() = default;
    // The asset name.
    virtual std::string FactableName() const = 0;
    virtual std::string LocalizedTitle() const = 0;
    virtual std::string FactableSprite() const = 0;
    virtual std::string SoundPath() const = 0;
    virtual const std::vector<std::string>& FactTerms() const = 0;
    virtual int UnlockedFacts() const = 0;
    virtual int TotalFacts() const = 0;
};

}  // namespace canopy
