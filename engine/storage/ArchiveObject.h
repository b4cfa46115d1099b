#pragma once

#include "engine/storage/ArchiveValue.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// One record read from an archive: its type name and its members by name, in the order written.
/// Names are shared with the archive's name table rather than copied, so that many members naming one
/// long name cost no more memory than the archive itself.
class ArchiveObject {
public:
    /// A name from the archive's name table.
    using Name = std::shared_ptr<const std::string>;

    /// One named member.
    class Member {
    public:
        /// A member with its name from the name table.
        Member(Name name, ArchiveValue value) : name(std::move(name)), value(std::move(value)) {}
        /// The member's name.
        const std::string& GetName() const { return *name; }
        /// The member's value.
        const ArchiveValue& GetValue() const { return value; }

    private:
        Name name;
        ArchiveValue value;
    };

    ArchiveObject(Name typeName, std::vector<Member> members)
        : typeName(std::move(typeName)), members(std::move(members)) {}

    /// The type name the record was written with.
    const std::string& TypeName() const { return *typeName; }
    /// The members in the order written.
    const std::vector<Member>& Members() const { return members; }

    /// The first member with this name, or null.
    const ArchiveValue* Find(std::string_view name) const;

    /// The member's value when it exists and has that kind; nothing (or null) otherwise.
    std::optional<bool> GetBool(std::string_view name) const;
    std::optional<std::int32_t> GetInt32(std::string_view name) const;
    std::optional<std::int64_t> GetInt64(std::string_view name) const;
    std::optional<float> GetFloat(std::string_view name) const;
    std::optional<double> GetDouble(std::string_view name) const;
    const std::string* GetString(std::string_view name) const;
    const std::vector<std::uint8_t>* GetBytes(std::string_view name) const;
    std::optional<ArchiveId> GetRef(std::string_view name) const;
    const std::vector<ArchiveId>* GetRefArray(std::string_view name) const;

private:
    Name typeName;
    std::vector<Member> members;
};

} // namespace Engine
