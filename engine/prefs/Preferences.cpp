/*
 * Turns the typed getters and setters into the two virtual calls Read and Write, which each store
 * supplies. The variant's alternative carries the kind, and ReadAs checks it on the way out.
 */
#include "engine/prefs/Preferences.h"

namespace engine {
namespace {

// The value of key if it holds a T, else the fallback.
template <typename T>
T ReadAs(const std::optional<Preferences::Value>& stored, const T& fallback) {
    if (!stored) return fallback;
    // Gives null when another kind is stored, with no conversion: an int 3 read as a float yields
    // the fallback.
    const T* value = std::get_if<T>(&*stored);
    return value ? *value : fallback;
}

}  // namespace

Preferences::~Preferences() = default;

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
    return ReadAs(Read(key), defaultValue);
}

void Preferences::SetString(const std::string& key, const std::string& value) { Write(key, Value(value)); }

int Preferences::GetInt(const std::string& key, int defaultValue) const { return ReadAs(Read(key), defaultValue); }

void Preferences::SetInt(const std::string& key, int value) { Write(key, Value(value)); }

float Preferences::GetFloat(const std::string& key, float defaultValue) const {
    return ReadAs(Read(key), defaultValue);
}

void Preferences::SetFloat(const std::string& key, float value) { Write(key, Value(value)); }

}  // namespace engine
