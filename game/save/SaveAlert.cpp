/*
 * Queues alerts by their terms and hands them to Show one at a time; closing one brings up the
 * next.
 */
#include "game/save/SaveAlert.h"

#include <algorithm>

namespace canopy {

void SaveAlert::Raise(const std::string& terms) {
    if (std::find(raised.begin(), raised.end(), terms) != raised.end()) return;
    raised.push_back(terms);
    pending.push_back(terms);
    ShowPending();
}

void SaveAlert::ShowPending() {
    if (showing || pending.empty() || !Show) return;
    const std::string terms = pending.front();
    pending.erase(pending.begin());
    // Set before the call, since Show may run closed at once; setting it afterwards would block
    // the queue.
    showing = true;
    const bool shown = Show(terms, [] {
        showing = false;
        ShowPending();
    });
    if (shown) return;
    showing = false;
    pending.insert(pending.begin(), terms);
}

void SaveAlert::ResetForRestart() {
    raised.clear();
    pending.clear();
    showing = false;
}

}  // namespace canopy
