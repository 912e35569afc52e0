#pragma once
// Preferences kept in memory only; gone when the object is. For tests and
// for runs that must not touch the device's storage.

#include <map>
#include <optional>
#include <string>

#include "engine/prefs/Preferences.h"

namespace engine {

class MemoryPreferences : public Preferences {
public:
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void Save() override {}

protected:
    std::optional<Value> Read(const std::string& key) const override;
    void Write(const std::string& key, const Value& value) override;

private:
    std::map<std::string, Value> values;
};

}  // namespace engine
