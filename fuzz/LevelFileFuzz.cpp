// Level documents: bad input fails with a message naming the document; a level that reads is written
// back to text that reads to the same level, and writing that level again gives the same text.
#include "fuzz/FuzzSupport.h"
#include "game/levels/LevelFile.h"

#include <cstddef>
#include <cstdint>

using Velora::Tidewatch::Level;
using Velora::Tidewatch::LevelFile;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Engine::Result<Level> level = LevelFile::Parse(FuzzSupport::Text(data, size), "fuzz.json");
    if (!level) {
        FuzzSupport::Check(level.Error().find("fuzz.json") != std::string::npos,
                           "a refusal names the document: " + level.Error());
        return 0;
    }
    const std::string written = LevelFile::ToText(level.Value());
    const Engine::Result<Level> again = LevelFile::Parse(written, "written.json");
    FuzzSupport::Check(again.Ok(), "a written level reads back: " + again.Error() + "\n" + written);
    FuzzSupport::Check(again.Value() == level.Value(), "a written level reads back unchanged:\n" + written);
    FuzzSupport::Check(LevelFile::ToText(again.Value()) == written, "writing a level twice gives one text");
    return 0;
}
