/*
 * Turns the bytes of an archive into a document of objects, or into a failure with a message. Read
 * checks the header, the payload length and the checksum, and then a Parser walks the payload
 * once, front to back, through a Cursor. The first error stays in the Cursor, and the false or
 * empty results passed up the calls stop the parse, so a partly read graph is never returned.
 * Names come before objects, and objects before the root id, because each part is checked against
 * the ones before it.
 */
#include "engine/storage/ArchiveReader.h"

#include "engine/storage/ArchiveFormat.h"
#include "engine/storage/Crc32.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <optional>
#include <string>

namespace Engine {

namespace {
// A bounds-checked walk over the payload. Every read fails (sets the error and returns nothing) rather
// than go past the end.
class Cursor {
public:
    explicit Cursor(std::span<const std::uint8_t> bytes) : bytes(bytes) {}

    std::size_t Remaining() const { return bytes.size() - position; }
    bool AtEnd() const { return position == bytes.size(); }
    const std::string& Error() const { return error; }
    bool Failed() const { return !error.empty(); }

    // Keeps the first message, which is the closest to the cause. Returning false lets callers
    // fail and leave in one statement.
    bool Fail(std::string message) {
        if (error.empty())
            error = std::move(message);
        return false;
    }

    // Seven bits per byte, lowest group first, with the top bit set while more follow: 0x96 0x01
    // gives 22 + (1 << 7) = 150.
    std::optional<std::uint32_t> Varint() {
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < ArchiveFormat::MAX_VARINT_BYTES; ++i) {
            if (AtEnd()) {
                Fail("the archive is truncated");
                return std::nullopt;
            }
            const std::uint8_t b = bytes[position++];
            value |= static_cast<std::uint64_t>(b & 0x7Fu) << (7 * i);
            if ((b & 0x80u) == 0) {
                // Five bytes carry 35 bits, so the sum is kept in 64 bits and anything above 32
                // bits is refused instead of being cut off.
                if (value > 0xFFFFFFFFull) {
                    Fail("the archive holds a number out of range");
                    return std::nullopt;
                }
                return static_cast<std::uint32_t>(value);
            }
        }
        // Reached when the fifth byte still announces another one.
        Fail("the archive holds a number out of range");
        return std::nullopt;
    }

    // T is an unsigned type. Bytes are put together by shifting, lowest first, so the result does
    // not depend on the host's byte order or on alignment.
    template <class T> std::optional<T> Fixed() {
        if (Remaining() < sizeof(T)) {
            Fail("the archive is truncated");
            return std::nullopt;
        }
        T value = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            value |= static_cast<T>(static_cast<T>(bytes[position + i]) << (8 * i));
        position += sizeof(T);
        return value;
    }

    // A length-prefixed run of bytes; the length is checked before anything is allocated.
    std::optional<std::span<const std::uint8_t>> Run() {
        const std::optional<std::uint32_t> length = Varint();
        if (!length)
            return std::nullopt;
        if (*length > Remaining()) {
            Fail("the archive is truncated");
            return std::nullopt;
        }
        // The run is a view of the input, not a copy; callers copy what they keep.
        auto run = bytes.subspan(position, *length);
        position += *length;
        return run;
    }

private:
    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;
    std::string error;
};

// Does no bounds check: the caller must know that offset + width lies within bytes. Width is at
// most 4, the size of the result.
std::uint32_t FixedAt(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t width) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i)
        value |= static_cast<std::uint32_t>(bytes[offset + i]) << (8 * i);
    return value;
}

// Reads one payload into objects and root. Parse is meant to run once per instance, since names
// and objects are appended to whatever is already held.
class Parser {
public:
    explicit Parser(std::span<const std::uint8_t> payload) : in(payload) {}

    // Reads the whole payload; on success objects and root hold the graph.
    bool Parse() {
        if (!ReadNames() || !ReadObjects())
            return false;
        const std::optional<std::uint32_t> id = in.Varint();
        if (!id)
            return false;
        // Ids start at 1, and the document's Root indexes with id - 1, so 0 must not get through.
        // This also refuses an archive without objects.
        if (*id == 0 || *id > objectCount)
            return in.Fail("the archive's root is not one of its objects");
        if (!in.AtEnd())
            return in.Fail("the archive has bytes after its end");
        root = *id;
        return true;
    }

    const std::string& Error() const { return in.Error(); }

