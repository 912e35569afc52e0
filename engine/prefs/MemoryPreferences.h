#pragma once
// Preferences kept in memory only; gone when the object is. For tests and
// for runs that must not touch the device's storage. Tests make it act as a
// store in trouble: RefuseChanges fails every change (logged, the old value
// stays), as a full disk would; MarkStartedAfresh reports a file kept aside.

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
    bool CopyKey(const std::string& from, const std::string& to) override;
    bool CanKeepChanges() const override { return !refusingChanges; }
    bool StartedAfresh() const override { return startedAfresh; }

    void RefuseChanges(bool refuse) { refusingChanges = refuse; }
    void MarkStartedAfresh() { startedAfresh = true; }
    // Stores a value of a kind no build knows, as a newer build might.
    void SetUnreadable(const std::string& key) { values[key] = std::nullopt; }

protected:
    std::optional<Value> Read(const std::string& key) const override;
    void Write(const std::string& key, const Value& value) override;

private:
    bool Refused(const std::string& what) const;

    // Nothing for a value of a kind this build cannot read.
    std::map<std::string, std::optional<Value>> values;
    bool refusingChanges = false;
    bool startedAfresh = false;
};

}  // namespace engine
