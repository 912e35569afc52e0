#pragma once
// What reading a save throws. The start-up catches every one of them and
// treats the save as unreadable.
//
// - SaveFormatError: a value of the wrong kind, a missing or dangling id, a
//   class that cannot be made. A member that opted into recovery survives
//   these: only that member is skipped.
// - JsonSyntaxError: the text is not JSON, or nests deeper than the reader
//   allows. Never recovered: after broken text nothing can be trusted.
// - SaveTypeError: "$type" names a class outside the registry, or one that
//   does not fit its field. Never recovered: a save names only the classes
//   it may.

#include <stdexcept>
#include <string>

namespace canopy {

class SaveFormatError : public std::runtime_error {
public:
    explicit SaveFormatError(const std::string& message) : std::runtime_error(message) {}
};

class JsonSyntaxError : public SaveFormatError {
public:
    explicit JsonSyntaxError(const std::string& message) : SaveFormatError(message) {}
};

class SaveTypeError : public SaveFormatError {
public:
    explicit SaveTypeError(const std::string& message) : SaveFormatError(message) {}
};

}  // namespace canopy
