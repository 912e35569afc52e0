/*
 * Reads the JSON document of buses, parameters and events into an AudioEventTable. EventsReader
 * goes through buses, then global parameters, then events, since each step looks up what the
 * earlier ones stored. Faults are reported and reading goes on, mostly with a default or corrected
 * value, so an event with a bad field still enters the table. The members where and scope hold the
 * current place in the document, and Error puts them in front of the field name.
 */
#include "engine/audio/AudioEventTable.h"

#include <algorithm>
#include <initializer_list>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/FieldReader.h"

namespace engine {

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// UnknownFields reports names outside these sets, but the rest of the entry is still read. A new
// field has to be added here as well as read below.
const std::set<std::string> EVENT_FIELDS = {"description", "bus",  "volume",     "pitch",  "spatial", "minDistance",
                                            "maxDistance", "loop", "fadeOut", "parameters", "clips",   "layers"};
const std::set<std::string> LAYER_FIELDS = {"clips", "volume", "bus", "volumeBy", "invert"};
const std::set<std::string> PARAMETER_FIELDS = {"default", "minimum", "maximum", "seekSpeed"};

// Bus switches are on until the settings say otherwise, and flip at once.
AudioParameterDescription BusParameter(const std::string& name) {
    // The id is left for ReadGlobalParameters to fill in.
    AudioParameterDescription description;
    description.name = name;
    description.defaultValue = 1.0f;
    return description;
}

// Good for one Read, since that moves the table out at the end.
class EventsReader : public FieldReader {
public:
    EventsReader(std::string file, fs::path audioRoot, ContentErrors& errors, const AudioEventTable::IdOf& idOf)
        : file(std::move(file)), audioRoot(std::move(audioRoot)), idOf(idOf) {
        ReportTo(&errors);
    }

    // A negative seekSpeed for parameter "speed" of event "car" is reported as: event 'car': field
    // 'parameters.speed.seekSpeed': below 0.
    void Error(const std::string& field, const std::string& message) override {
        ReportError(file, where + "field '" + scope + field + "': " + message);
    }

    AudioEventTable Read(const json& document) {
        // The caller gets an empty table along with the error.
        if (!document.is_object()) {
            ReportError(file, "expected an object of \"buses\", \"parameters\" and \"events\", got " +
                                  KindOf(document));
            return {};
        }
        // Reading events before buses would make ReadBus report each bus they name as unknown.
        ReadBuses(document);
        ReadGlobalParameters(document);
        ReadEvents(document);
        // The table is a member, so returning it without the move would copy it whole.
        return std::move(table);
    }

private:
    std::string file;
    fs::path audioRoot;
    const AudioEventTable::IdOf& idOf;
    AudioEventTable table;
    // Which entry and which nested field errors are about.
    std::string where;
    // Ends in a dot when set, because Error puts the field name straight after it.
    std::string scope;

    // Each entry of the object under field, an object itself, by its name.
    template <class ReadEntry> void Entries(const json& data, const char* field, const char* what, ReadEntry read) {
        // An absent field is no error here and simply gives no entries.
        if (!Has(data, field)) return;
        if (!data[field].is_object()) return Mismatch(field, std::string("an object of ") + what, data[field]);
        for (const auto& [name, value] : data[field].items()) {
            if (!value.is_object()) {
                // Only this entry is skipped; the ones after it are still read.
                Mismatch(std::string(field) + "." + name, "an object", value);
                continue;
            }
            read(name, value);
        }
    }

    void UnknownFields(const json& fields, const std::set<std::string>& known) {
        for (const auto& item : fields.items())
            if (!known.count(item.key())) Error(item.key(), "not a field of this table");
    }

    void ReadBuses(const json& document) {
        if (!Has(document, "buses")) return;
        if (!document["buses"].is_object())
            return Mismatch("buses", "an object of bus names to parameter names", document["buses"]);
        for (const auto& [bus, parameter] : document["buses"].items()) {
            std::string name;
            // A bus whose value cannot be read is left out, so events that name it get an unknown
            // bus error as well.
            if (ReadValue(parameter, "buses." + bus, name)) table.buses[bus] = name;
        }
    }

