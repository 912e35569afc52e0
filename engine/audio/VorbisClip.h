#pragma once
// A clip decoded whole from an Ogg Vorbis file into 16-bit samples, ready to
// hand to the sound device. Our clips are short and small, so decoding them
// at once beats streaming.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct VorbisClip {
    int channels = 0;
    int sampleRate = 0;
    // Interleaved, channels per frame.
    std::vector<short> samples;

    // Nothing, with the reason in error, when the file cannot be read or is not Ogg Vorbis.
    static std::optional<VorbisClip> Read(const std::filesystem::path& file, std::string& error);

    std::size_t FrameCount() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
    float Seconds() const { return sampleRate > 0 ? static_cast<float>(FrameCount()) / static_cast<float>(sampleRate) : 0.0f; }
};

}  // namespace engine
