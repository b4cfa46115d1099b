#pragma once

#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Velora::Tidewatch {

/// The writing rules shared by the level data files: each 32-bit number as the shortest text that reads
/// back to the same value, vectors as [x, y, z], fields in declaration order, arrays of plain values on
/// one line.
class LevelJsonWriter {
public:
    using OrderedJson = nlohmann::ordered_json;

    /// The shortest decimal text that reads back (through a double) to exactly this float.
    static std::string ShortestText(float value);
    static OrderedJson Number(float value);
    static OrderedJson Vector(const glm::vec3& value);
    /// The document as indented text ending in a newline.
    static std::string Dump(const OrderedJson& document);
};

} // namespace Velora::Tidewatch
