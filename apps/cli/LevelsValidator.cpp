/*
 * Builds a report on a levels folder from what the game's readers refuse and from cross-checks
 * between the files. Check lists the JSON files, then runs three passes of one Checker over them.
 * Database has to come first, because it fills the play order that Levels compares each file with.
 * Every pass opens an entry with Begin before it adds problems, since Add, Error and Warning work
 * on the newest entry.
 */
#include "apps/cli/LevelsValidator.h"

#include "apps/cli/LevelCatalog.h"
#include "content/templates/GameTemplates.h"
#include "engine/runtime/Log.h"
#include "game/levels/LevelFile.h"
#include "game/levels/LevelStrokeFile.h"
#include "game/levels/LevelsDatabaseFile.h"

#include <algorithm>
#include <set>
#include <system_error>

namespace {
using Severity = ValidationProblem::Severity;
namespace fs = std::filesystem;

// The readers' messages are "[Levels]: SOURCE: FIELD: PROBLEM"; the report keeps the parts apart.
ValidationProblem FromMessage(Severity severity, const std::string& file, const fs::path& source,
                              std::string message) {
    // Source must be the same path the reader was given, or the prefix does not match and stays in
    // the text. For source a/b.json, "[Levels]: a/b.json: size: too big" becomes field "size" and
    // problem "too big".
    const std::string prefix = "[Levels]: " + source.string() + ": ";
    if (message.rfind(prefix, 0) == 0)
        message.erase(0, prefix.size());
    // Only the first ": " splits, so later ones stay in the problem text. A message with none is
    // about the file as a whole and goes under "(document)".
    const size_t colon = message.find(": ");
    if (colon == std::string::npos)
        return {severity, file, "(document)", message};
    return {severity, file, message.substr(0, colon), message.substr(colon + 2)};
}

// The JSON files directly in a folder, by name; none when the folder is missing.
std::vector<std::string> JsonFiles(const fs::path& folder, std::error_code& error) {
    // The error_code forms report a failure through error instead of throwing. A failure partway
    // still returns the names found so far, so the caller has to look at error before using them.
    std::vector<std::string> names;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->path().extension() == ".json" && it->is_regular_file(error))
            names.push_back(it->path().filename().string());
    // Directory iteration has no set order; sorting keeps the report the same from run to run.
    std::sort(names.begin(), names.end());
    return names;
}

// Both separators are refused on every platform, so "sub/a.json" and "sub\a.json" fail alike, and
// an entry cannot lead out of the levels folder.
bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

// Holds the caller's report by reference, so the report must outlive it, and report.folder must be
// set before a pass runs because the passes build their paths from it.
class Checker {
public:
    Checker(ValidationReport& report, std::vector<std::string> levelFiles)
        : report(report), levelFiles(std::move(levelFiles)) {}

    void Database() {
        const fs::path path = report.folder / LevelCatalog::DATABASE_FILE;
        Begin(LevelCatalog::DATABASE_FILE, "database");
        const Engine::Result<std::vector<std::string>> order =
            Velora::Tidewatch::LevelsDatabaseFile::ReadPlayOrder(path);
        // Without a play order the entry checks and Items have nothing to work on, so the pass
        // ends here and playOrder stays empty for Levels.
        if (!order) {
            Add(FromMessage(Severity::Error, LevelCatalog::DATABASE_FILE, path, order.Error()));
            return;
        }
        playOrder = order.Value();
        if (playOrder.empty())
            Error("levelsList", "lists no level: the game has nothing to play");
        for (size_t i = 0; i < playOrder.size(); ++i) {
            const std::string& name = playOrder[i];
            const std::string field = "levelsList[" + std::to_string(i) + "]";
            // The search stops before entry i, so it returns that position when the name is new.
            // For {a, b, a}, entry 2 finds index 0 and the warning says "first as levelsList[0]".
            // The chain below reports at most one problem per entry.
            const auto first =
                std::find(playOrder.begin(), playOrder.begin() + static_cast<std::ptrdiff_t>(i), name);
            if (!IsPlainFileName(name))
                Error(field, "'" + name + "' is not a file name in the levels folder");
            else if (std::find(levelFiles.begin(), levelFiles.end(), name) == levelFiles.end())
                Error(field, "no level file named '" + name + "' in the levels folder");
            else if (first != playOrder.begin() + static_cast<std::ptrdiff_t>(i))
                Warning(field, "'" + name + "' is listed again (first as levelsList[" +
                                   std::to_string(first - playOrder.begin()) + "])");
        }
        Items(path);
    }

    void Levels() {
        for (const std::string& name : levelFiles) {
            // The database lies in the same folder as the levels and would fail as one; Database
            // has already checked it.
            if (name == LevelCatalog::DATABASE_FILE)
                continue;
            Begin(name, "level");
            const fs::path path = report.folder / name;
            const Engine::Result<Velora::Tidewatch::Level> level = Velora::Tidewatch::LevelFile::Read(path);
            if (!level)
                Add(FromMessage(Severity::Error, name, path, level.Error()));
            else if (std::find(playOrder.begin(), playOrder.end(), name) == playOrder.end())
                Warning("(document)", "the database's levelsList does not list it: the game never plays it");
        }
    }

