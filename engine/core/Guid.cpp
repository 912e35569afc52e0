/*
 * Makes random guid texts and checks their shape. Both NewText overloads gather 128 bits, one from
 * a shared device-seeded generator and the other from the caller's Random, and pass them to TextOf
 * to be stamped and printed.
 */
#include "engine/core/Guid.h"

#include <cctype>
#include <cstdio>
#include <random>

#include "engine/core/Random.h"

namespace engine {
namespace {

std::string TextOf(std::uint64_t high, std::uint64_t low) {
    unsigned char bytes[16];
    for (int i = 0; i < 8; ++i) {
        bytes[i] = static_cast<unsigned char>(high >> (56 - 8 * i));
        bytes[8 + i] = static_cast<unsigned char>(low >> (56 - 8 * i));
    }
    // The high half of byte 6 becomes 4 and the top two bits of byte 8 become 10, so the fourth
    // group starts with 8, 9, a or b.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    char text[37];
    std::snprintf(text, sizeof text,
                  "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", bytes[0],
                  bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8],
                  bytes[9], bytes[10], bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return text;
}

}  // namespace

std::string Guid::NewText() {
    static std::mt19937_64 generator{Random::DeviceSeed()};
    const std::uint64_t high = generator();
    return TextOf(high, generator());
}

std::string Guid::NewText(Random& random) {
    std::mt19937& generator = random.Generator();
    std::uint64_t words[4];
    // Each draw gives 32 bits, so one guid moves the caller's sequence on by four draws.
    for (std::uint64_t& word : words) word = generator();
    return TextOf(words[0] << 32 | words[1], words[2] << 32 | words[3]);
}

bool Guid::IsValidText(const std::string& text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        // Hex digits of either case pass, and the version digit is not checked.
        if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

}  // namespace engine
