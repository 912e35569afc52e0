/*
 * Puts a save's value under a backup key before the game gives it up. Keep works on text and can
 * compare it with earlier copies, while KeepUnread has the preferences copy the value as it is.
 */
#include "game/save/SaveBackup.h"

#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"

namespace canopy {

std::string SaveBackup::KeyOf(const std::string& key, int copy) {
    return key + SUFFIX + (copy > 1 ? std::to_string(copy) : std::string());
}

std::string SaveBackup::Keep(engine::Preferences& prefs, const std::string& key, const std::string& text,
                             const std::string& reason) {
    if (text.empty()) return {};
    std::string target;
    for (int copy = 1; copy <= MAX_COPIES && target.empty(); ++copy) {
        const std::string candidate = KeyOf(key, copy);
        // Text that is already stored counts as a match, so keeping the same save twice uses one
        // key.
        if (!prefs.HasKey(candidate) || prefs.GetString(candidate) == text) target = candidate;
    }
    if (target.empty()) {
        target = KeyOf(key, MAX_COPIES);
        engine::Log::Warning("SaveBackup: every backup key of " + key + " is taken; replacing " + target);
    }
    if (prefs.GetString(target) != text) prefs.SetString(target, text);
    engine::Log::Warning("The save in " + key + " " + reason + "; its text is kept under " + target);
    return target;
}

std::string SaveBackup::KeepUnread(engine::Preferences& prefs, const std::string& key, const std::string& reason) {
    // An unread value cannot be compared: it takes a free key, else the last.
    std::string target = KeyOf(key, MAX_COPIES);
    // Counts down so that the lowest free key wins: with copy 1 taken and 2 to 5 free, the target
    // ends as copy 2.
    for (int copy = MAX_COPIES; copy >= 1; --copy)
        if (!prefs.HasKey(KeyOf(key, copy))) target = KeyOf(key, copy);
    if (!prefs.CopyKey(key, target)) return {};
    engine::Log::Warning("The save in " + key + " " + reason + "; it is kept under " + target);
    return target;
}

}  // namespace canopy
