#pragma once
// The readable class name of a type, without its namespace, for log lines
// that name a class.

#include <string>
#include <typeinfo>

namespace canopy {

std::string ReadableTypeName(const char* mangled);

template <class T> const std::string& TypeNameOf() {
    static const std::string name = ReadableTypeName(typeid(T).name());
    return name;
}

}  // namespace canopy
