/*
 * Looks up a record's members by name and hands out their values by kind. Each typed getter finds
 * the member, then asks the value for its kind, so a missing member gives the same empty result as
 * one of another kind. Pointers returned here point into this object and last no longer than its
 * members.
 */
#include "engine/storage/ArchiveObject.h"

namespace Engine {

// A linear scan in written order, so with duplicate names the first one wins.
const ArchiveValue* ArchiveObject::Find(std::string_view name) const {
    for (const Member& m : members)
        if (m.GetName() == name)
            return &m.GetValue();
    return nullptr;
}

namespace {
// The return type follows the reader passed in, so the empty braces become an empty optional for
// the scalar kinds and a null pointer for strings, bytes and id arrays.
template <class F> auto Lookup(const ArchiveValue* value, F&& read) -> decltype(read(*value)) {
    if (value == nullptr)
        return {};
    return read(*value);
}
} // namespace

std::optional<bool> ArchiveObject::GetBool(std::string_view name) const {
    return Lookup(Find(name), [](const ArchiveValue& v) { return v.AsBool(); });
}
std::optional<std::int32_t> ArchiveObject::GetInt32(std::string_view name) const {
    return Lookup(Find(name), [](const ArchiveValue& v) { return v.AsInt32(); });
}
std::optional<std::int64_t> ArchiveObject::GetInt64(std::string_view name) const {
    return Lookup(Find(name), [](const ArchiveValue& v) { return v.AsInt64(); });
}
std::optional<float> ArchiveObject::GetFloat(std::string_view name) const {
    return Lookup(Find(name), [](const ArchiveValue& v) { return v.AsFloat(); });
}
std::optional<double> ArchiveObject::GetDouble(std::string_view name) const {
    return Lookup(Find(name), [](const ArchiveValue& v) { return v.AsDouble(); });
}
const std::string* ArchiveObject::GetString(std::string_view name) const {
    return Lookup(Find(name), [](const ArchiveValue& v) { return v.AsString(); });
}
const std::vector<std::uint8_t>* ArchiveObject::GetBytes(std::string_view name) const {
    return Lookup(Find(name), [](const ArchiveValue& v) { return v.AsBytes(); });
}
std::optional<ArchiveId> ArchiveObject::GetRef(std::string_view name) const {
    return Lookup(Find(name), [](const ArchiveValue& v) { return v.AsRef(); });
}
const std::vector<ArchiveId>* ArchiveObject::GetRefArray(std::string_view name) const {
    return Lookup(Find(name), [](const ArchiveValue& v) { return v.AsRefArray(); });
}

} // namespace Engine
