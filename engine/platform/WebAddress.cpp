/*
 * Checks text against a strict form of web address and renders text for log lines. Refusal tests
 * every character first, then the scheme, then passes what lies between the two slashes and the
 * next '/', '?' or '#' to HostRefusal, which separates user info, host and port. The first failed
 * check decides the reason, and an empty view means accepted. Reasons are string literals, so the
 * returned views stay valid.
 */
#include "engine/platform/WebAddress.h"

#include <algorithm>
#include <cctype>

namespace Engine {

namespace {

bool IsHex(char c) {
    // The cast is needed because the character functions are undefined for negative values other
    // than EOF.
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

bool IsAlnum(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Characters of a registered host name: unreserved, percent escapes and sub-delimiters.
bool IsHostNameChar(char c) {
    // A percent sign can pass here because Refusal has already checked that two hex digits follow
    // it.
    return IsAlnum(c) || std::string_view("-._~%!$&'()*+,;=").find(c) != std::string_view::npos;
}

std::string_view HostRefusal(std::string_view authority) {
    // The last '@' ends the user info: a@b:80 gives host b and port 80.
    const size_t at = authority.rfind('@');
    std::string_view hostPort = at == std::string_view::npos ? authority : authority.substr(at + 1);
    std::string_view host;
    std::string_view port;
    // Colons inside brackets belong to the host, so the port is looked for only after the closing
    // one.
    if (!hostPort.empty() && hostPort.front() == '[') {
        const size_t close = hostPort.find(']');
        if (close == std::string_view::npos)
            return "its host has an unclosed bracket";
        host = hostPort.substr(1, close - 1);
        const std::string_view rest = hostPort.substr(close + 1);
        if (!rest.empty() && rest.front() != ':')
            return "its host is malformed";
        port = rest.empty() ? rest : rest.substr(1);
        const bool literal =
            std::all_of(host.begin(), host.end(), [](char c) { return IsHex(c) || c == ':' || c == '.'; });
        if (host.empty() || !literal)
            return "its host is malformed";
    } else {
        const size_t colon = hostPort.find(':');
        host = hostPort.substr(0, colon);
        port = colon == std::string_view::npos ? std::string_view() : hostPort.substr(colon + 1);
        if (host.empty())
            return "it has no host";
        if (!std::all_of(host.begin(), host.end(), IsHostNameChar))
            return "its host is malformed";
    }
    // An empty port passes, since all_of is true for an empty range. Without brackets, a second
    // colon falls into the port and is refused here.
    if (!std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return "its port is not a number";
    return {};
}

} // namespace

std::string_view WebAddress::Refusal(std::string_view text) {
    if (text.empty())
        return "it is empty";
    if (text.size() > MAX_LENGTH)
        return "it is too long";
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c <= 0x20 || c == 0x7F)
            return "it holds a space or a control character";
        if (c >= 0x80 || std::string_view("\"<>\\^`{|}").find(static_cast<char>(c)) != std::string_view::npos)
            return "it holds a character that must be percent-encoded";
        // The length test comes first so that both reads stay in bounds: for "%4" at the end, i +
        // 2 equals the size and the escape is refused.
        if (c == '%' && (i + 2 >= text.size() || !IsHex(text[i + 1]) || !IsHex(text[i + 2])))
            return "it holds a malformed percent escape";
    }

    const size_t colon = text.find(':');
    const std::string_view scheme = text.substr(0, colon);
    if (colon == std::string_view::npos ||
        !(EqualsIgnoringCase(scheme, "http") || EqualsIgnoringCase(scheme, "https")))
        return "only http and https addresses are opened";
    // A colon in last place gives an empty rest, not an exception, because substr accepts a start
    // equal to the size.
    const std::string_view rest = text.substr(colon + 1);
    if (rest.substr(0, 2) != "//")
        return "it has no host";
    const std::string_view afterSlashes = rest.substr(2);
    return HostRefusal(afterSlashes.substr(0, afterSlashes.find_first_of("/?#")));
}

std::string WebAddress::Printable(std::string_view text, size_t maxLength) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    // The cut counts input bytes, so escapes can make the result up to four times maxLength, plus
    // the dots.
    for (const char ch : text.substr(0, maxLength)) {
        const auto c = static_cast<unsigned char>(ch);
        // The backslash is escaped too, so that a literal \x in the text cannot be mistaken for an
        // escape written here. Byte 0x0A becomes \x0A, high four bits first.
        if (c < 0x20 || c >= 0x7F || c == '\\') {
            out += "\\x";
            out += HEX[c >> 4];
            out += HEX[c & 0xF];
        } else {
            out += ch;
        }
    }
    if (text.size() > maxLength)
        out += "...";
    return out;
}

} // namespace Engine
