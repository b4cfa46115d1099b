/*
 * Checks that the archive writer and reader agree and that the reader refuses damaged input.
 * SaveLikeArchive builds the sample graph, which the round-trip tests read back and the damage
 * tests truncate, flip or overwrite. Since a stale size or checksum in the header is enough for a
 * refusal, Sealed recomputes both, and Forged puts a header before hand-made payload bytes, so
 * that errors in the structure reach the parser. The table-driven CRC is held against a bitwise
 * one and the standard check value.
 */
#include "engine/storage/ArchiveFormat.h"
#include "engine/storage/ArchiveReader.h"
#include "engine/storage/ArchiveWriter.h"
#include "engine/storage/Crc32.h"
#include "tests/support/PrintFields.h"

#include <bit>
#include <cmath>
#include <gtest/gtest.h>

namespace Engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A save-like graph: two slots, each referred to from both an array and a list.
Bytes SaveLikeArchive() {
    ArchiveWriter w;
    // BeginObject gives the id by which other objects refer to this one; the slots are written
    // first so that the root can list them. Writes go to the object most recently begun and not
    // yet ended.
    const ArchiveId first = w.BeginObject("SavedDataContainer");
    w.WriteInt32("hash", -214094059);
    w.WriteString("json", R"({"value":4})");
    w.WriteBool("Restored", true);
    w.EndObject();
    const ArchiveId second = w.BeginObject("SavedDataContainer");
    w.WriteInt32("hash", 1099313834);
    w.WriteString("json", R"({"amount":250})");
    w.WriteBool("Restored", false);
    w.EndObject();
    const ArchiveId root = w.BeginObject("GlobalSave");
    const std::vector<ArchiveId> slots{first, second};
    w.WriteRefArray("saveObjects", slots);
    w.WriteRefArray("saveObjectsList", slots);
    w.WriteFloat("gameTime", 12.5f);
    w.WriteInt64("lastExitTime", 638400000000000000LL);
    // Negative zero equals 0.0f under ==, so the reading test has to look at the sign bit.
    w.WriteFloat("lastFlushTime", -0.0f);
    w.WriteDouble("precise", 0.1);
    const Bytes raw{0, 1, 255};
    w.WriteBytes("raw", raw);
    // Id 0 means no object, which is a different thing from the null value written next.
    w.WriteRef("none", 0);
    w.WriteNull("nothing");
    w.EndObject();
    return w.Finish(root);
}

ArchiveDocument ReadOk(const Bytes& bytes) {
    Result<ArchiveDocument> read = ArchiveReader::Read(bytes);
    EXPECT_TRUE(read.Ok()) << read.Error();
    return std::move(read).Value();
}

TEST(ArchiveTest, GraphRoundTripsWithSharedObjectsWrittenOnce) {
    const ArchiveDocument doc = ReadOk(SaveLikeArchive());
    // Four references to the two slots still make just three objects: two slots and the root.
    EXPECT_EQ(doc.ObjectCount(), 3u);

    const ArchiveObject& root = doc.Root();
    EXPECT_EQ(root.TypeName(), "GlobalSave");
    std::vector<std::string> names;
    for (const auto& m : root.Members())
        names.push_back(m.GetName());
    EXPECT_EQ(names, (std::vector<std::string>{"saveObjects", "saveObjectsList", "gameTime", "lastExitTime",
                                               "lastFlushTime", "precise", "raw", "none", "nothing"}));

    const std::vector<ArchiveId>* array = root.GetRefArray("saveObjects");
    const std::vector<ArchiveId>* list = root.GetRefArray("saveObjectsList");
    ASSERT_TRUE(array != nullptr && list != nullptr);
    ASSERT_EQ(array->size(), 2u);
    EXPECT_EQ(*array, *list);
    EXPECT_EQ(doc.Resolve((*array)[0]), doc.Resolve((*list)[0]));

    const ArchiveObject* first = doc.Resolve((*array)[0]);
    const ArchiveObject* second = doc.Resolve((*array)[1]);
    ASSERT_TRUE(first != nullptr && second != nullptr);
    EXPECT_EQ(first->TypeName(), "SavedDataContainer");
    EXPECT_EQ(first->GetInt32("hash"), -214094059);
    EXPECT_EQ(*first->GetString("json"), R"({"value":4})");
    EXPECT_EQ(first->GetBool("Restored"), true);
    EXPECT_EQ(second->GetInt32("hash"), 1099313834);
    EXPECT_EQ(second->GetBool("Restored"), false);

    EXPECT_EQ(root.GetFloat("gameTime"), 12.5f);
    EXPECT_EQ(root.GetInt64("lastExitTime"), 638400000000000000LL);
    EXPECT_TRUE(std::signbit(*root.GetFloat("lastFlushTime")));
    EXPECT_EQ(root.GetDouble("precise"), 0.1);
    EXPECT_EQ(*root.GetBytes("raw"), (Bytes{0, 1, 255}));
    EXPECT_EQ(root.GetRef("none"), 0u);
    EXPECT_EQ(doc.Resolve(0), nullptr);
    ASSERT_NE(root.Find("nothing"), nullptr);
    EXPECT_EQ(root.Find("nothing")->GetKind(), ArchiveValue::Kind::Null);
}

