#pragma once
// How the list library compares and names data: by the data type's own
// equality (identity for the model's pointers), a null pointer counting as
// no data, and a text form for messages.

#include <concepts>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>

namespace canopy::Listwright {

template <class D> bool IsNullData(const D& data) {
    if constexpr (std::is_pointer_v<D>)
        return data == nullptr;
    else if constexpr (requires { data == nullptr; })
        return data == nullptr;
    else
        return false;
}

template <class D> bool DataEquals(const D& a, const D& b) { return !IsNullData(a) && a == b; }

template <class D> std::string DataText(const D& data) {
    if constexpr (requires(std::ostream& out) { out << data; }) {
        std::ostringstream out;
        out << data;
        return out.str();
    } else if constexpr (requires { data.ToString(); }) {
        return data.ToString();
    } else {
        return "<data>";
    }
}

}  // namespace canopy::Listwright