    void Proofs() {
        const fs::path folder = report.folder / LevelCatalog::SOLUTIONS_FOLDER;
        std::error_code error;
        // Proofs are optional: a levels folder without the solutions folder adds nothing to the
        // report.
        if (!fs::exists(folder, error))
            return;
        const std::vector<std::string> proofs = JsonFiles(folder, error);
        if (error) {
            // The folder itself becomes the entry here, since the problem belongs to no single
            // proof and Error needs an entry to write to.
            Begin(LevelCatalog::SOLUTIONS_FOLDER, "proof");
            Error("(document)", "cannot read the folder: " + error.message());
            return;
        }
        for (const std::string& name : proofs) {
            // A proof has the same file name as its level, so the folder in front keeps their two
            // entries apart.
            const std::string file = std::string(LevelCatalog::SOLUTIONS_FOLDER) + "/" + name;
            Begin(file, "proof");
            const Engine::Result<Velora::Tidewatch::LevelStroke> stroke =
                Velora::Tidewatch::LevelStrokeFile::Read(folder / name);
            if (!stroke) {
                Add(FromMessage(Severity::Error, file, folder / name, stroke.Error()));
                continue;
            }
            // The pairing goes by file name. The level named inside the proof is compared only
            // when that file exists, and a proof that names none is accepted.
            if (std::find(levelFiles.begin(), levelFiles.end(), name) == levelFiles.end())
                Warning("(document)", "no level file named '" + name + "' for it to prove");
            else if (!stroke.Value().level.empty() && stroke.Value().level != name)
                Warning("level", "names '" + stroke.Value().level + "', not the level file it is kept for");
        }
    }

private:
    // Through the game's own reader, with its templates: what it logs about the database is a problem too.
    void Items(const fs::path& path) {
        // The capture must exist before the reading starts, because the problems below are taken
        // from its entries.
        Engine::LogCapture capture(false);
        const Velora::Tidewatch::TemplateRegistry templates = Velora::Tidewatch::Content::GameTemplates();
        const Engine::Result<Velora::Tidewatch::LevelsDatabase> database =
            Velora::Tidewatch::LevelsDatabaseFile::Read(path, &templates);
        const std::string ownLines = "[Levels]: " + path.string() + ": ";
        // Log lines of any level but Plain count as errors, warnings included. Lines about other
        // paths are left out, so a level's problem is not reported under the database as well.
        for (const Engine::LogEntry& entry : capture.Entries())
            if (entry.level != Engine::LogLevel::Plain && entry.text.rfind(ownLines, 0) == 0)
                Add(FromMessage(Severity::Error, LevelCatalog::DATABASE_FILE, path, entry.text));
        // Without a readable level the reader fails; the levels' own problems are reported with them.
        if (!database)
            return;
        const auto& items = database.Value().Items();
        // Starts from the known kinds rather than the entries, which is how a kind with no entry
        // at all is noticed.
        for (const Velora::Item kind : Velora::ALL_ITEMS) {
            const auto count =
                std::count_if(items.begin(), items.end(), [kind](const auto& e) { return e.Item() == kind; });
            if (count == 0)
                Error("items", "no entry for " + std::string(Velora::ItemName(kind)));
            else if (count > 1)
                Error("items", std::to_string(count) + " entries for " + std::string(Velora::ItemName(kind)) +
                                   ": the game makes one pool per entry");
        }
        // Goes by entry, not by kind, so the field can give the index and each of several entries
        // for one kind is checked by itself.
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].Template().name.empty())
                Error("items[" + std::to_string(i) + "].template",
                      "no template for " + std::string(Velora::ItemName(items[i].Item())));
    }

    void Begin(const std::string& name, const std::string& kind) {
        report.files.push_back({name, kind, true});
    }
    // An error marks the newest file as failed and nothing sets it back; a warning leaves ok as it
    // was.
    void Add(ValidationProblem problem) {
        if (problem.severity == Severity::Error)
            report.files.back().ok = false;
        report.problems.push_back(std::move(problem));
    }
    void Error(const std::string& field, const std::string& message) {
        Add({Severity::Error, report.files.back().name, field, message});
    }
    void Warning(const std::string& field, const std::string& message) {
        Add({Severity::Warning, report.files.back().name, field, message});
    }

    ValidationReport& report;
    std::vector<std::string> levelFiles;
    std::vector<std::string> playOrder;
};
} // namespace

Engine::Result<ValidationReport> LevelsValidator::Check(const fs::path& levelsFolder) {
    using Checked = Engine::Result<ValidationReport>;
    std::error_code error;
    // When the path exists but is not a folder, error stays clear, so the message needs its own
    // words for that case.
    if (!fs::is_directory(levelsFolder, error))
        return Checked::Failure("cannot read the levels folder \"" + levelsFolder.string() +
                                "\": " + (error ? error.message() : std::string("not a folder")));
    std::vector<std::string> files = JsonFiles(levelsFolder, error);
    if (error)
        return Checked::Failure("cannot read the levels folder \"" + levelsFolder.string() +
                                "\": " + error.message());
    ValidationReport report;
    report.folder = levelsFolder;
    Checker checker(report, std::move(files));
    // These three calls must keep their order: run before Database, Levels would see an empty play
    // order and warn about every level it could read.
    checker.Database();
    checker.Levels();
    checker.Proofs();
    return Checked::Success(std::move(report));
}
