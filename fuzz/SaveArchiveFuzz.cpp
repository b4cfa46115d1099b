// The save file: archive bytes (their header's size and checksum set to match, so that changes reach the
// reader rather than the checksum test) become a save record, whose slots are restored as save objects
// the way a game does on start. The record written back reads to the same slots, play time and exit
// time, and restoring and writing it again changes no slot.
#include "engine/storage/ArchiveDocument.h"
#include "engine/storage/ArchiveFormat.h"
#include "engine/storage/ArchiveReader.h"
#include "engine/storage/ArchiveWriter.h"
#include "engine/storage/Crc32.h"
#include "fuzz/FuzzSupport.h"
#include "velora/save/GlobalSave.h"
#include "velora/save/SimpleBoolSave.h"
#include "velora/save/SimpleFloatSave.h"
#include "velora/save/SimpleIntSave.h"
#include "velora/save/SimpleLongSave.h"
#include "velora/save/SimpleStringSave.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace {
using Engine::ArchiveFormat;
using Velora::GlobalSave;

// Stores the value least significant byte first: 0x01020304 becomes the bytes 04 03 02 01. There
// is no bounds check, so the caller makes sure that four bytes exist at the offset.
void PutU32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Each slot becomes one of the ready-made save objects, picked by its hash.
void RestoreEverySlot(GlobalSave& save) {
    const GlobalSave::Containers slots = save.SaveObjectsList();
    for (const auto& slot : slots) {
        const std::int32_t hash = slot->Hash();
        // The cast keeps the remainder within 0 to 4 for a negative hash: -1 becomes 4294967295,
        // which gives 0 and a bool, while a signed remainder would be -1 and fall to the default.
        // The choice depends on the hash alone, so both rounds of a run restore a slot as the same
        // type.
        switch (static_cast<std::uint32_t>(hash) % 5) {
        case 0:
            (void)save.GetSaveObject<Velora::SimpleBoolSave>(hash);
            break;
        case 1:
            (void)save.GetSaveObject<Velora::SimpleIntSave>(hash);
            break;
        case 2:
            (void)save.GetSaveObject<Velora::SimpleLongSave>(hash);
            break;
        case 3:
            (void)save.GetSaveObject<Velora::SimpleFloatSave>(hash);
            break;
        default:
            (void)save.GetSaveObject<Velora::SimpleStringSave>(hash);
            break;
        }
    }
}

// WriteTo has to run before Finish: it fills the writer and returns the id of the root that Finish
// takes.
std::vector<std::uint8_t> Written(const GlobalSave& save) {
    Engine::ArchiveWriter writer;
    const Engine::ArchiveId root = save.WriteTo(writer);
    return writer.Finish(root);
}

// Both steps must succeed here, because the bytes come from the program's own writer; for the raw
// input a refusal simply ends the run.
GlobalSave ReadBack(const std::vector<std::uint8_t>& bytes) {
    Engine::Result<Engine::ArchiveDocument> document = Engine::ArchiveReader::Read(std::span(bytes));
    FuzzSupport::Check(document.Ok(), "a written save reads back: " + document.Error());
    Engine::Result<GlobalSave> save = GlobalSave::ReadFrom(document.Value());
    FuzzSupport::Check(save.Ok(), "a written save holds a save record: " + save.Error());
    return std::move(save).Value();
}

// Slots are compared by position, so the same slots in another order count as a difference. The
// sizes come first because the loop indexes both lists by the count of the first.
void CheckSameSlots(const GlobalSave& a, const GlobalSave& b, std::string_view what) {
    FuzzSupport::Check(a.SaveObjects().size() == b.SaveObjects().size(), what);
    for (std::size_t i = 0; i < a.SaveObjects().size(); ++i)
        FuzzSupport::Check(a.SaveObjects()[i]->Hash() == b.SaveObjects()[i]->Hash() &&
                               a.SaveObjects()[i]->Json() == b.SaveObjects()[i]->Json(),
                           what);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> bytes(data, data + size);
    // An input shorter than the header goes to the reader unpatched.
    if (bytes.size() >= ArchiveFormat::HEADER_SIZE) {
        // A view into the same buffer, starting after the header, so writing the two header fields
        // does not change the bytes the checksum covers.
        const std::span<const std::uint8_t> payload = std::span(bytes).subspan(ArchiveFormat::HEADER_SIZE);
        PutU32(bytes, ArchiveFormat::PAYLOAD_SIZE_OFFSET, static_cast<std::uint32_t>(payload.size()));
        PutU32(bytes, ArchiveFormat::CHECKSUM_OFFSET, Engine::Crc32::Compute(payload));
    }
    Engine::Result<Engine::ArchiveDocument> document = Engine::ArchiveReader::Read(std::span(bytes));
    if (!document)
        return 0;
    Engine::Result<GlobalSave> read = GlobalSave::ReadFrom(document.Value());
    if (!read)
        return 0;

    GlobalSave save = std::move(read).Value();
    save.Init(1.0f);
    RestoreEverySlot(save);
    save.Flush();
    GlobalSave back = ReadBack(Written(save));
    CheckSameSlots(save, back, "a written save reads back to the same slots");
    // Comparing bits lets a NaN play time equal itself, which == would deny, and tells 0.0 from
    // -0.0, which == would not.
    FuzzSupport::Check(std::bit_cast<std::uint32_t>(back.GameTime()) ==
                           std::bit_cast<std::uint32_t>(save.GameTime()),
                       "a written save keeps its play time");
    FuzzSupport::Check(back.LastExitTime() == save.LastExitTime(), "a written save keeps its exit time");

    // The second round repeats the first one's steps in the same order, so a difference in the
    // slots comes from reading and restoring, not from another sequence.
    back.Init(1.0f);
    RestoreEverySlot(back);
    back.Flush();
    CheckSameSlots(save, ReadBack(Written(back)), "restoring a written save changes no slot");
    return 0;
}
