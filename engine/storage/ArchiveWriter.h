#pragma once

#include "engine/storage/ArchiveValue.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

/// Writes an object graph as a binary archive (layout in ArchiveFormat.h). Each object is a record with
/// a type name and named members; an object that several members share is written once and referred to
/// by its id. Objects may be begun while another is open (a member's object written in place); each
/// record is still stored on its own.
///
///     ArchiveWriter w;
///     ArchiveId slot = w.BeginObject("Slot");
///     w.WriteInt32("hash", 42);
///     w.EndObject();
///     ArchiveId root = w.BeginObject("Save");
///     w.WriteRefArray("slots", {slot});
///     w.WriteRefArray("slotList", {slot});
///     w.EndObject();
///     std::vector<std::uint8_t> bytes = w.Finish(root);
class ArchiveWriter {
public:
    /// Starts a record of this type; members written until its EndObject belong to it.
    ArchiveId BeginObject(std::string_view typeName);
    /// Ends the innermost open record.
    void EndObject();

    /// A member holding nothing (an absent array, say).
    void WriteNull(std::string_view name);
    /// Members of each kind, in the open record, in the order written.
    void WriteBool(std::string_view name, bool value);
    void WriteInt32(std::string_view name, std::int32_t value);
    void WriteInt64(std::string_view name, std::int64_t value);
    void WriteFloat(std::string_view name, float value);
    void WriteDouble(std::string_view name, double value);
    void WriteString(std::string_view name, std::string_view value);
    void WriteBytes(std::string_view name, std::span<const std::uint8_t> value);
    /// A reference to an object of this archive (begun before or after), or 0 for none.
    void WriteRef(std::string_view name, ArchiveId id);
    /// An array of references, 0 for none.
    void WriteRefArray(std::string_view name, std::span<const ArchiveId> ids);

    /// The archive's bytes with root as its root object; call once, when every begun record has ended.
    /// Every reference must name one of the records.
    std::vector<std::uint8_t> Finish(ArchiveId root);

private:
    struct Record {
        std::uint32_t typeName = 0;
        std::uint32_t memberCount = 0;
        std::vector<std::uint8_t> body;
    };

    std::uint32_t NameIndex(std::string_view name);
    Record& Open();
    void BeginMember(std::string_view name, ArchiveValue::Kind kind);
    void NoteRef(ArchiveId id);

    // Looked up by string_view without making a string per member written.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::vector<std::string> names;
    std::unordered_map<std::string, std::uint32_t, NameHash, std::equal_to<>> nameIndices;
    std::vector<Record> records;
    std::vector<ArchiveId> open;
    ArchiveId highestRef = 0;
};

} // namespace Engine