    void ReadGlobalParameters(const json& document) {
        Entries(document, "parameters", "parameters", [this](const std::string& name, const json& fields) {
            table.parameters.push_back(ReadParameter(name, fields, "parameters." + name + "."));
        });
        // Runs after the written parameters are in, so a bus can use one that has its own default
        // and range; other names get a plain switch. Two buses sharing a name add it once, since
        // IsGlobal already sees the first.
        for (const auto& bus : table.buses)
            if (!IsGlobal(bus.second)) table.parameters.push_back(BusParameter(bus.second));
        // Comes last so that the added bus switches get ids too.
        for (auto& parameter : table.parameters) parameter.id = idOf(parameter.name);
    }

    bool IsGlobal(const std::string& name) const {
        return std::any_of(table.parameters.begin(), table.parameters.end(),
                           [&](const AudioParameterDescription& parameter) { return parameter.name == name; });
    }

    AudioParameterDescription ReadParameter(const std::string& name, const json& fields, std::string within) {
        AudioParameterDescription description;
        description.name = name;
        // The previous scope is kept and put back before returning, or later errors would name
        // this parameter.
        const std::string outer = std::exchange(scope, std::move(within));
        UnknownFields(fields, PARAMETER_FIELDS);
        // The base class is named in full because this class's own Read hides the one inherited
        // from it.
        FieldReader::Read(fields, "default", description.defaultValue);
        FieldReader::Read(fields, "minimum", description.minimum);
        FieldReader::Read(fields, "maximum", description.maximum);
        FieldReader::Read(fields, "seekSpeed", description.seekSpeed);
        // The range is mended before the default is checked, because std::clamp is undefined when
        // its low bound is above its high one. With minimum 5, maximum 2 and default 9, the
        // maximum becomes 5 and then the default does too.
        if (description.maximum < description.minimum) {
            Error("maximum", "below the minimum");
            description.maximum = description.minimum;
        }
        if (description.seekSpeed < 0.0f) {
            Error("seekSpeed", "below 0");
            description.seekSpeed = 0.0f;
        }
        // Also checks a default that was not written, so a range that excludes the built-in value
        // needs its own default.
        if (description.defaultValue < description.minimum || description.defaultValue > description.maximum) {
            Error("default", "outside the minimum and maximum");
            description.defaultValue = std::clamp(description.defaultValue, description.minimum, description.maximum);
        }
        scope = outer;
        return description;
    }

    void ReadEvents(const json& document) {
        Entries(document, "events", "event paths to events", [this](const std::string& path, const json& fields) {
            where = "event '" + path + "': ";
            // Each playback shares ownership of the definition, so it can outlast the table; const
            // keeps one playback from changing it for the others.
            table.events[path] = std::make_shared<const AudioEventDefinition>(ReadEvent(path, fields));
            where.clear();
        });
    }

    AudioEventDefinition ReadEvent(const std::string& path, const json& fields) {
        AudioEventDefinition event;
        event.path = path;
        UnknownFields(fields, EVENT_FIELDS);
        // Read only so that a value of the wrong kind is reported; the text is not kept.
        std::string description;
        FieldReader::Read(fields, "description", description);
        NonNegative(fields, "volume", event.volume);
        ReadPitch(fields, event);
        FieldReader::Read(fields, "spatial", event.spatial);
        NonNegative(fields, "minDistance", event.minDistance);
        NonNegative(fields, "maxDistance", event.maxDistance);
        // Compared after both reads, so a distance that was left out takes part with its default.
        if (event.maxDistance < event.minDistance) Error("maxDistance", "below minDistance");
        FieldReader::Read(fields, "loop", event.loop);
        NonNegative(fields, "fadeOut", event.fadeOut);
        // Has to come before ReadLayers, which checks volumeBy against event.parameters.
        Entries(fields, "parameters", "parameters", [&](const std::string& name, const json& parameter) {
            event.parameters.push_back(ReadParameter(name, parameter, "parameters." + name + "."));
            event.parameters.back().id = idOf(name);
        });
        const std::string bus = ReadBus(fields);
        ReadLayers(fields, bus, event);
        return event;
    }

    void NonNegative(const json& fields, const char* field, float& value) {
        // Works on a copy, so an absent or negative field leaves value at its default. 0 is
        // accepted.
        float read = value;
        if (!FieldReader::Read(fields, field, read)) return;
        if (read < 0.0f) return Error(field, "below 0");
        value = read;
    }

