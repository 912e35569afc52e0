#pragma once
// What the start-up does with a stored save it cannot take as it is, so that
// nothing the player has is lost: the text is kept under a backup key (see
// SaveBackup) before anything may write over it, and the player is told by
// an alert (SaveAlert).

#include <string>

namespace engine {
class Preferences;
}

namespace canopy {

class Snapshot;

class SaveSafeguard {
public:
    // A key whose value this build cannot read (a newer build's, or a
    // damaged one) is copied unread to a backup key; true when it was.
    static bool KeepUnreadableValue(engine::Preferences& prefs, const std::string& key);
    // A text the reader refused is kept; the player is told.
    static void KeepUnreadableText(engine::Preferences& prefs, const std::string& key, const std::string& text);
    // A snapshot of a newer build is played as far as this build knows it;
    // its original text, with the members this build would drop, is kept.
    static void KeepIfNewer(engine::Preferences& prefs, const std::string& key, const std::string& text,
                            const Snapshot& snapshot);
    // Tells the player when the store began anew or cannot keep changes.
    static void ReportStore(const engine::Preferences& prefs);
};

}  // namespace canopy
