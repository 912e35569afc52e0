/*
 * Plays clips on a limited pool of OpenAL sources. Play gets the clip's cached buffer, takes a
 * source, sets it up and files it under a new voice id; later calls reach the source through that
 * id and have no effect once it is gone. The holders and voices tables record the same pairing
 * from both sides, so they must change together, as they do in Play and Release. Finished voices
 * give their source back in Update, or earlier when Play finds none free.
 */
#include "engine/audio/OpenAlAudioBackend.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/audio/VorbisClip.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// OpenAL never sounds a source at pitch 0 or below.
constexpr float MIN_PITCH = 0.01f;
constexpr float MIN_REFERENCE_DISTANCE = 0.01f;

// Our world is left-handed, OpenAL's right-handed: mirroring z keeps what is
// on the listener's left on the left.
Vector3 ToAl(const Vector3& v) { return {v.x, v.y, -v.z}; }

// BufferFor turns away clips with more than two channels before this is asked, so what is not mono
// is taken as stereo.
ALenum FormatOf(const VorbisClip& clip) { return clip.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16; }

}  // namespace

struct OpenAlAudioBackend::Device {
    struct Voice {
        // An index into sources and holders, not OpenAL's own name for the source.
        std::size_t source = 0;
        bool loop = false;
        bool spatial = false;
    };

    ALCdevice* output = nullptr;
    ALCcontext* context = nullptr;
    std::vector<ALuint> sources;
    // Which voice holds each source; 0 while it is free.
    std::vector<VoiceId> holders;
    // 0 for a file that could not be read, so it is reported once.
    std::map<std::filesystem::path, ALuint> buffers;
    std::map<VoiceId, Voice> voices;
    VoiceId next = 1;

    // Also runs for a half-built device when Create fails, hence the checks. Sources go before
    // buffers, because OpenAL does not delete a buffer still attached to a source, and the context
    // must stop being current before it is destroyed.
    ~Device() {
        for (ALuint source : sources) alSourceStop(source);
        if (!sources.empty()) alDeleteSources(static_cast<ALsizei>(sources.size()), sources.data());
        for (const auto& entry : buffers)
            if (entry.second) alDeleteBuffers(1, &entry.second);
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (output) alcCloseDevice(output);
    }

    const Voice* Find(VoiceId voice) const {
        const auto found = voices.find(voice);
        return found == voices.end() ? nullptr : &found->second;
    }

    // Nothing for a voice that is not (or no longer) playing.
    std::optional<ALuint> SourceOf(VoiceId voice) const {
        const Voice* v = Find(voice);
        if (!v) return std::nullopt;
        return sources[v->source];
    }

    ALint State(std::size_t source) const {
        // Starts as stopped, so a query that fails reads as a voice that has ended.
        ALint state = AL_STOPPED;
        alGetSourcei(sources[source], AL_SOURCE_STATE, &state);
        return state;
    }