    void ReadPitch(const json& fields, AudioEventDefinition& event) {
        Vector2 range{1.0f};
        if (!FieldReader::Read(fields, "pitch", range)) return;
        // [0.9, 1.1] is accepted, and [1, 1] gives a fixed pitch. [1.1, 0.9] and [0, 1] are
        // refused, and the event keeps its default pitch.
        if (range.x <= 0.0f || range.y < range.x)
            return Error("pitch", "a pitch range is [lowest, highest], both above 0, got " + fields["pitch"].dump());
        event.minimumPitch = range.x;
        event.maximumPitch = range.y;
    }

    // The bus's global parameter; empty for no bus or an unknown one (reported).
    std::string ReadBus(const json& fields) {
        std::string bus;
        if (!FieldReader::Read(fields, "bus", bus)) return {};
        const auto found = table.buses.find(bus);
        if (found != table.buses.end()) return found->second;
        Error("bus", "unknown bus '" + bus + "'");
        return {};
    }

    void ReadLayers(const json& fields, const std::string& eventBus, AudioEventDefinition& event) {
        const bool hasClips = Has(fields, "clips");
        // When both are given, "clips" wins: the event gets a single layer and "layers" is not
        // read.
        if (hasClips && Has(fields, "layers")) Error("layers", "an event has either \"clips\" or \"layers\"");
        if (hasClips) {
            // The short form for one layer. Its volume stays at the layer default, because
            // playback multiplies in the event's volume separately.
            AudioLayerDefinition layer;
            layer.busParameter = eventBus;
            ReadClips(fields, layer);
            event.layers.push_back(std::move(layer));
            return;
        }
        if (!Has(fields, "layers")) return Error("clips", "missing: the event has nothing to play");
        FieldReader::Records(fields, "layers", "a list of layers", "a layer", event.layers,
                             [&](const json& entry, const std::string& name, AudioLayerDefinition& layer) {
                                 // Set around ReadLayer so that errors inside it name the layer,
                                 // then put back for whatever is read next.
                                 const std::string outer = std::exchange(scope, name + ".");
                                 ReadLayer(entry, eventBus, event, layer);
                                 scope = outer;
                             });
    }

    void ReadLayer(const json& entry, const std::string& eventBus, const AudioEventDefinition& event,
                   AudioLayerDefinition& layer) {
        UnknownFields(entry, LAYER_FIELDS);
        ReadClips(entry, layer);
        NonNegative(entry, "volume", layer.volume);
        // A layer's own bus replaces the event's and does not combine with it. If that bus is
        // unknown, the layer has no bus at all and does not go back to the event's.
        layer.busParameter = Has(entry, "bus") ? ReadBus(entry) : eventBus;
        FieldReader::Read(entry, "invert", layer.invert);
        if (!FieldReader::Read(entry, "volumeBy", layer.volumeBy)) return;
        const bool own = std::any_of(event.parameters.begin(), event.parameters.end(),
                                     [&](const AudioParameterDescription& p) { return p.name == layer.volumeBy; });
        // Accepts a name from either place, the event's own parameters or the global ones, just as
        // ParameterValue searches both during playback. An unknown name is reported but stays in
        // the layer.
        if (!own && !IsGlobal(layer.volumeBy)) Error("volumeBy", "unknown parameter '" + layer.volumeBy + "'");
    }

    void ReadClips(const json& fields, AudioLayerDefinition& layer) {
        std::vector<std::string> clips;
        FieldReader::Read(fields, "clips", clips);
        // Counts positions in the written list, so an error points at the right entry even after
        // earlier clips were skipped.
        for (std::size_t i = 0; i < clips.size(); ++i) {
            const fs::path clip = audioRoot / clips[i];
            // With an error code, a file system failure does not throw but counts as a missing
            // clip.
            std::error_code ignored;
            if (fs::is_regular_file(clip, ignored)) layer.clips.push_back(clip);
            else Error("clips[" + std::to_string(i) + "]", "no clip file '" + clips[i] + "'");
        }
        // Looks at the written list, not at the clips found: when all files are missing, each has
        // its own error above and this one is not added.
        if (clips.empty()) Error("clips", "no clips to play");
    }
};

}  // namespace

// The reader lives only for this call, which is why it can hold idOf and errors without copying
// them.
AudioEventTable AudioEventTable::Read(const json& document, const fs::path& audioRoot, const std::string& file,
                                      ContentErrors& errors, const IdOf& idOf) {
    return EventsReader(file, audioRoot, errors, idOf).Read(document);
}

}  // namespace engine
