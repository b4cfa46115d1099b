/*
 * Turns the command line into a DesktopOptions and prints the usage text. The helpers convert one
 * value each and write their result only when the whole text is valid. Parse walks the arguments
 * once, left to right, filling a local copy that starts from the header's defaults; the caller's
 * struct is replaced only at the end, so a failed parse leaves it as it was, with the reason in
 * error.
 */
#include "apps/desktop/DesktopOptions.h"

#include <charconv>
#include <cmath>

namespace {

// Succeeds only when the number fills the whole text: std::from_chars skips no blanks and takes no
// plus sign, so "", " 5", "+5" and "12a" all fail. A number too big for an int comes back as an
// error code, not as a wrapped value.
bool ParseInt(std::string_view text, int minimum, int maximum, int& out) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end || value < minimum || value > maximum)
        return false;
    out = value;
    return true;
}

bool ParseDouble(std::string_view text, double minimum, double maximum, double& out) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // from_chars also reads "nan", which compares false against both bounds and would slip through
    // the range test; isfinite stops it.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value) || value < minimum ||
        value > maximum)
        return false;
    out = value;
    return true;
}

bool ParseAds(std::string_view text, Velora::Tidewatch::Content::RewardedAdsSource& out) {
    using Velora::Tidewatch::Content::RewardedAdsSource;
    // The match is exact, case included: "Dummy" is refused and out keeps its value.
    if (text == "network")
        out = RewardedAdsSource::Network;
    else if (text == "dummy")
        out = RewardedAdsSource::Dummy;
    else if (text == "off")
        out = RewardedAdsSource::Off;
    else
        return false;
    return true;
}

// A load answer later than this is no network a tester could wait for.
constexpr double LONGEST_AD_LATENCY = 3600.0;

bool ParseSize(std::string_view text, glm::ivec2& out) {
    // Splits at the first x of either case, so "1280X720" gives 1280 and 720. In "1280x720x2" the
    // second half is "720x2", which ParseInt refuses.
    const size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos)
        return false;
    // Both halves go into a local first: with "800x0" the width parses and the height fails, and
    // out must not end up with just the new width.
    glm::ivec2 size;
    if (!ParseInt(text.substr(0, x), 1, 16384, size.x) || !ParseInt(text.substr(x + 1), 1, 16384, size.y))
        return false;
    out = size;
    return true;
}

} // namespace

