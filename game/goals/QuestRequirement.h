#pragma once
// One condition of a quest or of the daily quest. A quest type's asset holds
// the templates, which are never initialized; every running quest holds its
// own clones. A clone listens to one game event from Initialize to Dispose
// and counts towards its target, or tests the live world when asked.
//
// Authored as records of the quest type's "requirements" list, each naming
// its kind in "$type"; every kind is registered with Register in the game's
// type list.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetReader.h"

namespace canopy {

class Entity;

class QuestRequirement {
public:
    virtual ~QuestRequirement() = default;

    // The kind's own test, or forced completion.
    bool IsCompleted() const { return forcedCompletion || isCompleted(); }
    // Remembers whether this is its quest's last requirement, then starts listening.
    void Initialize(bool isLast);
    // Stops listening.
    void Dispose() { OnDispose(); }
    void ForceComplete() { forcedCompletion = true; }
    // A new requirement of the same kind with the authored fields copied;
    // the counter and the forced flag start afresh.
    std::shared_ptr<QuestRequirement> Clone() const;

    bool AutoCompleteQuest() const { return autoCompleteQuest; }
    bool IsLast() const { return isLast; }

    // The quest log's row.
    virtual std::string Label() const = 0;
    virtual std::string Icon() const = 0;
    // The world entity the spot button shows; none unless the kind has one.
    virtual Entity* GetRequirementEntity() const { return nullptr; }
    // A line for logs and reports.
    virtual std::string ToString() const;

    // Reads the authored fields of the kind (the shared ones included).
    virtual void Read(const nlohmann::json& data, engine::AssetReader& reader);

    // The kinds content may name.
    using Factory = std::function<std::shared_ptr<QuestRequirement>()>;
    template <class T> static void Register(const std::string& typeName) {
        Factories()[typeName] = [] { return std::make_shared<T>(); };
    }
    // The authored record as a requirement of its kind; none, with an
    // authoring error, for a missing or unknown kind.
    static std::shared_ptr<QuestRequirement> Create(const nlohmann::json& data, const std::string& field,
                                                    engine::AssetReader& reader);

    // saved (and authored, but for forcedCompletion)
    bool autoCompleteQuest = false;
    bool useTitleOverride = false;
    std::string titleOverride;
    bool forcedCompletion = false;

protected:
    virtual bool isCompleted() const = 0;
    virtual void OnInitialize() = 0;
    virtual void OnDispose() = 0;
    virtual std::shared_ptr<QuestRequirement> CreateClone() const = 0;

    // The override's translation with "{amount}" filled in.
    std::string TitleOverrideLabel(int amount) const;

private:
    static std::map<std::string, Factory>& Factories();

    bool isLast = false;
};

}  // namespace canopy