    std::vector<ArchiveObject> objects;
    ArchiveId root = 0;

private:
    // Containers grow only as entries are actually read, so a forged count cannot make the reader
    // allocate more than the input holds.
    bool ReadNames() {
        const std::optional<std::uint32_t> count = in.Varint();
        if (!count)
            return false;
        // Each name takes at least one byte, its length, so a count above the bytes left cannot be
        // met.
        if (*count > in.Remaining())
            return in.Fail("the archive is truncated");
        for (std::uint32_t i = 0; i < *count; ++i) {
            const auto run = in.Run();
            if (!run)
                return false;
            names.push_back(
                std::make_shared<const std::string>(reinterpret_cast<const char*>(run->data()), run->size()));
        }
        return true;
    }

    std::optional<ArchiveObject::Name> Name() {
        const std::optional<std::uint32_t> index = in.Varint();
        if (!index)
            return std::nullopt;
        if (*index >= names.size()) {
            in.Fail("the archive refers to a name it does not hold");
            return std::nullopt;
        }
        // Copies the shared pointer, not the text, so members with the same name index share one
        // string.
        return names[*index];
    }

    // Id 0 passes, as it stands for no object.
    bool CheckRef(std::uint32_t id) {
        if (id > objectCount)
            return in.Fail("the archive refers to object " + std::to_string(id) + " of " +
                           std::to_string(objectCount));
        return true;
    }

    bool ReadObjects() {
        const std::optional<std::uint32_t> count = in.Varint();
        if (!count)
            return false;
        // Each record takes at least two bytes (type name and member count).
        if (*count > in.Remaining() / 2)
            return in.Fail("the archive is truncated");
        // Set before any record is read, so that a reference may point to an object that comes
        // later, or back in a cycle. With 3 objects, the first may refer to 3, while 4 is refused.
        objectCount = *count;
        for (std::uint32_t i = 0; i < objectCount; ++i) {
            std::optional<ArchiveObject::Name> typeName = Name();
            // A failed type name skips the count, so the one check below covers both.
            const std::optional<std::uint32_t> memberCount = typeName ? in.Varint() : std::nullopt;
            if (!memberCount)
                return false;
            std::vector<ArchiveObject::Member> members;
            // A small head start only: the count itself is not trusted with an allocation.
            members.reserve(std::min<std::uint32_t>(*memberCount, 8));
            // An excessive member count needs no check of its own: the loop ends at the first name
            // that cannot be read.
            for (std::uint32_t m = 0; m < *memberCount; ++m) {
                std::optional<ArchiveObject::Name> name = Name();
                if (!name)
                    return false;
                ArchiveValue value;
                if (!Value(value))
                    return false;
                members.emplace_back(std::move(*name), std::move(value));
            }
            objects.emplace_back(std::move(*typeName), std::move(members));
        }
        return true;
    }

    // Reads one tagged value into out.
    bool Value(ArchiveValue& out) {
        const std::optional<std::uint8_t> kind = in.Fixed<std::uint8_t>();
        if (!kind)
            return false;
        switch (static_cast<ArchiveValue::Kind>(*kind)) {
        case ArchiveValue::Kind::Null:
            // Null has no bytes after its kind, and out keeps its default state.
            return true;
        case ArchiveValue::Kind::Bool: {
            const auto b = in.Fixed<std::uint8_t>();
            if (b && *b > 1)
                return in.Fail("the archive holds a bad bool");
            return b && Set(out, ArchiveValue::Bool(*b == 1));
        }
        case ArchiveValue::Kind::Int32: {
            // Numbers are read as unsigned bits and then converted. Float and Double use bit_cast,
            // which keeps the exact pattern, including that of not-a-number values.
            const auto v = in.Fixed<std::uint32_t>();
            return v && Set(out, ArchiveValue::Int32(static_cast<std::int32_t>(*v)));
        }
        case ArchiveValue::Kind::Int64: {
            const auto v = in.Fixed<std::uint64_t>();
            return v && Set(out, ArchiveValue::Int64(static_cast<std::int64_t>(*v)));
        }
        case ArchiveValue::Kind::Float: {
            const auto v = in.Fixed<std::uint32_t>();
            return v && Set(out, ArchiveValue::Float(std::bit_cast<float>(*v)));
        }
        case ArchiveValue::Kind::Double: {
            const auto v = in.Fixed<std::uint64_t>();
            return v && Set(out, ArchiveValue::Double(std::bit_cast<double>(*v)));
        }
        case ArchiveValue::Kind::String: {
            const auto run = in.Run();
            return run && Set(out, ArchiveValue::String(
                                       std::string(reinterpret_cast<const char*>(run->data()), run->size())));
        }
        case ArchiveValue::Kind::Bytes: {
            const auto run = in.Run();
            return run && Set(out, ArchiveValue::Bytes(std::vector<std::uint8_t>(run->begin(), run->end())));
        }
        case ArchiveValue::Kind::Ref: {
            const auto id = in.Varint();
            return id && CheckRef(*id) && Set(out, ArchiveValue::Ref(*id));
        }
        case ArchiveValue::Kind::RefArray:
            return RefArray(out);
        }
        // Each case above returns, so this is reached just for a kind byte that matches none of
        // them.
        return in.Fail("the archive holds a value of unknown kind " + std::to_string(*kind));
    }

