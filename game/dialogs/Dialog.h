#pragma once
// A dialog built in code (the resource finder's hints, an animal's return,
// the raids): it owns its lines and does nothing when triggered or done.

#include <memory>
#include <utility>
#include <vector>

#include "game/dialogs/IDialog.h"
#include "game/dialogs/IDialogEntry.h"

namespace canopy {

class Dialog : public IDialog {
public:
    Dialog() = default;
    explicit Dialog(std::vector<std::shared_ptr<IDialogEntry>> entries) : entries(std::move(entries)) {}

    std::vector<IDialogEntry*> Entries() override {
        std::vector<IDialogEntry*> lines;
        lines.reserve(entries.size());
        for (const auto& entry : entries) lines.push_back(entry.get());
        return lines;
    }
    void Trigger() override {}
    void OnDialogCompleted() override {}

    std::vector<std::shared_ptr<IDialogEntry>>& OwnedEntries() { return entries; }

private:
    std::vector<std::shared_ptr<IDialogEntry>> entries;
};

}  // namespace canopy
