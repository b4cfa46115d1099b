#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

/// Identifies one object of an archive; objects are numbered from 1, and 0 refers to none.
using ArchiveId = std::uint32_t;

/// One member value of an archived object.
class ArchiveValue {
public:
    /// The kinds of value, numbered as they are written.
    enum class Kind : std::uint8_t { Null, Bool, Int32, Int64, Float, Double, String, Bytes, Ref, RefArray };

    /// A Null value.
    ArchiveValue() = default;
    /// Values of each kind.
    static ArchiveValue Bool(bool value) { return ArchiveValue(Storage(std::in_place_index<1>, value)); }
    static ArchiveValue Int32(std::int32_t value) {
        return ArchiveValue(Storage(std::in_place_index<2>, value));
    }
    static ArchiveValue Int64(std::int64_t value) {
        return ArchiveValue(Storage(std::in_place_index<3>, value));
    }
    static ArchiveValue Float(float value) { return ArchiveValue(Storage(std::in_place_index<4>, value)); }
    static ArchiveValue Double(double value) { return ArchiveValue(Storage(std::in_place_index<5>, value)); }
    static ArchiveValue String(std::string value) {
        return ArchiveValue(Storage(std::in_place_index<6>, std::move(value)));
    }
    static ArchiveValue Bytes(std::vector<std::uint8_t> value) {
        return ArchiveValue(Storage(std::in_place_index<7>, std::move(value)));
    }
    static ArchiveValue Ref(ArchiveId id) { return ArchiveValue(Storage(std::in_place_index<8>, id)); }
    static ArchiveValue RefArray(std::vector<ArchiveId> ids) {
        return ArchiveValue(Storage(std::in_place_index<9>, std::move(ids)));
    }

    /// The kind of value held.
    Kind GetKind() const { return static_cast<Kind>(storage.index()); }

    /// The value when it is of that kind; nothing (or null) otherwise.
    std::optional<bool> AsBool() const { return Take<1>(); }
    std::optional<std::int32_t> AsInt32() const { return Take<2>(); }
    std::optional<std::int64_t> AsInt64() const { return Take<3>(); }
    std::optional<float> AsFloat() const { return Take<4>(); }
    std::optional<double> AsDouble() const { return Take<5>(); }
    const std::string* AsString() const { return std::get_if<6>(&storage); }
    const std::vector<std::uint8_t>* AsBytes() const { return std::get_if<7>(&storage); }
    /// The referenced object's id (0 for none).
    std::optional<ArchiveId> AsRef() const { return Take<8>(); }
    const std::vector<ArchiveId>* AsRefArray() const { return std::get_if<9>(&storage); }

private:
    using Storage = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string,
                                 std::vector<std::uint8_t>, ArchiveId, std::vector<ArchiveId>>;

    explicit ArchiveValue(Storage value) : storage(std::move(value)) {}

    template <std::size_t I> std::optional<std::variant_alternative_t<I, Storage>> Take() const {
        if (const auto* v = std::get_if<I>(&storage))
            return *v;
        return std::nullopt;
    }

    Storage storage;
};

} // namespace Engine
