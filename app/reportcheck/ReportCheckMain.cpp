// canopy_reportcheck: compares and checks the JSON reports of headless runs
// (scripts/test's restart check).
//
//   canopy_reportcheck same A B [--ignore NAME]...
//     A and B describe the same world: equal once every member called NAME,
//     at any depth, is left out. Prints each difference as a JSON pointer.
//   canopy_reportcheck trade BEFORE AFTER
//     AFTER shows the trade going on: some orderer has an order in every
//     slot, every converter lists its slots, every store offers real items,
//     and some store restocked since BEFORE (its timer only ever falls, but
//     for a restock).
//   canopy_reportcheck items REPORT NAME=COUNT...
//     REPORT's inventory holds at least COUNT of each item NAME.
//   canopy_reportcheck sounds REPORT PATH...
//     The run of REPORT asked for every sound event PATH at least once.
//
// Exit code 0 passed, 1 failed, 2 unreadable or bad usage.

#include <cstdio>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

constexpr const char* USAGE =
    "usage: canopy_reportcheck same A B [--ignore NAME]...\n"
    "       canopy_reportcheck trade BEFORE AFTER\n"
    "       canopy_reportcheck items REPORT NAME=COUNT...\n"
    "       canopy_reportcheck sounds REPORT PATH...\n";

std::optional<json> Read(const std::string& file) {
    std::ifstream in(file);
    if (!in) {
        std::fprintf(stderr, "canopy_reportcheck: cannot open %s\n", file.c_str());
        return std::nullopt;
    }
    try {
        return json::parse(in);
    } catch (const json::exception& e) {
        std::fprintf(stderr, "canopy_reportcheck: %s is not JSON: %s\n", file.c_str(), e.what());
        return std::nullopt;
    }
}

void Strip(json& value, const std::set<std::string>& ignored) {
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end();) {
            if (ignored.contains(it.key())) {
                it = value.erase(it);
            } else {
                Strip(it.value(), ignored);
                ++it;
            }
        }
    } else if (value.is_array()) {
        for (json& element : value) Strip(element, ignored);
    }
}

std::string At(const json& report, const std::string& pointer) {
    const json::json_pointer path(pointer);
    return report.contains(path) ? report.at(path).dump() : "(absent)";
}

int Same(const json& first, const json& second, const std::set<std::string>& ignored) {
    json a = first, b = second;
    Strip(a, ignored);
    Strip(b, ignored);
    const json patch = json::diff(a, b);
    for (const json& change : patch) {
        const std::string path = change["path"].get<std::string>();
        std::printf("differs at %s: %s then %s\n", path.c_str(), At(a, path).c_str(), At(b, path).c_str());
    }
    if (!patch.empty()) return 1;
    std::printf("the reports agree\n");
    return 0;
}

// One named list of the report, or an empty one.
const json& List(const json& report, const char* name) {
    static const json none = json::array();
    const auto found = report.find(name);
    return found != report.end() && found->is_array() ? *found : none;
}

std::string Text(const json& object, const char* name) {
    const auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : "?";
}

double Number(const json& object, const char* name) {
    const auto found = object.find(name);
    return found != object.end() && found->is_number() ? found->get<double>() : 0.0;
}

bool OrderersFilled(const json& after) {
    bool filled = false;
    for (const json& orderer : List(after, "orderers")) {
        int orders = 0;
        for (const json& slot : List(orderer, "slots"))
            if (slot.is_object() && !List(slot, "lines").empty()) ++orders;
        const int total = static_cast<int>(Number(orderer, "totalSlots"));
        std::printf("orderer %s: %d of %d slots hold an order\n", Text(orderer, "type").c_str(), orders, total);
        if (total > 0 && orders >= total) filled = true;
    }
    return filled;
}

bool ConvertersListSlots(const json& after) {
    const json& converters = List(after, "converters");
    bool listed = !converters.empty();
    for (const json& converter : converters) {
        const std::size_t slots = List(converter, "slots").size();
        std::printf("converter %s: %zu slots\n", Text(converter, "type").c_str(), slots);
        if (slots == 0) listed = false;
    }
    return listed;
}