    static bool Set(ArchiveValue& out, ArchiveValue value) {
        out = std::move(value);
        return true;
    }

    bool RefArray(ArchiveValue& out) {
        const std::optional<std::uint32_t> count = in.Varint();
        if (!count)
            return false;
        // An id takes at least one byte, so the count cannot exceed the bytes left.
        if (*count > in.Remaining())
            return in.Fail("the archive is truncated");
        std::vector<ArchiveId> ids;
        for (std::uint32_t i = 0; i < *count; ++i) {
            const std::optional<std::uint32_t> id = in.Varint();
            if (!id || !CheckRef(*id))
                return false;
            ids.push_back(*id);
        }
        // The ids are gathered apart and stored at the end, so a failure midway leaves out
        // untouched.
        return Set(out, ArchiveValue::RefArray(std::move(ids)));
    }

    Cursor in;
    std::vector<ArchiveObject::Name> names;
    std::uint32_t objectCount = 0;
};
} // namespace

Result<ArchiveDocument> ArchiveReader::Read(std::span<const std::uint8_t> bytes) {
    using F = ArchiveFormat;
    // Header fields are read at fixed offsets, so the length comes first. Three bytes give "not an
    // archive", as the magic cannot be complete; ten bytes that begin with the magic give "the
    // archive is truncated".
    if (bytes.size() < F::HEADER_SIZE)
        return Result<ArchiveDocument>::Failure(
            bytes.size() < F::MAGIC.size() || !std::equal(F::MAGIC.begin(), F::MAGIC.end(), bytes.begin())
                ? "not an archive"
                : "the archive is truncated");
    if (!std::equal(F::MAGIC.begin(), F::MAGIC.end(), bytes.begin()))
        return Result<ArchiveDocument>::Failure("not an archive");
    const std::uint32_t version = FixedAt(bytes, F::VERSION_OFFSET, 2);
    const std::uint32_t reserved = FixedAt(bytes, F::VERSION_OFFSET + 2, 2);
    // A non-zero reserved field counts as an unsupported format and shows up as the second number:
    // version 2 with reserved 0 is reported as 2.0.
    if (version != F::VERSION || reserved != 0)
        return Result<ArchiveDocument>::Failure("the archive's format version " + std::to_string(version) +
                                                "." + std::to_string(reserved) + " is not supported");
    const std::uint32_t payloadSize = FixedAt(bytes, F::PAYLOAD_SIZE_OFFSET, 4);
    const std::span<const std::uint8_t> payload = bytes.subspan(F::HEADER_SIZE);
    // Lengths are compared before the checksum, so a cut or extended archive gets its own message
    // and not a checksum mismatch. Past both checks the payload is exactly the size the header
    // states.
    if (payloadSize > payload.size())
        return Result<ArchiveDocument>::Failure("the archive is truncated");
    if (payloadSize < payload.size())
        return Result<ArchiveDocument>::Failure("the archive has bytes after its end");
    // The checksum covers the payload alone; the header is checked field by field above.
    if (Crc32::Compute(payload) != FixedAt(bytes, F::CHECKSUM_OFFSET, 4))
        return Result<ArchiveDocument>::Failure("the archive is damaged (checksum mismatch)");
    Parser parser(payload);
    if (!parser.Parse())
        return Result<ArchiveDocument>::Failure(parser.Error());
    // The objects are moved out of the parser, which is not used again. Names, strings and byte
    // runs were copied while parsing, so the document does not refer to the input bytes.
    return Result<ArchiveDocument>::Success(ArchiveDocument(std::move(parser.objects), parser.root));
}

// Views the same characters as unsigned bytes, without copying them, for callers that hold the
// archive as text.
Result<ArchiveDocument> ArchiveReader::Read(std::string_view bytes) {
    return Read(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

} // namespace Engine
