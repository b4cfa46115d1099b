#include "apps/desktop/DesktopOptions.h"

#include <charconv>

namespace {

bool ParseInt(std::string_view text, int minimum, int maximum, int& out) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end || value < minimum || value > maximum)
        return false;
    out = value;
    return true;
}

bool ParseSize(std::string_view text, glm::ivec2& out) {
    const size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos)
        return false;
    glm::ivec2 size;
    if (!ParseInt(text.substr(0, x), 1, 16384, size.x) || !ParseInt(text.substr(x + 1), 1, 16384, size.y))
        return false;
    out = size;
    return true;
}

} // namespace

bool DesktopOptions::Parse(std::span<const std::string_view> args, DesktopOptions& out, std::string& error) {
    DesktopOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        auto value = [&](std::string_view& v) {
            if (i + 1 >= args.size()) {
                error = std::string(arg) + " needs a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        std::string_view v;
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
        } else if (arg == "--size") {
            if (!value(v))
                return false;
            if (!ParseSize(v, options.size)) {
                error = "--size wants WIDTHxHEIGHT between 1 and 16384, not \"" + std::string(v) + "\"";
                return false;
            }
        } else if (arg == "--frames") {
            if (!value(v))
                return false;
            if (!ParseInt(v, 1, 100000000, options.frames)) {
                error = "--frames wants a positive whole number, not \"" + std::string(v) + "\"";
                return false;
            }
        } else if (arg == "--data-dir") {
            if (!value(v))
                return false;
            if (v.empty()) {
                error = "--data-dir needs a folder";
                return false;
            }
            options.dataDir = std::string(v);
        } else if (arg == "--screenshot") {
            if (!value(v))
                return false;
            if (v.empty()) {
                error = "--screenshot needs a file name";
                return false;
            }
            options.screenshot = std::string(v);
        } else {
            error = "unknown option \"" + std::string(arg) + "\"";
            return false;
        }
    }
    out = options;
    return true;
}

void DesktopOptions::PrintUsage(std::ostream& out) {
    out << "usage: tidewatch [options]\n"
           "\n"
           "options:\n"
           "  --size WxH          window size in screen coordinates (default 540x960)\n"
           "  --fullscreen        fill the screen\n"
           "  --data-dir DIR      keep saves and preferences in DIR instead of the per-user folder\n"
           "  --frames N          exit after N frames\n"
           "  --screenshot FILE   write the last frame to FILE (PNG) at exit\n"
           "  --fixed-dt          every frame covers exactly 1/60 s (repeatable runs)\n"
           "  --no-vsync          do not wait for the display between frames\n"
           "  --desktop-gl        try a desktop OpenGL context before OpenGL ES\n"
           "  --finish            wait for the GPU after every frame (frame times then include its work)\n"
           "  --version           print the version and exit\n"
           "  --help              print this text and exit\n";
}
