#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <ostream>
#include <string_view>
#include <type_traits>

namespace glm {

// Vectors and rotations in a failing table row print as their components.
template <length_t L, class T, qualifier Q> void PrintTo(const vec<L, T, Q>& v, std::ostream* out) {
    *out << "(";
    for (length_t i = 0; i < L; ++i)
        *out << (i > 0 ? ", " : "") << ::testing::PrintToString(v[i]);
    *out << ")";
}

template <class T, qualifier Q> void PrintTo(const qua<T, Q>& q, std::ostream* out) {
    *out << "(w " << q.w << ", x " << q.x << ", y " << q.y << ", z " << q.z << ")";
}

} // namespace glm

namespace TestSupport {

inline void PrintFieldList(std::ostream&, std::string_view) {}

template <class T, class... Rest>
void PrintFieldList(std::ostream& out, std::string_view separator, std::string_view name, const T& value,
                    const Rest&... rest) {
    out << separator << name << ": ";
    // A scoped enumeration would print as its bytes.
    if constexpr (std::is_enum_v<T>)
        out << +static_cast<std::underlying_type_t<T>>(value);
    else
        out << ::testing::PrintToString(value);
    PrintFieldList(out, ", ", rest...);
}

/// Prints a table row as "{name: value, ...}" from pairs of field names and values, for the PrintTo of a
/// case struct, so that a failing row shows its values.
template <class... Fields> void PrintFields(std::ostream& out, const Fields&... fields) {
    out << "{";
    PrintFieldList(out, "", fields...);
    out << "}";
}

} // namespace TestSupport
