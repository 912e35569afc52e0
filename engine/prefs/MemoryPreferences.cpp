/*
 * Holds preferences in a map whose empty optionals mark unreadable values. Every change to stored
 * values made through the Preferences interface asks Refused first, which logs and blocks it while
 * changes are refused.
 */
#include "engine/prefs/MemoryPreferences.h"

#include "engine/core/Log.h"

namespace engine {

bool MemoryPreferences::HasKey(const std::string& key) const { return values.contains(key); }

bool MemoryPreferences::Refused(const std::string& what) const {
    if (refusingChanges) Log::Error("Preferences: could not " + what + " in memory: changes are refused");
    return refusingChanges;
}

void MemoryPreferences::DeleteKey(const std::string& key) {
    if (!Refused("delete '" + key + "'")) values.erase(key);
}

void MemoryPreferences::DeleteAll() {
    if (!Refused("delete all keys")) values.clear();
}

// A missing source is checked first and fails without a log entry. An unreadable value is copied
// as the empty optional it is.
bool MemoryPreferences::CopyKey(const std::string& from, const std::string& to) {
    const auto found = values.find(from);
    if (found == values.end() || Refused("write '" + to + "'")) return false;
    const std::optional<Value> copy = found->second;
    values[to] = copy;
    return true;
}

// Missing and unreadable keys both give nothing here; only HasKey tells them apart.
std::optional<Preferences::Value> MemoryPreferences::Read(const std::string& key) const {
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    return found->second;
}

void MemoryPreferences::Write(const std::string& key, const Value& value) {
    if (!Refused("write '" + key + "'")) values[key] = value;
}

}  // namespace engine
