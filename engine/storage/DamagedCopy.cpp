/*
 * Renames a damaged file to the next numbered name in its own folder, then deletes the
 * lowest-numbered copies beyond the limit. The folder is scanned twice: first to find the highest
 * number in use, then, after the rename, to count the copies with the new one included.
 */
#include "engine/storage/DamagedCopy.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <string>
#include <system_error>

namespace Engine {

namespace {
// Names already taken are skipped; past this many in a row something else fills the folder.
constexpr int TAKEN_ATTEMPTS = 100;

// The copies of file now in its folder, by number; entries of other kinds (a folder) are not ours.
std::map<unsigned long, std::filesystem::path> Copies(const std::filesystem::path& file,
                                                      const std::string& stem, unsigned long& highest) {
    std::map<unsigned long, std::filesystem::path> copies;
    highest = 0;
    std::filesystem::path directory = file.parent_path();
    if (directory.empty())
        directory = ".";
    std::error_code error;
    for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= stem.size() || name.compare(0, stem.size(), stem) != 0)
            continue;
        const char* first = name.data() + stem.size();
        const char* last = name.data() + name.size();
        unsigned long number = 0;
        // The whole rest of the name must be a number that fits: "save.damaged.2" counts, while
        // "save.damaged.2x" is skipped.
        const auto parsed = std::from_chars(first, last, number);
        if (parsed.ec != std::errc() || parsed.ptr != last)
            continue;
        // Raised before the folder check, so a folder's number is passed over too although the
        // folder is never listed for removal.
        highest = std::max(highest, number);
        std::error_code statusError;
        if (!it->is_directory(statusError))
            copies.emplace(number, it->path());
    }
    return copies;
}
} // namespace

Result<std::filesystem::path> DamagedCopy::KeepAside(const std::filesystem::path& file,
                                                     std::string_view suffix) {
    const std::string stem = file.filename().string() + std::string(suffix) + ".";
    unsigned long highest = 0;
    (void)Copies(file, stem, highest);

    std::filesystem::path copy;
    std::error_code error;
    bool moved = false;
    for (int attempt = 0; !moved && attempt < TAKEN_ATTEMPTS; ++attempt) {
        copy = file;
        // Counts on from the highest number and leaves gaps unfilled, so that a higher number
        // means a newer copy, which the pruning below relies on.
        copy.replace_filename(stem + std::to_string(++highest));
        // rename would replace a file already there, and that copy is evidence too.
        if (std::filesystem::exists(std::filesystem::symlink_status(copy, error)))
            continue;
        std::filesystem::rename(file, copy, error);
        if (error)
            return Result<std::filesystem::path>::Failure(error.message());
        moved = true;
    }
    if (!moved)
        return Result<std::filesystem::path>::Failure("no free name for a copy beside it");

    std::map<unsigned long, std::filesystem::path> copies = Copies(file, stem, highest);
    // The map is sorted by number, so its first entry is the oldest: with copies 1 to 3 present,
    // the new one becomes 4 and 1 goes. A removal that fails doesn't fail the call, and its entry
    // is still erased, so the loop ends.
    while (copies.size() > KEPT) {
        std::filesystem::remove(copies.begin()->second, error);
        copies.erase(copies.begin());
    }
    return Result<std::filesystem::path>::Success(std::move(copy));
}

} // namespace Engine
