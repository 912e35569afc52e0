/*
 * Looks event paths up in the loaded table, turns them into numbered playbacks and moves those on
 * in Update. One-shots and created instances share one map in State; a handle is made from this
 * system and the instance's number. The global parameters also live in State and are passed to
 * playbacks when a one-shot starts and on each update. Load the events before creating instances,
 * since loading ends the ones that exist.
 */
#include "engine/audio/AudioSystem.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSystemState.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/ContentErrors.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

// "Audio/Events.json": the table named as content errors name their files.
std::string TableFile(const std::filesystem::path& audioRoot) {
    // A root with a trailing slash has no filename, so "content/Audio/" takes "Audio" from its
    // parent path, while "content/Audio" gives it directly.
    const std::filesystem::path folder = audioRoot.has_filename() ? audioRoot.filename() : audioRoot.parent_path().filename();
    return (folder / "Events.json").generic_string();
}

}  // namespace

AudioParameterId AudioSystem::State::IdOf(const std::string& name) {
    // Names are not removed from ids, so the size plus one is a free number: the first name gets
    // 1, the second 2, and 0 stays for no parameter. For a known name try_emplace keeps the stored
    // id and drops the new number.
    const auto [found, added] = ids.try_emplace(name, static_cast<AudioParameterId>(ids.size() + 1));
    return found->second;
}

AudioEventPlayback* AudioSystem::State::Find(std::uint32_t id) {
    const auto found = instances.find(id);
    return found == instances.end() ? nullptr : &found->second;
}

const AudioEventPlayback* AudioSystem::State::Find(std::uint32_t id) const {
    const auto found = instances.find(id);
    return found == instances.end() ? nullptr : &found->second;
}

AudioSystem::AudioSystem() : backend(std::make_shared<NullAudioBackend>()), state(std::make_unique<State>()) {}
// Defined here because deleting the State needs its full type, which the header only declares.
AudioSystem::~AudioSystem() = default;

void AudioSystem::SetBackend(std::shared_ptr<AudioBackend> value) {
    if (!value) return;
    // Voice ids mean something only to the backend that gave them, so the playbacks must stop on
    // the old one before it is replaced. A null value was turned away above, which keeps backend
    // non-null.
    for (auto& entry : state->instances) entry.second.Stop(*backend, AudioStopMode::Immediate);
    backend = std::move(value);
}

void AudioSystem::UseRandom(Random& random) { state->random = &random; }

bool AudioSystem::LoadEvents(const std::filesystem::path& root, ContentErrors& errors) {
    audioRoot = root;
    std::ifstream stream(root / "Events.json", std::ios::binary);
    if (!stream) {
        errors.Report(TableFile(root), "cannot be read");
        Log::Error(TableFile(root) + ": cannot be read");
        return false;
    }
    // The last argument turns off parse exceptions; bad JSON comes back as a discarded value
    // instead.
    const nlohmann::json document = nlohmann::json::parse(stream, nullptr, false);
    if (document.is_discarded()) {
        errors.Report(TableFile(root), "not valid JSON");
        Log::Error(TableFile(root) + ": not valid JSON");
        return false;
    }
    return LoadEvents(document, root, errors);
}

bool AudioSystem::LoadEvents(const nlohmann::json& document, const std::filesystem::path& root,
                             ContentErrors& errors) {
    audioRoot = root;
    // Instances point at the old table's events: they end with it.
    for (auto& entry : state->instances) entry.second.Stop(*backend, AudioStopMode::Immediate);
    state->instances.clear();
    // The table draws its ids from the same IdOf as SetParameterByName, so a name keeps its id
    // across loads.
    state->table = AudioEventTable::Read(document, root, TableFile(root), errors,
                                         [this](const std::string& name) { return state->IdOf(name); });
    // The globals are defined over the existing set, not cleared first: values set before loading
    // live on, held to the new range, as do names the new table does not list.
    for (const auto& parameter : state->table.parameters) state->globals.Define(parameter);
    return true;
}

std::shared_ptr<const AudioEventDefinition> AudioSystem::FindEvent(const std::string& path) const {
    const auto found = state->table.events.find(path);
    if (found != state->table.events.end()) return found->second;
    if (state->unknownPaths.insert(path).second) Log::Warning("Audio: no event '" + path + "' (ERR_EVENT_NOTFOUND)");
    return nullptr;
}

