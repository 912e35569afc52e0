#pragma once
// Clips of a timeline that run code: a "Behaviour" track names a registered
// kind ("clip"), whose factory reads the track's other fields and makes one
// running behaviour per track. The player calls it as its play head enters
// the track's span.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class FieldReader;

class TimelineBehaviour {
public:
    virtual ~TimelineBehaviour() = default;
    // The track's span in seconds.
    virtual void OnBehaviourPlay(float clipDuration) = 0;
};

class TimelineBehaviourRegistry {
public:
    using Factory = std::function<std::unique_ptr<TimelineBehaviour>(FieldReader&, const nlohmann::json&)>;

    // A name registered twice is refused and the first kept.
    bool Register(const std::string& name, Factory factory);
    bool Has(const std::string& name) const { return factories.count(name) != 0; }
    // Null for an unknown name.
    std::unique_ptr<TimelineBehaviour> Create(const std::string& name, FieldReader& reader,
                                              const nlohmann::json& fields) const;

private:
    std::map<std::string, Factory, std::less<>> factories;
};

}  // namespace engine