    void Release(VoiceId voice) {
        const auto found = voices.find(voice);
        if (found == voices.end()) return;
        const ALuint source = sources[found->second.source];
        // Stopped before the buffer is detached, as OpenAL refuses to change the buffer of a
        // playing source. Detaching also leaves the source clean for its next voice.
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, 0);
        holders[found->second.source] = 0;
        voices.erase(found);
    }

    void ForgetFinished() {
        // The ids are collected first, because Release erases from the map being walked here.
        std::vector<VoiceId> finished;
        for (const auto& [id, voice] : voices)
            if (State(voice.source) == AL_STOPPED) finished.push_back(id);
        for (VoiceId id : finished) Release(id);
    }

    ALuint BufferFor(const std::filesystem::path& file) {
        if (const auto found = buffers.find(file); found != buffers.end()) return found->second;
        // The entry exists with 0 before the file is read, so the early return below leaves the
        // failure on record and later calls do not read the file again.
        ALuint& buffer = buffers[file];
        std::string error;
        const std::optional<VorbisClip> clip = VorbisClip::Read(file, error);
        if (!clip || clip->channels > 2) {
            Log::Error("Sound clip " + file.string() + " cannot be played: " + (clip ? "more than two channels" : error));
            return buffer;
        }
        // Clears any earlier error, so the check below speaks only for the two calls in between.
        alGetError();
        alGenBuffers(1, &buffer);
        alBufferData(buffer, FormatOf(*clip), clip->samples.data(),
                     static_cast<ALsizei>(clip->samples.size() * sizeof(short)), clip->sampleRate);
        if (alGetError() != AL_NO_ERROR) {
            Log::Error("Sound clip " + file.string() + " cannot be played: the device refused its samples");
            alDeleteBuffers(1, &buffer);
            buffer = 0;
        }
        return buffer;
    }

    // A free source; else the oldest one-shot's (voice ids grow with age).
    std::optional<std::size_t> TakeSource() {
        // A finished voice holds its source until it is released, so the sweep is made only when
        // no source is marked free.
        auto free = std::find(holders.begin(), holders.end(), VoiceId{0});
        if (free == holders.end()) {
            ForgetFinished();
            free = std::find(holders.begin(), holders.end(), VoiceId{0});
        }
        if (free != holders.end()) return static_cast<std::size_t>(free - holders.begin());
        for (const auto& [id, voice] : voices) {
            if (voice.loop) continue;
            // Copied before Release, which erases the voice it is read from. With voices 4 (a
            // loop), 5 and 6 playing, 5 gives up its source; loops are passed over, so a pool full
            // of them yields nothing.
            const std::size_t source = voice.source;
            Release(id);
            return source;
        }
        return std::nullopt;
    }

    // Sources are reused, so every property is set for both kinds of voice, or the last user's
    // would remain. A voice that is not spatial sits at the listener itself, with no fading by
    // distance.
    void Place(ALuint source, const AudioVoiceRequest& request) const {
        const Vector3 at = request.spatial ? ToAl(request.position) : Vector3(0.0f);
        alSourcei(source, AL_SOURCE_RELATIVE, request.spatial ? AL_FALSE : AL_TRUE);
        alSource3f(source, AL_POSITION, at.x, at.y, at.z);
        // The gain is reference / (reference + rolloff * (distance - reference)): with a minimum
        // of 10, a distance of 40 gives 10 / (10 + 30) = 0.25. Beyond the maximum distance it
        // falls no further, and the maximum is kept from lying below the reference.
        const float reference = std::max(request.minDistance, MIN_REFERENCE_DISTANCE);
        alSourcef(source, AL_REFERENCE_DISTANCE, reference);
        alSourcef(source, AL_MAX_DISTANCE, std::max(request.maxDistance, reference));
        alSourcef(source, AL_ROLLOFF_FACTOR, request.spatial ? 1.0f : 0.0f);
    }
};

// On failure this fills error and returns null, and the local Device closes whatever was opened so
// far.
std::unique_ptr<OpenAlAudioBackend> OpenAlAudioBackend::Create(const std::string& deviceName, std::string& error) {
    auto device = std::make_unique<Device>();
    device->output = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
    if (!device->output) {
        error = deviceName.empty() ? "no sound device can be opened" : "the sound device '" + deviceName + "' cannot be opened";
        return nullptr;
    }
    device->context = alcCreateContext(device->output, nullptr);
    if (!device->context || !alcMakeContextCurrent(device->context)) {
        error = "the sound device gives no context";
        return nullptr;
    }
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    // Sources are made one at a time because a single call for more than the device has would give
    // none. The pool is what was granted before the first refusal, up to MAX_SOURCES.
    for (int i = 0; i < MAX_SOURCES; ++i) {
        alGetError();
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) break;
        device->sources.push_back(source);
    }
    if (device->sources.empty()) {
        error = "the sound device offers no voices";
        return nullptr;
    }
    device->holders.assign(device->sources.size(), 0);
    return std::unique_ptr<OpenAlAudioBackend>(new OpenAlAudioBackend(std::move(device)));
}

