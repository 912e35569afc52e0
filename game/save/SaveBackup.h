#pragma once
// Keeps a save text the game is about to give up on (it cannot be read, a
// migration failed, or a new game is about to replace it) under a key of
// its own, so the player's progress can still be recovered by hand.
//
// The first copy goes to "<key>.backup"; a different text found there
// already is kept, and the new one goes to "<key>.backup2" and so on, up to
// MAX_COPIES keys; when all are taken the last one is replaced.

#include <string>

namespace engine {
class Preferences;
}

namespace canopy {

class SaveBackup {
public:
    static constexpr const char* SUFFIX = ".backup";
    static constexpr int MAX_COPIES = 5;

    // "<key>.backup" for copy 1, "<key>.backup<n>" after.
    static std::string KeyOf(const std::string& key, int copy);

    // Stores the text, logs why and where as a warning and returns the key
    // it went to; an empty text is not kept (returns "").
    static std::string Keep(engine::Preferences& prefs, const std::string& key, const std::string& text,
                            const std::string& reason);
    // Copies the key's value unread (one this build cannot read) to the
    // first free backup key, logs why and where and returns the key; ""
    // when the copy failed.
    static std::string KeepUnread(engine::Preferences& prefs, const std::string& key, const std::string& reason);
};

}  // namespace canopy
