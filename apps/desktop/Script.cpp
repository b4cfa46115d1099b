/*
 * Reads a script from text, one instruction a line, and stops at the first error with a message
 * naming the line. Load checks and reads the file and passes its text to Parse, which splits each
 * line with Words, wraps the words in a LineParser and chooses by the first one, sending timed
 * actions to ParseTimed and expected results to ParseExpectation. These helpers return false with
 * error filled in. Words are views into the text, so it must outlive the parsing, while names kept
 * in the script are copied. After the last line Parse sorts the actions and settles the end time.
 */
#include "apps/desktop/Script.h"

#include "engine/storage/AtomicFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Far above any script a person writes; a larger file is refused rather than read into memory.
constexpr std::size_t MAX_SCRIPT_BYTES = std::size_t{4} << 20;

// The carriage return counts as a gap, so a file with Windows line ends reads the same. Runs of
// gaps yield no empty words.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r')
            ++j;
        if (j > i)
            words.push_back(line.substr(i, j - i));
        i = j;
    }
    return words;
}

// The whole word must be the number: "1.5x" fails because reading stops before its end, and out is
// then left untouched. "1e39" fails too, as it fits a double but not a float.
bool Number(std::string_view word, double& out) {
    double value = 0.0;
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, value);
    // Positions and speeds are kept as floats: a number beyond their range would become infinite.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(static_cast<float>(value)))
        return false;
    out = value;
    return true;
}

// Screenshot names become file names: plain letters, digits, dashes, underscores and dots, never a path.
bool IsPlainName(std::string_view name) {
    // A leading dot is refused, which rules out "." and ".." as well as hidden files.
    if (name.empty() || name.size() > 64 || name.front() == '.')
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_' || c == '.';
    });
}

// One line's words with its number, which Fail puts before each message. Index 0 is the
// instruction itself; Word does no bounds check, so callers look at Size first, while NumberAt
// reports a missing word.
class LineParser {
public:
    LineParser(std::vector<std::string_view> words, int line) : words(std::move(words)), line(line) {}

    std::string Fail(const std::string& what) const { return "line " + std::to_string(line) + ": " + what; }
    size_t Size() const { return words.size(); }
    std::string_view Word(size_t i) const { return words[i]; }

    // A number at word i, with a message naming it when it is not one.
    bool NumberAt(size_t i, const char* what, double& out, std::string& error) const {
        if (i >= words.size()) {
            error = Fail(std::string(what) + " is missing");
            return false;
        }
        if (!Number(words[i], out)) {
            error = Fail(std::string(what) + " is not a number: \"" + std::string(words[i]) + "\"");
            return false;
        }
        return true;
    }

    bool Time(size_t i, double& out, std::string& error) const {
        if (!NumberAt(i, "the time", out, error))
            return false;
        if (out < 0.0 || out > Script::LONGEST_RUN_SECONDS) {
            error = Fail("the time must lie between 0 and " +
                         std::to_string(static_cast<int>(Script::LONGEST_RUN_SECONDS)) + " seconds");
            return false;
        }
        return true;
    }

    // "screen X Y", "view U V" or "world X Z" from word i on, ending the line.
    bool Position(size_t i, ScriptPosition& out, std::string& error) const {
        // Exactly three words must remain, so surplus ones are refused too: "at 2 tap view 0.5
        // 0.5" has six and i is 3.
        if (i + 3 != words.size()) {
            error = Fail("a position is \"screen X Y\", \"view U V\" or \"world X Z\"");
            return false;
        }
        const std::string_view kind = words[i];
        if (kind == "screen")
            out.kind = ScriptPosition::Kind::Screen;
        else if (kind == "view")
            out.kind = ScriptPosition::Kind::View;
        else if (kind == "world")
            out.kind = ScriptPosition::Kind::World;
        else {
            error = Fail("unknown kind of position \"" + std::string(kind) + "\"");
            return false;
        }
        double x = 0.0;
        double y = 0.0;
        if (!NumberAt(i + 1, "the first coordinate", x, error) ||
            !NumberAt(i + 2, "the second coordinate", y, error))
            return false;
        if (out.kind == ScriptPosition::Kind::View && (x < 0.0 || x > 1.0 || y < 0.0 || y > 1.0)) {
            error = Fail("view positions are shares of the screen, from 0 to 1");
            return false;
        }
        out.value = {static_cast<float>(x), static_cast<float>(y)};
        return true;
    }

private:
    std::vector<std::string_view> words;
    int line;
};

