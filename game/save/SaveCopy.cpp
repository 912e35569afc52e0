/*
 * Turns a world into one line of text: the world is captured in a snapshot with the current
 * migration version, the snapshot is serialized, and the bytes are encoded as padded Base64.
 */
#include "game/save/SaveCopy.h"

#include "game/save/Serialization.h"
#include "game/save/Snapshot.h"
#include "game/save/SnapshotMigrator.h"

namespace canopy {

std::string SaveCopy::Base64(const std::string& bytes) {
    static constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        // Through unsigned char, as a negative char would also set the bits above its byte. The
        // single byte "M" (77) gives the indexes 19 and 16, so the output is "TQ==".
        unsigned group = static_cast<unsigned char>(bytes[i]) << 16;
        if (left > 1) group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (left > 2) group |= static_cast<unsigned char>(bytes[i + 2]);
        out += ALPHABET[(group >> 18) & 63];
        out += ALPHABET[(group >> 12) & 63];
        out += left > 1 ? ALPHABET[(group >> 6) & 63] : '=';
        out += left > 2 ? ALPHABET[group & 63] : '=';
    }
    return out;
}

std::string SaveCopy::Of(const std::shared_ptr<World>& world) {
    if (!world) return {};
    const Snapshot snapshot(world, SnapshotMigrator::CURRENT_MIGRATION_VERSION);
    return Base64(Serialization::Serialize(snapshot));
}

}  // namespace canopy
