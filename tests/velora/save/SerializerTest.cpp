/*
 * Checks the static Serializer against a temporary data directory: how names turn into paths, and
 * how a GlobalSave is written, read back and deleted. The fixture supplies the directory as temp
 * and the captured messages as logs, so a test can look at both what reached the disk and what was
 * reported.
 */
#include "tests/velora/save/SaveFixture.h"

#include "velora/save/Serializer.h"
#include "velora/save/SimpleIntSave.h"

namespace {

using TestSupport::SaveFixture;
using Velora::GlobalSave;
using Velora::Serializer;
using SaveType = Velora::Serializer::SerializeType;

class SerializerTest : public SaveFixture {
protected:
    // The SaveFixture base is built before this runs, and the test body comes after it, so the
    // tests start with an initialised Serializer.
    SerializerTest() { Serializer::Initialise(); }
};

TEST_F(SerializerTest, FileNamesAreRelativeToTheDataDirectory) {
    EXPECT_EQ(Serializer::PersistentDataPath(), temp.Path().string() + "/");
    EXPECT_EQ(Serializer::PathAtPDP("save"), temp / "save");
    EXPECT_FALSE(Serializer::FileExistsAtPath(temp / "save"));
}

TEST_F(SerializerTest, AMissingFileGivesANewRecordWithAWarningOnlyWhenAsked) {
    const GlobalSave quiet = Serializer::DeserializeFromPDP<GlobalSave>("save", SaveType::Binary, false);
    EXPECT_TRUE(quiet.SaveObjects().empty());
    EXPECT_TRUE(logs.Entries().empty());

    const GlobalSave told = Serializer::DeserializeFromPDP<GlobalSave>("save", SaveType::Binary, true);
    EXPECT_TRUE(told.SaveObjects().empty());
    EXPECT_EQ(logs.Count("File at path : \"" + (temp / "save").string() + "\" does not exist.",
                         Engine::LogLevel::Warning),
              1u);
    // Reading a missing file must not create it.
    EXPECT_TRUE(temp.Listing().empty());
}

TEST_F(SerializerTest, ARecordRoundTripsAndDeletes) {
    GlobalSave save;
    save.Init(0.0f);
    save.GetSaveObject<Velora::SimpleIntSave>("Level Number")->SetValue(4);
    save.Flush();
    ASSERT_TRUE(Serializer::SerializeToPDP(save, "preset", SaveType::Binary));

    const GlobalSave read = Serializer::DeserializeFromPDP<GlobalSave>("preset", SaveType::Binary, true);
    // The assertion ends the test here on a wrong size, before the indexing below could run past
    // the list.
    ASSERT_EQ(read.SaveObjects().size(), 1u);
    EXPECT_EQ(read.SaveObjects()[0]->Json(), R"({"value":4})");
    EXPECT_FALSE(read.SaveObjects()[0]->Restored());

    Serializer::DeleteFileAtPDP("preset");
    EXPECT_FALSE(Serializer::FileExistsAtPath(temp / "preset"));
    // The file is already gone, and deleting it again must stay silent.
    Serializer::DeleteFileAtPDP("preset");
    EXPECT_TRUE(logs.Entries().empty());
}

TEST_F(SerializerTest, OnlyTheBinaryTypeIsSupported) {
    GlobalSave save;
    for (SaveType type : {SaveType::Xml, SaveType::Json}) {
        EXPECT_FALSE(Serializer::SerializeToPDP(save, "save", type));
        (void)Serializer::DeserializeFromPDP<GlobalSave>("save", type, true);
    }
    // Two types, each with one refused write and one refused read, give four errors.
    EXPECT_EQ(logs.Count("only the binary type is supported", Engine::LogLevel::Error), 4u);
    EXPECT_TRUE(temp.Listing().empty());
}

} // namespace
