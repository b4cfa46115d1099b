/*
 * Rewrites shader text line by line for desktop GLSL and passes ES sources through untouched.
 * Adapt writes its own version line, drops the lines that the desktop dialect does not accept, and
 * sends the rest through WithoutQualifiers. Matching is by whole words, without parsing the
 * language.
 */
#include "engine/platform/sdl/gles2/GlslSource.h"

#include <array>
#include <cctype>

namespace Engine {

namespace {

bool IsIdentifierChar(char c) {
    // The cast is needed because isalnum is undefined for negative char values.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

std::string_view Trimmed(std::string_view line) {
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front())) != 0)
        line.remove_prefix(1);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back())) != 0)
        line.remove_suffix(1);
    return line;
}

bool StartsWithWord(std::string_view text, std::string_view word) {
    // "precision" matches "precision mediump float;" but not "precisionScale", because the
    // character after the word must not continue an identifier.
    return text.substr(0, word.size()) == word &&
           (text.size() == word.size() || !IsIdentifierChar(text[word.size()]));
}

// Removes whole-word precision qualifiers from one line, keeping everything else as written.
std::string WithoutQualifiers(std::string_view line) {
    static constexpr std::array<std::string_view, 3> qualifiers{"lowp", "mediump", "highp"};
    std::string out;
    out.reserve(line.size());
    size_t i = 0;
    while (i < line.size()) {
        // Keeps a name such as "my_highp" whole, since its "highp" follows an identifier
        // character.
        const bool wordStart = i == 0 || !IsIdentifierChar(line[i - 1]);
        bool skipped = false;
        if (wordStart) {
            for (std::string_view q : qualifiers) {
                if (StartsWithWord(line.substr(i), q)) {
                    i += q.size();
                    // The blanks after the qualifier go too, so "uniform highp vec2 a;" becomes
                    // "uniform vec2 a;".
                    while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
                        ++i;
                    skipped = true;
                    break;
                }
            }
        }
        if (!skipped)
            out += line[i++];
    }
    return out;
}

} // namespace

std::string GlslSource::Adapt(std::string_view source, ShaderDialect dialect) {
    if (dialect == ShaderDialect::Es100)
        return std::string(source);
    // Written first because the version directive must precede the code. An empty source yields
    // just this line.
    std::string out = "#version 120\n";
    bool seenCode = false;
    size_t start = 0;
    // Equality is allowed so that a source ending in a newline gets one last, empty line; substr
    // accepts that position.
    while (start <= source.size()) {
        size_t end = source.find('\n', start);
        if (end == std::string_view::npos)
            end = source.size();
        const std::string_view line = source.substr(start, end - start);
        const std::string_view trimmed = Trimmed(line);
        // A precision statement is dropped with its whole line, so it must not share the line with
        // other code.
        const bool isVersion = StartsWithWord(trimmed, "#version");
        // Only a version line before any code is the directive; it was replaced above.
        if (!(isVersion && !seenCode) && !StartsWithWord(trimmed, "precision")) {
            out += WithoutQualifiers(line);
            // The last line gets a newline only if the source had one.
            if (end < source.size())
                out += '\n';
        }
        if (!trimmed.empty() && !isVersion)
            seenCode = true;
        if (end == source.size())
            break;
        start = end + 1;
    }
    return out;
}

} // namespace Engine
