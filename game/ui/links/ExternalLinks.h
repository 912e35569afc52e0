#pragma once
// Leaving the game for a web page, always after the player agrees: the alert
// names the address (escaped, so no tag in it can dress it up as another);
// on agreement the game saves, reports the click with the current screen and
// hands the address to the installed opener. An address the game does not
// open (LinkAddress) and an opener that fails are both told on screen.
//
// The program installs the desktop's opener in the window run and a
// recording one elsewhere; without one, opening fails and says so.

#include <cstddef>
#include <memory>
#include <string>

#include "engine/net/UrlOpener.h"

namespace canopy {

class ExternalLinks {
public:
    static constexpr const char* ALERT_TERMS = "UI/Screen/Alert/OpenURL";
    static constexpr const char* REFUSED_TERM = "UI/Label/LinkRefused";
    static constexpr const char* FAILED_TERM = "UI/Label/LinkFailed";
    // Characters of the address on one line of the alert.
    static constexpr std::size_t SHOWN_LINE_LENGTH = 28;

    static void SetOpener(std::shared_ptr<engine::UrlOpener> opener) { installed = std::move(opener); }
    static engine::UrlOpener* Opener() { return installed.get(); }

    // Asks the player before leaving for the address.
    static void Confirm(const std::string& url);
    // The alert's description, with the address as plain text in lines.
    static std::string Description(const std::string& url);

private:
    static void Leave(const std::string& url);
    static void Tell(const std::string& term, const std::string& why);

    static inline std::shared_ptr<engine::UrlOpener> installed;
};

}  // namespace canopy