TEST(ArchiveTest, LookupsOfMissingMembersOrOtherKindsGiveNothing) {
    const ArchiveDocument doc = ReadOk(SaveLikeArchive());
    const ArchiveObject& root = doc.Root();
    EXPECT_EQ(root.Find("absent"), nullptr);
    EXPECT_EQ(root.GetInt32("absent"), std::nullopt);
    // gameTime is a float, and these getters do not convert between kinds: those returning values
    // give nullopt, those returning pointers give null.
    EXPECT_EQ(root.GetInt32("gameTime"), std::nullopt);
    EXPECT_EQ(root.GetString("gameTime"), nullptr);
    EXPECT_EQ(root.GetRefArray("gameTime"), nullptr);
    EXPECT_EQ(root.GetFloat("lastExitTime"), std::nullopt);
}

TEST(ArchiveTest, ObjectsBegunInsideOthersAndCyclesRoundTrip) {
    ArchiveWriter w;
    const ArchiveId a = w.BeginObject("Node");
    w.WriteString("name", "a");
    // This node begins while the first is still open, so the following writes go to it until its
    // EndObject, then to the first again. The reference back is written before the first node is
    // complete, which works because its id is known from the start.
    const ArchiveId b = w.BeginObject("Node");
    w.WriteString("name", "b");
    w.WriteRef("next", a);
    w.EndObject();
    w.WriteRef("next", b);
    w.EndObject();
    const ArchiveDocument doc = ReadOk(w.Finish(a));

    const ArchiveObject& root = doc.Root();
    EXPECT_EQ(*root.GetString("name"), "a");
    const ArchiveObject* next = doc.Resolve(*root.GetRef("next"));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(*next->GetString("name"), "b");
    EXPECT_EQ(doc.Resolve(*next->GetRef("next")), &root);
}

TEST(ArchiveTest, EmptyStringsAndObjectsWithoutMembersRoundTrip) {
    ArchiveWriter w;
    const ArchiveId root = w.BeginObject("");
    w.WriteString("", "");
    w.WriteRefArray("empty", {});
    w.EndObject();
    const ArchiveDocument doc = ReadOk(w.Finish(root));
    EXPECT_EQ(doc.Root().TypeName(), "");
    EXPECT_EQ(*doc.Root().GetString(""), "");
    EXPECT_TRUE(doc.Root().GetRefArray("empty")->empty());
}

TEST(ArchiveDamageTest, EveryTruncationIsRejected) {
    const Bytes good = SaveLikeArchive();
    // Lengths run from 0 to one byte short of the whole, so cuts inside the header are covered
    // too.
    for (size_t length = 0; length < good.size(); ++length) {
        const Result<ArchiveDocument> read = ArchiveReader::Read(std::span(good.data(), length));
        ASSERT_FALSE(read.Ok()) << length;
        EXPECT_FALSE(read.Error().empty());
    }
}

TEST(ArchiveDamageTest, EverySingleBitFlipIsRejected) {
    const Bytes good = SaveLikeArchive();
    for (size_t bit = 0; bit < good.size() * 8; ++bit) {
        Bytes damaged = good;
        // Bit 13, for example, is mask 0x20 in byte 1. The fresh copy keeps the damage to one bit
        // at a time.
        damaged[bit / 8] ^= static_cast<std::uint8_t>(1u << (bit % 8));
        const Result<ArchiveDocument> read = ArchiveReader::Read(damaged);
        ASSERT_FALSE(read.Ok()) << "bit " << bit;
        EXPECT_FALSE(read.Error().empty());
    }
}

// Gives damaged bytes a matching size and checksum, so the structure itself is what gets tested.
Bytes Sealed(Bytes bytes) {
    // A view into the local copy, valid because nothing below resizes it. The input must be at
    // least a header long, or subspan has no defined result.
    const auto payload = std::span<const std::uint8_t>(bytes).subspan(ArchiveFormat::HEADER_SIZE);
    // Stores the low byte first: 0x01020304 becomes 04 03 02 01.
    const auto put = [&](size_t offset, std::uint32_t value) {
        for (size_t i = 0; i < 4; ++i)
            bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    };
    put(ArchiveFormat::PAYLOAD_SIZE_OFFSET, static_cast<std::uint32_t>(payload.size()));
    put(ArchiveFormat::CHECKSUM_OFFSET, Crc32::Compute(payload));
    return bytes;
}

