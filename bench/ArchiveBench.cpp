/*
 * Times saving and loading of an archive held in memory. JsonTexts makes the payloads, WriteSave
 * turns them into the bytes of one save, and the benchmarks time the writing, the reading, or both
 * in a row. Only the last one checks what was read back.
 */
#include "engine/storage/ArchiveReader.h"
#include "engine/storage/ArchiveWriter.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

constexpr int RECORDS = 100;

// About 100 bytes of save-object JSON per record.
std::vector<std::string> JsonTexts() {
    std::vector<std::string> texts;
    for (int i = 0; i < RECORDS; ++i)
        texts.push_back(R"({"isUnlocked":true,"rewardedVideoWatchedAmount":)" + std::to_string(i) +
                        R"(,"uniqueId":"boat_skin_)" + std::to_string(i) + R"(","amount":250,"value":0.1})");
    return texts;
}

// A save record: the slots, referred to from both the array and the list.
std::vector<std::uint8_t> WriteSave(const std::vector<std::string>& texts) {
    Engine::ArchiveWriter w;
    std::vector<Engine::ArchiveId> slots;
    slots.reserve(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        slots.push_back(w.BeginObject("SavedDataContainer"));
        // The cast keeps the low 32 bits of the product, so slot 0 gets 0 and slot 1 gets
        // -1640531535; the odd multiplier keeps the hashes distinct.
        w.WriteInt32("hash", static_cast<std::int32_t>(i * 2654435761u));
        w.WriteString("json", texts[i]);
        w.WriteBool("Restored", true);
        w.EndObject();
    }
    // The root comes after the slots because its arrays need their ids.
    const Engine::ArchiveId root = w.BeginObject("GlobalSave");
    w.WriteRefArray("saveObjects", slots);
    w.WriteRefArray("saveObjectsList", slots);
    w.WriteFloat("gameTime", 0.0f);
    w.WriteInt64("lastExitTime", 638400000000000000LL);
    w.WriteFloat("lastFlushTime", 0.0f);
    w.WriteFloat("Time", 0.0f);
    w.EndObject();
    return w.Finish(root);
}

void BM_ArchiveWrite(benchmark::State& state) {
    const std::vector<std::string> texts = JsonTexts();
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteSave(texts));
    // This extra save, made after the timed loop, only gives the size in bytes.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * WriteSave(texts).size()));
}
BENCHMARK(BM_ArchiveWrite);

void BM_ArchiveRead(benchmark::State& state) {
    // Written once before the loop, so only reading is timed.
    const std::vector<std::uint8_t> bytes = WriteSave(JsonTexts());
    for (auto _ : state) {
        auto document = Engine::ArchiveReader::Read(bytes);
        benchmark::DoNotOptimize(document.Ok());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ArchiveRead);

void BM_ArchiveWriteThenRead(benchmark::State& state) {
    const std::vector<std::string> texts = JsonTexts();
    for (auto _ : state) {
        auto document = Engine::ArchiveReader::Read(WriteSave(texts));
        // Expects 101 objects, the 100 slots and the root: a slot counts once though both arrays
        // refer to it.
        if (!document.Ok() || document.Value().ObjectCount() != RECORDS + 1)
            state.SkipWithError("archive did not read back");
        benchmark::DoNotOptimize(document.Ok());
    }
}
BENCHMARK(BM_ArchiveWriteThenRead);

} // namespace
