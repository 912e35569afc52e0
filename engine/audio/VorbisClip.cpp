#include "engine/audio/VorbisClip.h"

#include <cstdlib>
#include <memory>

// The decoder's implementation lives in this file alone: it is one header
// with its code inside, and no other file of ours includes it.
#include <stb/stb_vorbis.h>

namespace engine {

std::optional<VorbisClip> VorbisClip::Read(const std::filesystem::path& file, std::string& error) {
    int channels = 0;
    int sampleRate = 0;
    short* raw = nullptr;
    const int frames = stb_vorbis_decode_filename(file.c_str(), &channels, &sampleRate, &raw);
    const std::unique_ptr<short, decltype(&std::free)> owned(raw, &std::free);
    if (frames < 0 || !raw || channels <= 0 || sampleRate <= 0) {
        error = std::filesystem::exists(file) ? "not an Ogg Vorbis file" : "no such file";
        return std::nullopt;
    }
    VorbisClip clip;
    clip.channels = channels;
    clip.sampleRate = sampleRate;
    clip.samples.assign(raw, raw + static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels));
    return clip;
}

}  // namespace engine