TEST(ArchiveDamageTest, StructuralDamageBehindAValidChecksumFailsCleanlyOrReadsSafely) {
    const Bytes good = SaveLikeArchive();
    for (size_t at = ArchiveFormat::HEADER_SIZE; at < good.size(); ++at) {
        const std::uint8_t original = good[at];
        // 0x80 and 0xFF set the top bit, which in a varint says that another byte follows; 0x7F is
        // the largest single-byte value. A replacement may equal the original byte, and then the
        // read rightly succeeds, which is one reason why success is allowed here.
        for (int replacement : {0x00, 0x01, 0x7F, 0x80, 0xFF, original ^ 0x01, original ^ 0x40}) {
            Bytes damaged = good;
            damaged[at] = static_cast<std::uint8_t>(replacement);
            const Result<ArchiveDocument> read = ArchiveReader::Read(Sealed(damaged));
            if (!read.Ok()) {
                EXPECT_FALSE(read.Error().empty());
                continue;
            }
            // Whatever reads back must hold together: every reference resolves.
            const ArchiveDocument& doc = read.Value();
            // Ids are one-based and run up to ObjectCount, because 0 stands for no object.
            for (ArchiveId id = 1; id <= doc.ObjectCount(); ++id) {
                for (const auto& m : doc.Resolve(id)->Members()) {
                    if (auto ref = m.GetValue().AsRef(); ref && *ref != 0) {
                        EXPECT_NE(doc.Resolve(*ref), nullptr);
                    }
                    if (auto refs = m.GetValue().AsRefArray()) {
                        for (ArchiveId r : *refs)
                            EXPECT_TRUE(r == 0 || doc.Resolve(r) != nullptr);
                    }
                }
            }
        }
    }
    // Cut short or lengthened payloads with a matching header.
    for (size_t length = ArchiveFormat::HEADER_SIZE; length < good.size(); ++length)
        EXPECT_FALSE(ArchiveReader::Read(Sealed(Bytes(good.begin(), good.begin() + length))).Ok()) << length;
    // One spare byte, counted in the header and covered by the checksum, must still be refused.
    Bytes longer = good;
    longer.push_back(0);
    EXPECT_FALSE(ArchiveReader::Read(Sealed(longer)).Ok());
}

// A header followed by a hand-made payload.
Bytes Forged(const Bytes& payload) {
    Bytes bytes(ArchiveFormat::HEADER_SIZE, 0);
    std::copy(ArchiveFormat::MAGIC.begin(), ArchiveFormat::MAGIC.end(), bytes.begin());
    bytes[ArchiveFormat::VERSION_OFFSET] = ArchiveFormat::VERSION;
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    return Sealed(bytes);
}

struct ForgedCase {
    const char* what;
    Bytes payload;
    // Part of the expected error text, so that a case cannot pass by failing for some other
    // reason.
    const char* message;
};

void PrintTo(const ForgedCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "what", c.what, "payload", c.payload, "message", c.message);
}

class ArchiveForgedTest : public ::testing::TestWithParam<ForgedCase> {};

TEST_P(ArchiveForgedTest, HugeCountsAndBadReferencesAreRejectedWithoutAllocatingThem) {
    const Result<ArchiveDocument> read = ArchiveReader::Read(Forged(GetParam().payload));
    ASSERT_FALSE(read.Ok());
    EXPECT_NE(read.Error().find(GetParam().message), std::string::npos) << read.Error();
}

// 0xFF 0xFF 0xFF 0xFF 0x0F is the largest five-byte varint, 2^32 - 1.
#define HUGE 0xFF, 0xFF, 0xFF, 0xFF, 0x0F