bool StoresRestocked(const json& before, const json& after) {
    const json& stores = List(after, "stores");
    bool offering = !stores.empty(), restocked = false;
    for (const json& store : stores) {
        const std::string type = Text(store, "type");
        std::size_t real = 0;
        const json& offers = List(store, "offers");
        for (const json& offer : offers)
            if (Text(offer, "item") != "None" && Number(offer, "amount") >= 1) ++real;
        if (offers.empty() || real != offers.size()) offering = false;
        double earlier = -1.0;
        for (const json& old : List(before, "stores"))
            if (Text(old, "type") == type) earlier = Number(old, "secondsToRestock");
        const double now = Number(store, "secondsToRestock");
        const bool again = earlier >= 0.0 && now > earlier;
        std::printf("store %s: %zu of %zu offers real, restock in %.0f s (%.0f s before)%s\n", type.c_str(), real,
                    offers.size(), now, earlier, again ? ": restocked" : "");
        if (again) restocked = true;
    }
    return offering && restocked;
}

int Trade(const json& before, const json& after) {
    const bool orderers = OrderersFilled(after);
    const bool converters = ConvertersListSlots(after);
    const bool stores = StoresRestocked(before, after);
    if (!orderers) std::printf("FAILED: no orderer has an order in every slot\n");
    if (!converters) std::printf("FAILED: the converters are missing or list no slots\n");
    if (!stores) std::printf("FAILED: a store offers nothing real, or none restocked since the earlier report\n");
    return orderers && converters && stores ? 0 : 1;
}

// Each wanted line is "NAME=COUNT"; 2 for a malformed one.
int Items(const json& report, const std::vector<std::string>& wanted) {
    const json* items = nullptr;
    if (report.contains("inventory") && report["inventory"].is_object() && report["inventory"].contains("items"))
        items = &report["inventory"]["items"];
    int result = 0;
    for (const std::string& line : wanted) {
        const auto equals = line.find('=');
        int needed = 0;
        try {
            needed = equals == std::string::npos ? -1 : std::stoi(line.substr(equals + 1));
        } catch (const std::exception&) {
            needed = -1;
        }
        if (needed < 0) {
            std::fprintf(stderr, "%s", USAGE);
            return 2;
        }
        const std::string name = line.substr(0, equals);
        const int held = items && items->contains(name) && (*items)[name].is_number_integer() ? (*items)[name].get<int>() : 0;
        if (held < needed) {
            std::printf("inventory holds %d %s, expected at least %d\n", held, name.c_str(), needed);
            result = 1;
        }
    }
    return result;
}

// Names every path the report's "sounds" do not count at least once.
int Sounds(const json& report, const std::vector<std::string>& paths) {
    const auto sounds = report.find("sounds");
    const bool listed = sounds != report.end() && sounds->is_object();
    int result = 0;
    for (const std::string& path : paths) {
        const bool asked = listed && sounds->contains(path) && (*sounds)[path].is_number() && (*sounds)[path].get<double>() >= 1;
        if (asked) continue;
        std::printf("the sound %s was never asked for\n", path.c_str());
        result = 1;
    }
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 3 && (args[0] == "items" || args[0] == "sounds")) {
        const auto report = Read(args[1]);
        if (!report) return 2;
        const std::vector<std::string> rest(args.begin() + 2, args.end());
        return args[0] == "items" ? Items(*report, rest) : Sounds(*report, rest);
    }
    if (args.size() < 3 || (args[0] != "same" && args[0] != "trade")) {
        std::fprintf(stderr, "%s", USAGE);
        return 2;
    }
    std::set<std::string> ignored;
    for (std::size_t i = 3; i < args.size(); ++i) {
        if (args[0] != "same" || args[i] != "--ignore" || i + 1 >= args.size()) {
            std::fprintf(stderr, "%s", USAGE);
            return 2;
        }
        ignored.insert(args[++i]);
    }
    const auto first = Read(args[1]);
    const auto second = Read(args[2]);
    if (!first || !second) return 2;
    return args[0] == "same" ? Same(*first, *second, ignored) : Trade(*first, *second);
}
