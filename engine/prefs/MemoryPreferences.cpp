#include "engine/prefs/MemoryPreferences.h"

namespace engine {

bool MemoryPreferences::HasKey(const std::string& key) const { return values.contains(key); }

void MemoryPreferences::DeleteKey(const std::string& key) { values.erase(key); }

void MemoryPreferences::DeleteAll() { values.clear(); }

std::optional<Preferences::Value> MemoryPreferences::Read(const std::string& key) const {
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    return found->second;
}

void MemoryPreferences::Write(const std::string& key, const Value& value) { values[key] = value; }

}  // namespace engine
