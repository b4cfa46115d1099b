#pragma once

#include "engine/runtime/Log.h"
#include "engine/storage/ArchiveReader.h"
#include "engine/storage/ArchiveWriter.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataDirectory.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TemporaryFolder.h"
#include "velora/save/GlobalSave.h"
#include "velora/save/NameHash.h"

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace TestSupport {

/// One slot of a hand-made save file: a unique name and its JSON text.
struct Slot {
    std::string name;
    std::string json;
};

/// An archive shaped like a save file, with the given slots and root type.
inline std::vector<uint8_t> SaveArchive(const std::vector<Slot>& slots,
                                        std::string_view rootType = "GlobalSave") {
    Engine::ArchiveWriter writer;
    std::vector<Engine::ArchiveId> ids;
    for (const Slot& slot : slots) {
        ids.push_back(writer.BeginObject("SavedDataContainer"));
        writer.WriteInt32("hash", Velora::NameHash::Of(slot.name));
        writer.WriteString("json", slot.json);
        writer.WriteBool("Restored", true);
        writer.EndObject();
    }
    const Engine::ArchiveId root = writer.BeginObject(rootType);
    writer.WriteRefArray("saveObjects", ids);
    writer.WriteRefArray("saveObjectsList", ids);
    writer.WriteFloat("gameTime", 0.0f);
    writer.WriteInt64("lastExitTime", 0);
    writer.EndObject();
    return writer.Finish(root);
}

/// A headless runtime whose persistent data directory is a fresh temporary directory; Restart ends the
/// runtime (which lets queued writes finish) and starts a new one on the same directory.
class SaveFixture : public ::testing::Test {
protected:
    SaveFixture() {
        Engine::DataDirectory::SetOverride(temp.Path());
        runtime.emplace();
    }
    ~SaveFixture() override {
        runtime.reset();
        Engine::AtomicFile::InjectFault(Engine::AtomicFile::Step::None);
        Engine::DataDirectory::ClearOverride();
    }

    void Restart() {
        runtime.reset();
        runtime.emplace();
    }

    std::filesystem::path SaveFile() const { return temp / "save"; }

    /// The save file as the controller would load it; fails the test when it cannot be read.
    Velora::GlobalSave ReadSaveFile() const {
        Engine::Result<std::string> bytes = Engine::AtomicFile::ReadFile(SaveFile());
        if (!bytes) {
            ADD_FAILURE() << bytes.Error();
            return {};
        }
        Engine::Result<Engine::ArchiveDocument> document = Engine::ArchiveReader::Read(bytes.Value());
        if (!document) {
            ADD_FAILURE() << document.Error();
            return {};
        }
        Engine::Result<Velora::GlobalSave> save = Velora::GlobalSave::ReadFrom(document.Value());
        if (!save) {
            ADD_FAILURE() << save.Error();
            return {};
        }
        return std::move(save).Value();
    }

    /// The stored JSON text of a unique name in a record, or none.
    static std::optional<std::string> JsonOf(const Velora::GlobalSave& save, std::string_view name) {
        const int32_t hash = Velora::NameHash::Of(name);
        for (const auto& container : save.SaveObjects())
            if (container->Hash() == hash)
                return container->Json();
        return std::nullopt;
    }

    void WriteSaveFile(const std::vector<uint8_t>& bytes) const {
        ASSERT_TRUE(Engine::AtomicFile::WriteFile(SaveFile(), bytes).Ok());
    }

    /// Identifies the file now at the save path: a replacement makes a new file, a skipped write does not.
    ino_t SaveFileIdentity() const {
        struct stat info {};
        return ::stat(SaveFile().c_str(), &info) == 0 ? info.st_ino : 0;
    }

    Engine::LogCapture logs;
    TestSupport::TemporaryFolder temp;
    std::optional<TestSupport::HeadlessWorld> runtime;
};

} // namespace TestSupport