AudioResult AudioSystem::PlayOneShot(const std::string& path, const Vector3& position) {
    // Noted before the lookup, so an unknown path is counted too.
    NoteRequest(path);
    const auto event = FindEvent(path);
    if (!event) return AudioResult::EventNotFound;
    AudioEventPlayback& playback = AddInstance(event);
    playback.PlaceAt(position);
    // No handle to this playback is given out, so it is released here; otherwise nobody could do
    // it later.
    playback.Release();
    playback.Start(*backend, *state->random, state->globals);
    return AudioResult::Ok;
}

AudioResult AudioSystem::PlayOneShotAttached(const std::string& path, const SceneObject& object) {
    NoteRequest(path);
    const auto event = FindEvent(path);
    if (!event) return AudioResult::EventNotFound;
    AudioEventPlayback& playback = AddInstance(event);
    playback.Follow(object);
    playback.Release();
    playback.Start(*backend, *state->random, state->globals);
    return AudioResult::Ok;
}

AudioResult AudioSystem::CreateInstance(const std::string& path, AudioEventInstance& out) {
    // Reset first, so a failed call leaves an empty handle and not the one the caller had before.
    out = {};
    const auto event = FindEvent(path);
    if (!event) {
        // It will never start, so this is the one time it is asked for.
        NoteRequest(path);
        return AudioResult::EventNotFound;
    }
    AddInstance(event);
    // AddInstance has already moved the counter on: with nextInstance at 5 the playback is stored
    // under 5, the counter becomes 6, and the handle gets 6 - 1 = 5.
    out = AudioEventInstance(this, state->nextInstance - 1);
    return AudioResult::Ok;
}

// The reference points into a std::map, so it stays valid while other instances come and go, until
// this one is erased by Update or LoadEvents.
AudioEventPlayback& AudioSystem::AddInstance(std::shared_ptr<const AudioEventDefinition> event) {
    return state->instances.emplace(state->nextInstance++, AudioEventPlayback(std::move(event))).first->second;
}

AudioResult AudioSystem::GetEventDescription(const std::string& path, AudioEventDescription& out) const {
    const auto event = FindEvent(path);
    if (!event) return AudioResult::EventNotFound;
    out = AudioEventDescription(event->path, event->parameters);
    return AudioResult::Ok;
}

AudioResult AudioSystem::GetParameterDescriptionByName(const std::string& name,
                                                       AudioParameterDescription& out) const {
    const AudioParameterSet::Entry* entry = state->globals.Find(name);
    if (!entry) return AudioResult::ParameterNotFound;
    out = entry->description;
    return AudioResult::Ok;
}

AudioResult AudioSystem::SetParameterByID(AudioParameterId id, float value, bool ignoreSeekSpeed) {
    // Events' own parameters get ids from the same numbering, but only the globals are searched,
    // so an id known only from an event answers ParameterNotFound.
    AudioParameterSet::Entry* entry = id == 0 ? nullptr : state->globals.FindById(id);
    if (!entry) return AudioResult::ParameterNotFound;
    AudioParameterSet::Set(*entry, value, ignoreSeekSpeed);
    return AudioResult::Ok;
}

AudioResult AudioSystem::SetParameterByName(const std::string& name, float value, bool ignoreSeekSpeed) {
    AudioParameterSet::Entry* entry = state->globals.Find(name);
    if (!entry) entry = &state->globals.Keep(name, state->IdOf(name));
    AudioParameterSet::Set(*entry, value, ignoreSeekSpeed);
    return AudioResult::Ok;
}

float AudioSystem::GlobalParameter(const std::string& name, float fallback) const {
    const AudioParameterSet::Entry* entry = state->globals.Find(name);
    return entry ? entry->value : fallback;
}

void AudioSystem::SetListener(const Vector3& position, const Quaternion& rotation) {
    backend->SetListener(position, rotation);
}

void AudioSystem::Update(float realSeconds) {
    // Seeking comes first so that the playbacks work with this frame's values. The backend is
    // updated last, after every playback has had its turn.
    state->globals.Seek(realSeconds);
    for (auto it = state->instances.begin(); it != state->instances.end();) {
        it->second.Update(*backend, realSeconds, state->globals);
        // An erased iterator cannot be stepped, so the walk goes on from the one erase returns.
        it = it->second.IsFinished() ? state->instances.erase(it) : std::next(it);
    }
    backend->Update();
}

void AudioSystem::NoteRequest(const std::string& path) {
    ++requested[path];
    requestLog.push_back(path);
    // With 1024 paths in the log one more drops the oldest; the counts in requested are not cut.
    if (requestLog.size() > REQUEST_LOG_SIZE) requestLog.pop_front();
}

std::size_t AudioSystem::LiveInstanceCount() const { return state->instances.size(); }

}  // namespace engine
