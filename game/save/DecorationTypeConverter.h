#pragma once
// A decoration's type in a save: its guid text, found again through the
// decoration library (letter case counts). An empty or missing text reads as
// none; a guid the library lacks reads as none with an error, and start-up
// drops the record.

#include <string>

#include "game/save/SaveCodec.h"
#include "game/world/DecorationType.h"

namespace canopy {

class DecorationTypeConverter {
public:
    static void Write(SaveWriter& writer, const DecorationType* type);
    static const DecorationType* Read(SaveReader& reader);
};

template <> struct SaveCodec<const DecorationType*> {
    static std::string TypeName(const SaveTypeRegistry&) {
        return SaveTypeRegistry::FullName("Canopy.DecorationType", SaveTypeRegistry::MODULE);
    }
    static void Write(SaveWriter& writer, const DecorationType* value) { DecorationTypeConverter::Write(writer, value); }
    static void Read(SaveReader& reader, const DecorationType*& value) { value = DecorationTypeConverter::Read(reader); }
};

}  // namespace canopy
