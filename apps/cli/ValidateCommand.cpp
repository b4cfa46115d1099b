/*
 * Checks a levels folder and prints what was found. RunValidate settles which folder,
 * LevelsValidator::Check turns it into one ValidationReport, and PrintJson or PrintText shows that
 * report without changing it. Bad arguments, a levels folder that is not found and a failed Check
 * end with BAD_INPUT and a line on err, before anything goes to out.
 */
#include "apps/cli/ValidateCommand.h"

#include "apps/cli/CliArguments.h"
#include "apps/cli/CliContext.h"
#include "apps/cli/ExitStatus.h"
#include "apps/cli/LevelCatalog.h"
#include "apps/cli/LevelsValidator.h"
#include "apps/cli/TextTable.h"

#include <nlohmann/json.hpp>

namespace {
using Severity = ValidationProblem::Severity;

const char* SeverityName(Severity severity) {
    return severity == Severity::Error ? "error" : "warning";
}

void PrintJson(const ValidationReport& report, std::ostream& out) {
    nlohmann::ordered_json document;
    document["folder"] = report.folder.string();
    document["errors"] = report.Count(Severity::Error);
    document["warnings"] = report.Count(Severity::Warning);
    // Both lists are created as arrays so that they print as [] rather than null when there is
    // nothing to put in them.
    nlohmann::ordered_json files = nlohmann::ordered_json::array();
    for (const ValidationReport::File& file : report.files)
        files.push_back({{"file", file.name}, {"kind", file.kind}, {"ok", file.ok}});
    document["files"] = std::move(files);
    nlohmann::ordered_json problems = nlohmann::ordered_json::array();
    for (const ValidationProblem& p : report.problems)
        problems.push_back({{"severity", SeverityName(p.severity)},
                            {"file", p.file},
                            {"field", p.field},
                            {"message", p.message}});
    document["problems"] = std::move(problems);
    out << document.dump(2) << "\n";
}

void PrintText(const ValidationReport& report, std::ostream& out) {
    out << "levels folder " << report.folder.string() << "\n\n";
    TextTable table({"file", "kind", "result"});
    for (const ValidationReport::File& file : report.files) {
        size_t errors = 0;
        size_t warnings = 0;
        // Problems are matched to files by name. One whose file is not among report.files appears
        // in no row, but still in the list below and in the totals.
        for (const ValidationProblem& p : report.problems)
            if (p.file == file.name)
                (p.severity == Severity::Error ? errors : warnings)++;
        // Only errors take away the "ok": 0 errors and 2 warnings give "ok, 2 warnings", 1 error
        // and 1 warning give "1 error, 1 warning".
        std::string result =
            errors > 0 ? std::to_string(errors) + (errors == 1 ? " error" : " errors") : "ok";
        if (warnings > 0)
            result += ", " + std::to_string(warnings) + (warnings == 1 ? " warning" : " warnings");
        table.AddRow({file.name, file.kind, result});
    }
    table.Print(out);
    if (!report.problems.empty())
        out << "\n";
    for (const ValidationProblem& p : report.problems)
        out << SeverityName(p.severity) << ": " << p.file << ": " << p.field << ": " << p.message << "\n";
    // Counted over the whole report, not added up from the table's rows.
    const size_t errors = report.Count(Severity::Error);
    out << "\n"
        << report.files.size() << " files checked: " << errors << (errors == 1 ? " error, " : " errors, ")
        << report.Count(Severity::Warning)
        << (report.Count(Severity::Warning) == 1 ? " warning" : " warnings") << "\n";
}
} // namespace

int RunValidate(CliContext& context) {
    const Engine::Result<CliArguments> args = CliArguments::Parse(context.args, {}, {"--json"}, 0, 1);
    if (!args) {
        context.err << "tidewatch-cli validate: " << args.Error() << "\n";
        return ExitStatus::BAD_INPUT;
    }
    // A folder named on the command line is used as given; only without one is the levels folder
    // looked up from contentDir, so a failed lookup cannot stop a check of a named folder.
    std::filesystem::path folder;
    if (!args.Value().Positional().empty()) {
        folder = args.Value().Positional()[0];
    } else {
        const Engine::Result<std::filesystem::path> found = LevelCatalog::LevelsFolder(context.contentDir);
        if (!found) {
            context.err << "tidewatch-cli validate: " << found.Error() << "\n";
            return ExitStatus::BAD_INPUT;
        }
        folder = found.Value();
    }
    const Engine::Result<ValidationReport> report = LevelsValidator::Check(folder);
    if (!report) {
        context.err << "tidewatch-cli validate: " << report.Error() << "\n";
        return ExitStatus::BAD_INPUT;
    }
    if (args.Value().Has("--json"))
        PrintJson(report.Value(), context.out);
    else
        PrintText(report.Value(), context.out);
    // Warnings alone leave the status at OK.
    return report.Value().Count(Severity::Error) > 0 ? ExitStatus::CHECK_FAILED : ExitStatus::OK;
}