// The time is checked before the word count, so a bare "at" is told that the time is missing and
// "at 2" that it needs an action.
bool ParseTimed(const LineParser& p, ScriptAction& action, std::string& error) {
    if (!p.Time(1, action.time, error))
        return false;
    if (p.Size() < 3) {
        error = p.Fail("\"at\" needs a time and what happens");
        return false;
    }
    const std::string_view what = p.Word(2);
    using Kind = ScriptAction::Kind;
    if (what == "down" || what == "move" || what == "up" || what == "tap") {
        action.kind = what == "down"   ? Kind::Down
                      : what == "move" ? Kind::Move
                      : what == "up"   ? Kind::Up
                                       : Kind::Tap;
        return p.Position(3, action.position, error);
    }
    if (what == "stroke") {
        action.kind = Kind::Stroke;
        double speed = 0.0;
        if (!p.NumberAt(3, "the stroke's speed", speed, error))
            return false;
        action.speed = static_cast<float>(speed);
        // The check is on the float, since a tiny speed such as 1e-60 is above 0 as a double but
        // becomes 0 when narrowed.
        if (!(action.speed > 0.0f)) {
            error = p.Fail("the stroke's speed must be above 0");
            return false;
        }
        // Four words come before the points and each point takes two, so two points make eight:
        // "at 1 stroke 2 0 0 3 4" runs from (0, 0) to (3, 4).
        if (p.Size() < 8 || (p.Size() - 4) % 2 != 0) {
            error = p.Fail("a stroke needs at least two world points, each an x and a z");
            return false;
        }
        for (size_t i = 4; i < p.Size(); i += 2) {
            double x = 0.0;
            double z = 0.0;
            if (!p.NumberAt(i, "a point's x", x, error) || !p.NumberAt(i + 1, "a point's z", z, error))
                return false;
            action.stroke.push_back({static_cast<float>(x), static_cast<float>(z)});
        }
        // Asked only now that time, speed and points are all set. The negated form also refuses a
        // result that is not a number, for which <= is false.
        if (!(action.EndTime() <= Script::LONGEST_RUN_SECONDS)) {
            error = p.Fail("the stroke would go on past " +
                           std::to_string(static_cast<int>(Script::LONGEST_RUN_SECONDS)) + " seconds");
            return false;
        }
        return true;
    }
    if (what == "key" || what == "shot") {
        action.kind = what == "key" ? Kind::Key : Kind::Shot;
        if (p.Size() != 4) {
            error = p.Fail(std::string("\"") + std::string(what) + "\" needs one name");
            return false;
        }
        action.name = std::string(p.Word(3));
        // A key's name is passed on unchecked here; only a screenshot's must suit a file name.
        if (action.kind == Kind::Shot && !IsPlainName(action.name)) {
            error = p.Fail("a screenshot name is letters, digits, \"-\", \"_\" and \".\", not \"" +
                           action.name + "\"");
            return false;
        }
        return true;
    }
    error = p.Fail("unknown action \"" + std::string(what) + "\"");
    return false;
}

// A plain "won" leaves the stars at their default, and "lost" takes nothing after it.
bool ParseExpectation(const LineParser& p, ScriptExpectation& out, std::string& error) {
    if (p.Size() == 2 && p.Word(1) == "lost") {
        out.won = false;
        return true;
    }
    if (p.Size() >= 2 && p.Size() <= 3 && p.Word(1) == "won") {
        out.won = true;
        if (p.Size() == 2)
            return true;
        double stars = 0.0;
        if (!p.NumberAt(2, "the stars", stars, error))
            return false;
        // Compared as a double before the cast, so 2.5 is refused instead of being cut to 2.
        if (stars != 1.0 && stars != 2.0 && stars != 3.0) {
            error = p.Fail("a won level has 1, 2 or 3 stars");
            return false;
        }
        out.stars = static_cast<int>(stars);
        return true;
    }
    error = p.Fail("expect \"won\", \"won STARS\" or \"lost\"");
    return false;
}

} // namespace