// Options may come in any order, and a repeated one overwrites the earlier value. Parsing stops at
// the first argument that fails, so error describes that one.
bool DesktopOptions::Parse(std::span<const std::string_view> args, DesktopOptions& out, std::string& error) {
    DesktopOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Takes the argument after the option and moves i onto it, so the loop's own ++i then
        // steps past the value. The next argument is taken whatever it looks like: in "--script
        // --dev", "--dev" becomes the script's name and the developer panel stays off.
        auto value = [&](std::string_view& v) {
            if (i + 1 >= args.size()) {
                error = std::string(arg) + " needs a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        std::string_view v;
        // Help and version are just recorded here and the loop goes on, so a bad argument after
        // --help still makes the parse fail.
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--fullscreen") {
            options.fullscreen = true;
        } else if (arg == "--fixed-dt") {
            options.fixedDt = true;
        } else if (arg == "--no-vsync") {
            options.vsync = false;
        } else if (arg == "--desktop-gl") {
            options.desktopGl = true;
        } else if (arg == "--finish") {
            options.finish = true;
        } else if (arg == "--act-as-phone") {
            options.actAsPhone = true;
        } else if (arg == "--dev") {
            options.dev = true;
        } else if (arg == "--level") {
            if (!value(v))
                return false;
            // The range starts at 1 because 0 in options.level means the saved level; it is
            // reached by leaving the option out.
            if (!ParseInt(v, 1, 1000000, options.level)) {
                error = "--level wants a level number from 1, not \"" + std::string(v) + "\"";
                return false;
            }
        } else if (arg == "--ads") {
            if (!value(v))
                return false;
            if (!ParseAds(v, options.ads)) {
                error = "--ads wants dummy, network or off, not \"" + std::string(v) + "\"";
                return false;
            }
        } else if (arg == "--ad-fill") {
            if (!value(v))
                return false;
            // Parsed as a double into a local, since ParseDouble cannot write to an optional
            // float. The optional is set only after the check, so an option not given stays unset
            // and the network's own default applies.
            double fill = 0.0;
            if (!ParseDouble(v, 0.0, 1.0, fill)) {
                error = "--ad-fill wants a share from 0 to 1, not \"" + std::string(v) + "\"";
                return false;
            }
            options.adFill = static_cast<float>(fill);
        } else if (arg == "--ad-latency") {
            if (!value(v))
                return false;
            double seconds = 0.0;
            if (!ParseDouble(v, 0.0, LONGEST_AD_LATENCY, seconds)) {
                // The message spells out the upper bound that LONGEST_AD_LATENCY holds; change the
                // two together.
                error = "--ad-latency wants seconds from 0 to 3600, not \"" + std::string(v) + "\"";
                return false;
            }
            options.adLatency = seconds;
        } else if (arg == "--script" || arg == "--screenshot-dir" || arg == "--record") {
            if (!value(v))
                return false;
            // An empty value, such as --script "", is refused because an empty string in these
            // members means the option was not given. The chained conditional below then picks the
            // member to assign by the option's name.
            if (v.empty()) {
                error = std::string(arg) + (arg == "--screenshot-dir" ? " needs a folder" : " needs a file");
                return false;
            }
            (arg == "--script"   ? options.script
             : arg == "--record" ? options.record
                                 : options.screenshotDir) = std::string(v);
        } else if (arg == "--size") {
            if (!value(v))
                return false;
            // ParseSize leaves options.size alone on failure, so it can be handed the member
            // directly; each side is limited to 1 to 16384.
            if (!ParseSize(v, options.size)) {
                error = "--size wants WIDTHxHEIGHT between 1 and 16384, not \"" + std::string(v) + "\"";
                return false;
            }
        } else if (arg == "--frames") {
            if (!value(v))
                return false;
            // 0 is kept out of the range because it means "run until the window closes", and the
            // screenshot check below relies on it to tell that no count was given.
            if (!ParseInt(v, 1, 100000000, options.frames)) {
                error = "--frames wants a positive whole number, not \"" + std::string(v) + "\"";
                return false;
            }
        } else if (arg == "--data-dir" || arg == "--content-dir") {
            if (!value(v))
                return false;
            // Empty stands for the default folder in both members, so an empty argument is an
            // error, not a quiet return to the default.
            if (v.empty()) {
                error = std::string(arg) + " needs a folder";
                return false;
            }
            (arg == "--data-dir" ? options.dataDir : options.contentDir) = std::string(v);
        } else if (arg == "--screenshot") {
            if (!value(v))
                return false;
            if (v.empty()) {
                error = "--screenshot needs a file name";
                return false;
            }
            options.screenshot = std::string(v);
        } else {
            // Bare words land here too, as there are no positional arguments; the program's name
            // must therefore be left out of args.
            error = "unknown option \"" + std::string(arg) + "\"";
            return false;
        }
    }
    // The last frame is only known in advance when the run is told how many frames to play.
    if (!options.screenshot.empty() && options.frames == 0) {
        // Tested after the loop, when all options are known, so "--screenshot a.png --frames 60"
        // is as good as the other order.
        error = "--screenshot needs --frames (a script writes its own screenshots with \"shot\")";
        return false;
    }
    // The one place out is written: everything has been checked by now.
    out = options;
    return true;
}

void DesktopOptions::PrintUsage(std::ostream& out) {
    // The text is written by hand, not derived from Parse or the defaults: a new option, or a
    // changed default such as 540x960, has to be entered here as well.
    out << "usage: tidewatch [options]\n"
           "\n"
           "options:\n"
           "  --size WxH          window size in screen coordinates (default 540x960)\n"
           "  --fullscreen        fill the screen\n"
           "  --data-dir DIR      keep saves and preferences in DIR instead of the per-user folder\n"
           "  --content-dir DIR   read the levels from DIR (also TIDEWATCH_CONTENT_DIR) instead of the\n"
           "                      installed or the source checkout's content folder\n"
           "  --level N           play level N (1 for the first) instead of the saved one\n"
           "  --act-as-phone      vibrate (through a game controller's rumble) as a phone would\n"
           "  --dev               show the developer panel: jump to the first, previous or next level\n"
           "  --ads SOURCE        who answers rewarded videos: network (the stand-in ad network, the\n"
           "                      default), dummy (a test panel with reward and close buttons) or off\n"
           "  --ad-fill F         share of the stand-in network's loads that bring a video, 0 to 1\n"
           "  --ad-latency S      seconds the stand-in network takes to answer a load\n"
           "  --script FILE       play a scripted run at a fixed frame time, then exit with 0 when its\n"
           "                      expectations held and 1 when not (format: apps/desktop/README.md)\n"
           "  --screenshot-dir DIR  where a script's screenshots are written\n"
           "  --record FILE       write every stroke as a stroke file: the last to FILE, the Nth to FILE-N\n"
           "  --frames N          exit after N frames\n"
           "  --screenshot FILE   with --frames, write the last frame to FILE (PNG)\n"
           "  --fixed-dt          every frame covers exactly 1/60 s (repeatable runs)\n"
           "  --no-vsync          do not wait for the display between frames\n"
           "  --desktop-gl        try a desktop OpenGL context before OpenGL ES\n"
           "  --finish            wait for the GPU after every frame (frame times then include its work)\n"
           "  --version           print the version and exit\n"
           "  --help              print this text and exit\n";
}
