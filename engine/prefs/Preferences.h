#pragma once
// The game's key-value store for settings and the save.
//
// Each key holds one value of one kind: a string, an int or a float. Strings
// may be of any length and hold any bytes (the whole save is one string).
//
// - Get* returns the stored value, or defaultValue when the key is missing
//   or holds a value of another kind (an int is never read back as a float).
// - Set* stores the value, replacing whatever the key held, kind included.
// - DeleteKey removes one key (a missing key is fine); DeleteAll removes all.
// - Save asks the store to make what was set so far durable. Stores that
//   write every change at once may do nothing here.
//
// Every call is valid at any time on a living store; failures are logged and
// never thrown, so the game goes on. Use a store from one thread only.
//
// A key may hold a value this build cannot read (written by a newer build,
// or damaged): HasKey is true, Get* give the default, HoldsUnreadableValue
// tells, and CopyKey copies it unread, so it can be kept before the key is
// set anew.

#include <optional>
#include <string>
#include <variant>

namespace engine {

class Preferences {
public:
    // What a key holds; the alternative is the kind.
    using Value = std::variant<std::string, int, float>;

    virtual ~Preferences();

    virtual bool HasKey(const std::string& key) const = 0;

    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetString(const std::string& key, const std::string& value);

    int GetInt(const std::string& key, int defaultValue = 0) const;
    void SetInt(const std::string& key, int value);

    float GetFloat(const std::string& key, float defaultValue = 0) const;
    void SetFloat(const std::string& key, float value);

    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    virtual void Save() = 0;

    bool HoldsUnreadableValue(const std::string& key) const { return HasKey(key) && !Read(key); }
    // Copies what from holds, of any kind, readable or not, to key to;
    // false (to untouched) when from is missing or the copy failed.
    virtual bool CopyKey(const std::string& from, const std::string& to) = 0;

    // False while changes cannot be kept beyond this run (the store cannot
    // write its file, or its last change failed): the game tells the player.
    virtual bool CanKeepChanges() const { return true; }
    // True when the store found its file unreadable, kept it aside and
    // began a new one: what was saved before is not in it.
    virtual bool StartedAfresh() const { return false; }

protected:
    // The stored value of key, or nothing when it is missing.
    virtual std::optional<Value> Read(const std::string& key) const = 0;
    // Stores value under key, replacing any previous value of any kind.
    virtual void Write(const std::string& key, const Value& value) = 0;
};

}  // namespace engine