Engine::Result<Script> Script::Parse(std::string_view text) {
    Script script;
    std::optional<double> end;
    int number = 0;
    size_t start = 0;
    // With <= an empty text still makes one pass and a final newline one extra, both on an empty
    // line that is skipped. For "a", a newline and "b", start goes 0, 2, 4 and the loop ends past
    // the size of 3.
    while (start <= text.size()) {
        size_t stop = text.find('\n', start);
        if (stop == std::string_view::npos)
            stop = text.size();
        std::string_view line = text.substr(start, stop - start);
        start = stop + 1;
        // Blank and comment lines are counted too, so messages give the line an editor shows.
        ++number;
        if (const size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        std::vector<std::string_view> words = Words(line);
        if (words.empty())
            continue;
        // Taken before the words are moved away; it views the text itself, so it stays valid
        // afterwards.
        const std::string_view first = words.front();
        LineParser parser(std::move(words), number);
        std::string error;
        if (first == "at") {
            ScriptAction action;
            action.line = number;
            if (!ParseTimed(parser, action, error))
                return Engine::Result<Script>::Failure(error);
            script.actions.push_back(std::move(action));
        } else if (first == "expect") {
            ScriptExpectation expectation;
            expectation.line = number;
            if (!ParseExpectation(parser, expectation, error))
                return Engine::Result<Script>::Failure(error);
            script.expectations.push_back(expectation);
        } else if (first == "mark") {
            ScriptMark mark;
            mark.line = number;
            if (parser.Size() < 2 || !IsPlainName(parser.Word(1)))
                return Engine::Result<Script>::Failure(parser.Fail(
                    "a mark is \"mark NAME POSITION\", the name letters, digits, \"-\", \"_\" and \".\""));
            mark.name = std::string(parser.Word(1));
            if (!parser.Position(2, mark.position, error))
                return Engine::Result<Script>::Failure(error);
            script.marks.push_back(std::move(mark));
        } else if (first == "level") {
            double level = 0.0;
            if (parser.Size() != 2 || !parser.NumberAt(1, "the level", level, error) || level < 1.0 ||
                level > 1000000.0 || level != std::floor(level))
                return Engine::Result<Script>::Failure(parser.Fail("\"level\" needs a level number from 1"));
            // A level is at least 1, so 0 can stand for none named yet.
            if (script.level != 0)
                return Engine::Result<Script>::Failure(parser.Fail("the script already names its level"));
            script.level = static_cast<int>(level);
        } else if (first == "end") {
            double time = 0.0;
            // A wrong word count skips Time and leaves error empty, which picks the general
            // message; otherwise Time's own is passed on.
            if (parser.Size() != 2 || !parser.Time(1, time, error))
                return Engine::Result<Script>::Failure(error.empty() ? parser.Fail("\"end\" needs one time")
                                                                     : error);
            // An end of 0 seconds is allowed, so being set is told by the optional and not by the
            // value.
            if (end)
                return Engine::Result<Script>::Failure(parser.Fail("the script already has an end"));
            end = time;
        } else {
            return Engine::Result<Script>::Failure(
                parser.Fail("unknown instruction \"" + std::string(first) + "\""));
        }
    }
    // Lines may come in any order of time. The stable sort keeps actions of the same time as
    // written, so a down and then an up, both at 1, stay in that order.
    std::stable_sort(script.actions.begin(), script.actions.end(),
                     [](const ScriptAction& a, const ScriptAction& b) { return a.time < b.time; });
    double last = 0.0;
    for (const ScriptAction& action : script.actions) {
        if (end && action.time > *end)
            return Engine::Result<Script>::Failure("line " + std::to_string(action.line) +
                                                   ": comes after the script's end");
        // The latest end need not belong to the last action, as an earlier stroke can run on
        // longer.
        last = std::max(last, action.EndTime());
    }
    // Without an "end" line the run goes on for a tail after the last action, within the longest
    // run; with no actions it is just the tail.
    script.endTime = end ? *end : std::min(last + DEFAULT_TAIL_SECONDS, LONGEST_RUN_SECONDS);
    return Engine::Result<Script>::Success(std::move(script));
}

Engine::Result<Script> Script::Load(const std::filesystem::path& file) {
    // A folder or a FIFO is named as such rather than read as an empty or endless script.
    std::error_code code;
    const std::filesystem::file_status status = std::filesystem::status(file, code);
    if (!std::filesystem::exists(status))
        return Engine::Result<Script>::Failure("cannot read " + file.string() + ": no such file");
    if (!std::filesystem::is_regular_file(status))
        return Engine::Result<Script>::Failure("cannot read " + file.string() + ": not a file");
    // Read without a blocking open, so a FIFO put there after the check cannot hang the run either.
    const Engine::Result<std::string> text = Engine::AtomicFile::ReadFile(file, MAX_SCRIPT_BYTES);
    if (!text)
        return Engine::Result<Script>::Failure("cannot read " + file.string() + ": " + text.Error());
    Engine::Result<Script> parsed = Parse(text.Value());
    if (!parsed)
        return Engine::Result<Script>::Failure(file.string() + ": " + parsed.Error());
    return parsed;
}