// Payload order: name count, then length and text of each name; object count, then for each object
// the index of its type name, its member count and its members as name index, kind and value; last
// the root id. So {1, 1, 'T', 1, 0, 1, 0, 8, 2, 1} is one name T and one object with one member, a
// reference (kind 8) to object 2, which does not exist. A fifth varint byte starts at bit 28, so
// 0x1F there reaches bit 32 and no longer fits.
INSTANTIATE_TEST_SUITE_P(
    Payloads, ArchiveForgedTest,
    ::testing::Values(
        ForgedCase{"empty payload", {}, "truncated"}, ForgedCase{"name count", {HUGE}, "truncated"},
        ForgedCase{"name length", {1, HUGE}, "truncated"},
        ForgedCase{"object count", {1, 1, 'T', HUGE}, "truncated"},
        ForgedCase{"member count", {1, 1, 'T', 1, 0, HUGE}, "truncated"},
        ForgedCase{"string length", {1, 1, 'T', 1, 0, 1, 0, 6, HUGE}, "truncated"},
        ForgedCase{"bytes length", {1, 1, 'T', 1, 0, 1, 0, 7, HUGE}, "truncated"},
        ForgedCase{"ref array count", {1, 1, 'T', 1, 0, 1, 0, 9, HUGE}, "truncated"},
        ForgedCase{"overlong varint", {0x80, 0x80, 0x80, 0x80, 0x80, 0x01}, "out of range"},
        ForgedCase{"varint above 32 bits", {0xFF, 0xFF, 0xFF, 0xFF, 0x1F}, "out of range"},
        ForgedCase{"name index", {1, 1, 'T', 1, 5, 0, 1}, "name"},
        ForgedCase{"value kind", {1, 1, 'T', 1, 0, 1, 0, 42, 1}, "kind 42"},
        ForgedCase{"bool value", {1, 1, 'T', 1, 0, 1, 0, 1, 2, 1}, "bool"},
        ForgedCase{"ref beyond objects", {1, 1, 'T', 1, 0, 1, 0, 8, 2, 1}, "object 2 of 1"},
        ForgedCase{"ref array beyond objects", {1, 1, 'T', 1, 0, 1, 0, 9, 2, 1, 3, 1}, "object 3 of 1"},
        ForgedCase{"root zero", {1, 1, 'T', 1, 0, 0, 0}, "root"},
        ForgedCase{"root beyond objects", {1, 1, 'T', 1, 0, 0, 2}, "root"},
        ForgedCase{"no objects", {0, 0, 1}, "root"},
        ForgedCase{"bytes after the root", {1, 1, 'T', 1, 0, 0, 1, 0}, "after its end"}),
    [](const auto& info) {
        // Test names may hold letters, digits and underscores only, so "name count" becomes
        // name_count. Two cases must not end up with the same name.
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

#undef HUGE

TEST(ArchiveForgedTest, TheForgedBaselineItselfReads) {
    // Proves that the forged header is accepted, so the cases above fail for their payload alone.
    // Name index 0 serves as type and as member name; kind 2 is an int32, here 7 stored low byte
    // first, and the final 1 is the root.
    const ArchiveDocument doc = ReadOk(Forged({1, 1, 'T', 1, 0, 1, 0, 2, 7, 0, 0, 0, 1}));
    EXPECT_EQ(doc.Root().TypeName(), "T");
    EXPECT_EQ(doc.Root().GetInt32("T"), 7);
}

TEST(ArchiveHeaderTest, ForeignAndFutureFilesAreNamedAsSuch) {
    Bytes good = SaveLikeArchive();
    Bytes foreign = good;
    foreign[0] = 'X';
    EXPECT_EQ(ArchiveReader::Read(foreign).Error(), "not an archive");
    EXPECT_EQ(ArchiveReader::Read(std::string_view("{\"value\":4}")).Error(), "not an archive");
    Bytes future = good;
    // Must stay a version the reader does not know; the error has to name it rather than call the
    // file damaged.
    future[ArchiveFormat::VERSION_OFFSET] = 2;
    EXPECT_NE(ArchiveReader::Read(future).Error().find("version 2"), std::string::npos);
    Bytes damaged = good;
    damaged.back() ^= 0x10;
    EXPECT_NE(ArchiveReader::Read(damaged).Error().find("checksum"), std::string::npos);
}

// The checksum one bit at a time, to hold the table-driven one against.
std::uint32_t BitwiseCrc32(std::span<const std::uint8_t> bytes) {
    // Starting from all ones and inverting at the end makes empty input give 0.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::uint8_t b : bytes) {
        crc ^= b;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1u) != 0 ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    return crc ^ 0xFFFFFFFFu;
}

TEST(Crc32Test, AgreesWithTheBitwiseDefinitionAtEveryLengthAndOffset) {
    Bytes data(64);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<std::uint8_t>(i * 37 + 11);
    // Eight offsets try the starting positions within an eight-byte word, and the lengths run from
    // nothing to the end of the data.
    for (size_t offset = 0; offset < 8; ++offset)
        for (size_t length = 0; offset + length <= data.size(); ++length) {
            const auto slice = std::span<const std::uint8_t>(data).subspan(offset, length);
            ASSERT_EQ(Crc32::Compute(slice), BitwiseCrc32(slice)) << offset << " " << length;
        }
}

TEST(Crc32Test, MatchesTheStandardCheckValue) {
    const std::string check = "123456789";
    // A published value, independent of BitwiseCrc32, which might share a mistake with the code
    // under test.
    EXPECT_EQ(Crc32::Compute(std::span(reinterpret_cast<const std::uint8_t*>(check.data()), check.size())),
              0xCBF43926u);
    EXPECT_EQ(Crc32::Compute({}), 0u);
}

} // namespace
} // namespace Engine
