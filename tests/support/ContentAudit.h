#pragma once
// Whether a content folder makes a game that can be played: its assets load
// without authoring errors (a field of the wrong kind, an unknown guid...),
// every progression key something needs is set by something, every item a
// quest, an order or a recipe asks for can be had by then, and every term
// that content or code names has a text in each language.
//
// The content check runs it over the real content/; its own tests run it
// over small folders with one planted fault each. Each fault is one line
// that names what is wrong and where.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "support/ContentLevels.h"

namespace engine {
class AssetDatabase;
class Runtime;
}  // namespace engine

namespace testing_support {

class ContentAudit {
public:
    // The daily quest comes from this level on.
    static constexpr int DAILY_QUEST_LEVEL = 4;
    // A string literal of code that starts so is a term.
    static const std::vector<std::string> CODE_TERM_PREFIXES;

    // Loads Resources/, Scenes/, Templates/ and Texts/ of the folder with
    // the game's types, and works out its levels.
    explicit ContentAudit(const std::filesystem::path& contentRoot);
    ~ContentAudit();

    // Adds the terms that the code under the folders names.
    void ScanCode(const std::filesystem::path& sourceRoot, const std::vector<std::string>& folders);

    std::vector<std::string> LoadErrors() const { return loadErrors; }
    std::vector<std::string> KeyFaults() const;
    std::vector<std::string> ItemFaults() const;
    std::vector<std::string> TermFaults() const;
    std::vector<std::string> Faults() const;

    const ContentLevels& Levels() const { return *levels; }

    // The faults one to a line, for a test's message; empty for none.
    static std::string Lines(const std::vector<std::string>& faults);

private:
    void ReadFiles(const std::filesystem::path& root);
    void ReadTables(const std::filesystem::path& texts);
    void GatherTerms();
    void QuestFaults(std::vector<std::string>& out) const;
    void DailyQuestFaults(std::vector<std::string>& out) const;
    void OrderFaults(std::vector<std::string>& out) const;
    void RecipeFaults(std::vector<std::string>& out) const;

    engine::MemoryLogSink sink;
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<engine::AssetDatabase> database;
    std::vector<std::string> loadErrors;
    std::vector<ContentLevels::File> files;  // every JSON file but the texts, by path under the root
    std::unique_ptr<ContentLevels> levels;
    std::map<std::string, std::string> terms;  // term -> where it is named
    std::map<std::string, std::map<std::string, std::string>> tables;  // language -> term -> text
};

}  // namespace testing_support
