#pragma once
// A dialog: lines in display order. Whoever runs it tells it when its last
// line was read.

#include <vector>

namespace canopy {

class IDialogEntry;

class IDialog {
public:
    virtual ~IDialog() = default;
    // The lines, owned by the dialog; a new list on every call.
    virtual std::vector<IDialogEntry*> Entries() = 0;
    // Asks the dialog to play; each kind decides what that means.
    virtual void Trigger() = 0;
    virtual void OnDialogCompleted() = 0;
};

}  // namespace canopy
