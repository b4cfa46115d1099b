/*
 * Builds a binary archive in memory from nested begin, write and end calls, then joins the pieces
 * into one byte vector. Each begun object gets its own growing body, and a stack of open ids
 * decides which body the next member goes into. Type and member names share one table and are
 * stored as indices into it, so Finish can write that table ahead of the records only because
 * every object has ended by then.
 */
#include "engine/storage/ArchiveWriter.h"

#include "engine/runtime/Assert.h"
#include "engine/storage/ArchiveFormat.h"
#include "engine/storage/Crc32.h"

#include <bit>
#include <limits>

namespace Engine {

namespace {
// Writes seven bits per byte, lowest first, with the top bit set while more bytes follow: 300
// becomes AC 02, and values below 128 take one byte.
void PutVarint(std::vector<std::uint8_t>& out, std::uint64_t value) {
    TW_ASSERT(value <= std::numeric_limits<std::uint32_t>::max(), "archive counts and lengths are 32-bit");
    while (value >= 0x80) {
        out.push_back(static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(value));
}

// Lowest byte first whatever the machine's own order, so 42 as 32 bits becomes 2A 00 00 00.
// Callers pass signed and floating values as unsigned bit patterns.
template <class T> void PutFixed(std::vector<std::uint8_t>& out, T value) {
    for (std::size_t i = 0; i < sizeof(T); ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void PutFixedAt(std::vector<std::uint8_t>& out, std::size_t offset, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i)
        out[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}
} // namespace

std::uint32_t ArchiveWriter::NameIndex(std::string_view name) {
    if (const auto it = nameIndices.find(name); it != nameIndices.end())
        return it->second;
    // Taken before the append, so the index equals the name's position in the table that Finish
    // writes in order.
    const auto index = static_cast<std::uint32_t>(names.size());
    names.emplace_back(name);
    nameIndices.emplace(names.back(), index);
    return index;
}

// The reference points into records, so it must not be kept across BeginObject, whose push_back
// may move them all.
ArchiveWriter::Record& ArchiveWriter::Open() {
    TW_ASSERT(!open.empty(), "archive member written outside of an object");
    return records[open.back() - 1];
}

// The id is fixed here, not at EndObject: a parent begun first gets 1 and a child begun inside it
// gets 2. After the child ends, members go to the parent's body again.
ArchiveId ArchiveWriter::BeginObject(std::string_view typeName) {
    Record record;
    record.typeName = NameIndex(typeName);
    // Most records are a few small members; this spares their first reallocations.
    record.body.reserve(128);
    records.push_back(std::move(record));
    const auto id = static_cast<ArchiveId>(records.size());
    open.push_back(id);
    return id;
}

void ArchiveWriter::EndObject() {
    TW_ASSERT(!open.empty(), "EndObject without BeginObject");
    open.pop_back();
}

// Writes the part that precedes each member's value: name index, then kind byte. The caller must
// append exactly that kind's value next, as no overall member size is stored to skip by.
void ArchiveWriter::BeginMember(std::string_view name, ArchiveValue::Kind kind) {
    const std::uint32_t index = NameIndex(name);
    Record& record = Open();
    PutVarint(record.body, index);
    record.body.push_back(static_cast<std::uint8_t>(kind));
    record.memberCount++;
}

// Ids run from 1 without gaps, so the highest one is enough for Finish to check them all at once.
// Checking that late is what lets a member refer to an object not begun yet; 0 never raises the
// maximum.
void ArchiveWriter::NoteRef(ArchiveId id) {
    highestRef = std::max(highestRef, id);
}

void ArchiveWriter::WriteNull(std::string_view name) {
    BeginMember(name, ArchiveValue::Kind::Null);
}

void ArchiveWriter::WriteBool(std::string_view name, bool value) {
    BeginMember(name, ArchiveValue::Kind::Bool);
    Open().body.push_back(value ? 1 : 0);
}

void ArchiveWriter::WriteInt32(std::string_view name, std::int32_t value) {
    BeginMember(name, ArchiveValue::Kind::Int32);
    PutFixed(Open().body, static_cast<std::uint32_t>(value));
}

void ArchiveWriter::WriteInt64(std::string_view name, std::int64_t value) {
    BeginMember(name, ArchiveValue::Kind::Int64);
    PutFixed(Open().body, static_cast<std::uint64_t>(value));
}

void ArchiveWriter::WriteFloat(std::string_view name, float value) {
    BeginMember(name, ArchiveValue::Kind::Float);
    // The bit pattern is stored rather than a converted number, so negative zero and NaN keep
    // their bits.
    PutFixed(Open().body, std::bit_cast<std::uint32_t>(value));
}

void ArchiveWriter::WriteDouble(std::string_view name, double value) {
    BeginMember(name, ArchiveValue::Kind::Double);
    PutFixed(Open().body, std::bit_cast<std::uint64_t>(value));
}

void ArchiveWriter::WriteString(std::string_view name, std::string_view value) {
    BeginMember(name, ArchiveValue::Kind::String);
    std::vector<std::uint8_t>& body = Open().body;
    // The length counts bytes and no terminator follows, so text may contain zero bytes.
    PutVarint(body, value.size());
    body.insert(body.end(), value.begin(), value.end());
}

void ArchiveWriter::WriteBytes(std::string_view name, std::span<const std::uint8_t> value) {
    BeginMember(name, ArchiveValue::Kind::Bytes);
    std::vector<std::uint8_t>& body = Open().body;
    PutVarint(body, value.size());
    body.insert(body.end(), value.begin(), value.end());
}

void ArchiveWriter::WriteRef(std::string_view name, ArchiveId id) {
    BeginMember(name, ArchiveValue::Kind::Ref);
    PutVarint(Open().body, id);
    NoteRef(id);
}

void ArchiveWriter::WriteRefArray(std::string_view name, std::span<const ArchiveId> ids) {
    BeginMember(name, ArchiveValue::Kind::RefArray);
    std::vector<std::uint8_t>& body = Open().body;
    PutVarint(body, ids.size());
    for (ArchiveId id : ids) {
        PutVarint(body, id);
        NoteRef(id);
    }
}

std::vector<std::uint8_t> ArchiveWriter::Finish(ArchiveId root) {
    TW_ASSERT(open.empty(), "archive finished with an object still open");
    TW_ASSERT(root >= 1 && root <= records.size(), "archive root is not one of its objects");
    TW_ASSERT(highestRef <= records.size(), "archive refers to an object it does not hold");

    // Room for the header comes first, zeroed, because payload size and checksum are known only
    // once everything after it has been written.
    std::vector<std::uint8_t> out(ArchiveFormat::HEADER_SIZE, 0);
    PutVarint(out, names.size());
    for (const std::string& name : names) {
        PutVarint(out, name.size());
        out.insert(out.end(), name.begin(), name.end());
    }
    PutVarint(out, records.size());
    for (const Record& record : records) {
        PutVarint(out, record.typeName);
        PutVarint(out, record.memberCount);
        out.insert(out.end(), record.body.begin(), record.body.end());
    }
    PutVarint(out, root);

    const std::size_t payloadSize = out.size() - ArchiveFormat::HEADER_SIZE;
    TW_ASSERT(payloadSize <= std::numeric_limits<std::uint32_t>::max(), "archive larger than 4 GiB");
    std::copy(ArchiveFormat::MAGIC.begin(), ArchiveFormat::MAGIC.end(), out.begin());
    out[ArchiveFormat::VERSION_OFFSET] = static_cast<std::uint8_t>(ArchiveFormat::VERSION & 0xFFu);
    out[ArchiveFormat::VERSION_OFFSET + 1] = static_cast<std::uint8_t>(ArchiveFormat::VERSION >> 8);
    PutFixedAt(out, ArchiveFormat::PAYLOAD_SIZE_OFFSET, static_cast<std::uint32_t>(payloadSize));
    // Covers the payload alone; the header, which holds this checksum, stays outside it.
    PutFixedAt(out, ArchiveFormat::CHECKSUM_OFFSET,
               Crc32::Compute(std::span<const std::uint8_t>(out).subspan(ArchiveFormat::HEADER_SIZE)));
    return out;
}

} // namespace Engine
