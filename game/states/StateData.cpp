/*
 * Writes the error lines for StateData::Get, which logs a bad index or a non-null parameter of the
 * wrong type and then returns an empty value instead of throwing.
 */
#include "game/states/StateData.h"

#include "engine/core/Log.h"

namespace canopy {

void StateData::LogOutOfBounds(const std::string& wanted, int index) {
    engine::Log::Error("Tried getting parameters of type " + wanted + " but at index " + std::to_string(index) +
                       " but the index is out of bounds.");
}

void StateData::LogWrongType(const std::string& wanted, const std::string& found, int index) {
    engine::Log::Error("Tried getting parameters of type " + wanted + " but found " + found + " at index " +
                       std::to_string(index));
}

}  // namespace canopy
