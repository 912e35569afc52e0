#pragma once
// The program's options.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace canopy::app {

struct CommandLine {
    bool headless = false;
    double seconds = 120.0;
    std::filesystem::path dataDir;
    std::filesystem::path reportFile;
    std::filesystem::path contentDir;
    bool help = false;
};

// Nothing and a message on stderr when the arguments are wrong.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error);

std::string Usage();

// $XDG_DATA_HOME/Canopy, else ~/.local/share/Canopy, else ./CanopyData.
std::filesystem::path DefaultDataDir();

}  // namespace canopy::app