OpenAlAudioBackend::OpenAlAudioBackend(std::unique_ptr<Device> value) : device(std::move(value)) {}

OpenAlAudioBackend::~OpenAlAudioBackend() = default;

VoiceId OpenAlAudioBackend::Play(const AudioVoiceRequest& request) {
    // The buffer comes first, so a clip that cannot be read does not cost a playing one-shot its
    // source.
    const ALuint buffer = device->BufferFor(request.file);
    if (!buffer) return 0;
    const std::optional<std::size_t> slot = device->TakeSource();
    if (!slot) {
        Log::Warning("No free voice for " + request.label + ": every voice plays a loop");
        return 0;
    }
    const ALuint source = device->sources[*slot];
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source, AL_LOOPING, request.loop ? AL_TRUE : AL_FALSE);
    alSourcef(source, AL_GAIN, std::max(request.volume, 0.0f));
    alSourcef(source, AL_PITCH, std::max(request.pitch, MIN_PITCH));
    device->Place(source, request);
    alSourcePlay(source);
    // Ids start at 1, which leaves 0 to tell the caller that nothing plays.
    const VoiceId voice = device->next++;
    device->holders[*slot] = voice;
    device->voices[voice] = Device::Voice{*slot, request.loop, request.spatial};
    return voice;
}

void OpenAlAudioBackend::Stop(VoiceId voice) { device->Release(voice); }

bool OpenAlAudioBackend::IsPlaying(VoiceId voice) const {
    const Device::Voice* v = device->Find(voice);
    // An ended voice stays in the map until the next sweep, so the state of its source decides.
    return v && device->State(v->source) == AL_PLAYING;
}

void OpenAlAudioBackend::SetVolume(VoiceId voice, float volume) {
    // OpenAL rejects a negative gain, so anything below 0 is sent as silence.
    if (const auto source = device->SourceOf(voice)) alSourcef(*source, AL_GAIN, std::max(volume, 0.0f));
}

void OpenAlAudioBackend::SetPitch(VoiceId voice, float pitch) {
    if (const auto source = device->SourceOf(voice)) alSourcef(*source, AL_PITCH, std::max(pitch, MIN_PITCH));
}

void OpenAlAudioBackend::SetPosition(VoiceId voice, const Vector3& position) {
    const Device::Voice* v = device->Find(voice);
    // A voice that is not spatial is placed relative to the listener, so a world position would
    // move it away from there.
    if (!v || !v->spatial) return;
    const Vector3 at = ToAl(position);
    alSource3f(device->sources[v->source], AL_POSITION, at.x, at.y, at.z);
}

float OpenAlAudioBackend::Time(VoiceId voice) const {
    float seconds = 0.0f;
    if (const auto source = device->SourceOf(voice)) alGetSourcef(*source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void OpenAlAudioBackend::SetTime(VoiceId voice, float seconds) {
    // A negative offset is not valid in OpenAL and becomes the start of the clip.
    if (const auto source = device->SourceOf(voice)) alSourcef(*source, AL_SEC_OFFSET, std::max(seconds, 0.0f));
}

void OpenAlAudioBackend::SetListener(const Vector3& position, const Quaternion& rotation) {
    const Vector3 at = ToAl(position);
    // Forward is +z in our world: with no rotation (0, 0, 1) becomes (0, 0, -1), the way an OpenAL
    // listener faces by default. The orientation array takes forward first, then up.
    const Vector3 forward = ToAl(rotation * Vector3(0.0f, 0.0f, 1.0f));
    const Vector3 up = ToAl(rotation * Vector3(0.0f, 1.0f, 0.0f));
    const ALfloat orientation[6] = {forward.x, forward.y, forward.z, up.x, up.y, up.z};
    alListener3f(AL_POSITION, at.x, at.y, at.z);
    alListenerfv(AL_ORIENTATION, orientation);
}

void OpenAlAudioBackend::Update() { device->ForgetFinished(); }

}  // namespace engine
