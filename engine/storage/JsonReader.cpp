/*
 * Turns the text of one JSON object into a tree of readers and answers typed lookups on it. Parse
 * drives nlohmann's SAX parser, whose events JsonObjectBuilder files as members of the innermost
 * open object; a callback that returns false stops the parse, and the message left in error
 * becomes the failure. Reads by name and by index share their conversion helpers, so both agree on
 * what counts as an int, a float or a string. Fractional numbers stay text until they are read, so
 * each read rounds once, to its own type.
 */
#include "engine/storage/JsonReader.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace Engine {

// Turns the parser's events into JsonReader members. Arrays are noted as members but their contents are
// skipped: no record read through JsonReader holds one.
class JsonObjectBuilder {
public:
    using Json = nlohmann::json;

    // The stack points at this member during the parse, so the builder must stay where it is until
    // the parse ends.
    JsonReader root;
    std::string error;

    bool null() { return Done(Add(JsonReader::Kind::Null)); }
    bool boolean(bool value) {
        JsonReader::Member* m = Add(JsonReader::Kind::Bool);
        if (m != nullptr)
            m->boolean = value;
        return Done(m);
    }
    bool number_integer(Json::number_integer_t value) {
        JsonReader::Member* m = Add(JsonReader::Kind::Signed);
        if (m != nullptr)
            m->signedValue = value;
        return Done(m);
    }
    bool number_unsigned(Json::number_unsigned_t value) {
        JsonReader::Member* m = Add(JsonReader::Kind::Unsigned);
        if (m != nullptr)
            m->unsignedValue = value;
        return Done(m);
    }
    bool number_float(Json::number_float_t /*value*/, const Json::string_t& text) {
        JsonReader::Member* m = Add(JsonReader::Kind::Float);
        if (m != nullptr) {
            // The parser hands over the number with the C locale's decimal point in place of the '.'
            // (a ',' in some locales); the text is kept in JSON's own form.
            m->text = text;
            // With a decimal comma, "1,5e-3" becomes "1.5e-3" again, the form from_chars needs
            // later.
            for (char& c : m->text)
                if ((c < '0' || c > '9') && c != '-' && c != '+' && c != 'e' && c != 'E')
                    c = '.';
        }
        return Done(m);
    }
    bool string(Json::string_t& value) {
        JsonReader::Member* m = Add(JsonReader::Kind::String);
        // The parser lets its string be moved from. While an array is skipped, the text lands in
        // scratch and is overwritten later.
        if (m != nullptr)
            m->text = std::move(value);
        return Done(m);
    }
    // JSON text has no binary values; the parser's interface requires this callback all the same.
    bool binary(Json::binary_t& /*value*/) { return Done(Add(JsonReader::Kind::Null)); }

    bool start_object(std::size_t /*size*/) {
        // Inside an array an object only deepens the skip, and its end undoes that: [{"a":[1]}]
        // takes skipDepth through 1, 2, 3 and back to 0.
        if (skipDepth > 0) {
            ++skipDepth;
            return true;
        }
        // The outermost object has no parent member to hang on, so it fills root directly.
        if (stack.empty()) {
            stack.push_back({&root, {}});
            return true;
        }
        // Nested readers own each other, so an unbounded depth would also mean unbounded recursion when
        // they are destroyed.
        if (stack.size() >= JsonReader::MAX_DEPTH) {
            // Tested before the push, with root counted: 64 open objects are accepted and the 65th
            // fails.
            error =
                "the JSON text nests objects more than " + std::to_string(JsonReader::MAX_DEPTH) + " deep";
            return false;
        }
        auto nested = std::make_shared<JsonReader>();
        // Stays valid when the parent's members vector grows, because only the shared_ptr moves,
        // not the reader it owns.
        JsonReader* raw = nested.get();
        // Cannot be null here: nothing is being skipped and the stack is not empty.
        JsonReader::Member* m = Add(JsonReader::Kind::Object);
        m->object = std::move(nested);
        stack.push_back({raw, {}});
        return true;
    }
    bool key(Json::string_t& name) {
        // The name waits in the open object until its value arrives and Add copies it. Names
        // inside skipped arrays are dropped.
        if (skipDepth == 0)
            stack.back().key = std::move(name);
        return true;
    }
    bool end_object() {
        if (skipDepth > 0)
            --skipDepth;
        else
            stack.pop_back();
        return true;
    }
    bool start_array(std::size_t /*size*/) {
        if (skipDepth > 0) {
            ++skipDepth;
            return true;
        }
        if (!Done(Add(JsonReader::Kind::Array)))
            return false;
        // Set only after Add, which would otherwise return scratch and lose the array's own
        // member.
        skipDepth = 1;
        return true;
    }
    bool end_array() {
        --skipDepth;
        return true;
    }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& exception) {
        error = exception.what();
        return false;
    }

private:
    struct Open {
        JsonReader* object;
        std::string key;
    };

    // The new member of the innermost open object; null while skipping, or when the document itself is
    // not an object (which ends the parse).
    JsonReader::Member* Add(JsonReader::Kind kind) {
        // A writable stand-by member lets the value callbacks work unchanged inside arrays; null
        // would end the parse.
        if (skipDepth > 0)
            return &scratch;
        // Reached by a bare value or an array at the top level, such as 5 or [1].
        if (stack.empty()) {
            error = "the JSON text is not an object";
            return nullptr;
        }
        Open& open = stack.back();
        // The pointer returned below holds only until the next member is added to this object, so
        // callbacks fill it at once.
        JsonReader::Member& m = open.object->members.emplace_back();
        m.name = open.key;
        m.kind = kind;
        return &m;
    }
    static bool Done(const JsonReader::Member* m) { return m != nullptr; }

    std::vector<Open> stack;
    JsonReader::Member scratch;
    int skipDepth = 0;
};

Result<JsonReader> JsonReader::Parse(std::string_view text) {
    JsonObjectBuilder builder;
    bool ok = false;
    // An exception thrown during the parse becomes a Failure, so callers have one kind of error to
    // handle.
    try {
        ok = nlohmann::json::sax_parse(text.data(), text.data() + text.size(), &builder);
    } catch (const std::exception& e) {
        builder.error = e.what();
    }
    if (!ok)
        return Result<JsonReader>::Failure(builder.error.empty() ? "the JSON text could not be parsed"
                                                                 : builder.error);
    return Result<JsonReader>::Success(std::move(builder.root));
}

const JsonReader::Member* JsonReader::Find(std::string_view name) const {
    // The last of repeated names counts, as with most JSON readers.
    for (auto it = members.rbegin(); it != members.rend(); ++it)
        if (it->name == name)
            return &*it;
    return nullptr;
}

bool JsonReader::Has(std::string_view name) const {
    return Find(name) != nullptr;
}

std::vector<std::string> JsonReader::MemberNames() const {
    std::vector<std::string> names;
    names.reserve(members.size());
    for (const Member& m : members)
        names.push_back(m.name);
    return names;
}

std::optional<bool> JsonReader::GetBool(std::string_view name) const {
    const Member* m = Find(name);
    if (m == nullptr || m->kind != Kind::Bool)
        return std::nullopt;
    return m->boolean;
}

std::optional<std::int32_t> JsonReader::IntOf(const Member* m) {
    // Going through 64 bits lets one range test serve both integer kinds: 3000000000 passes LongOf
    // and is refused here.
    const std::optional<std::int64_t> value = LongOf(m);
    if (!value || *value < std::numeric_limits<std::int32_t>::min() ||
        *value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

std::optional<std::int64_t> JsonReader::LongOf(const Member* m) {
    if (m == nullptr)
        return std::nullopt;
    if (m->kind == Kind::Signed)
        return m->signedValue;
    // The parser reports whole numbers without a minus sign as unsigned. One above
    // 9223372036854775807 has no signed equivalent and is refused before the cast.
    if (m->kind == Kind::Unsigned &&
        m->unsignedValue <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        return static_cast<std::int64_t>(m->unsignedValue);
    // A number written with a fraction or exponent is of kind Float, so 1.0 is no integer here.
    return std::nullopt;
}

std::optional<std::int32_t> JsonReader::GetInt(std::string_view name) const {
    return IntOf(Find(name));
}

std::optional<std::int64_t> JsonReader::GetLong(std::string_view name) const {
    return LongOf(Find(name));
}

namespace {
template <class T> std::optional<T> NonFinite(const std::string& text) {
    if (text == "NaN")
        return std::numeric_limits<T>::quiet_NaN();
    if (text == "Infinity")
        return std::numeric_limits<T>::infinity();
    if (text == "-Infinity")
        return -std::numeric_limits<T>::infinity();
    return std::nullopt;
}

// A JSON number's text as T, the same in every locale. Beyond T's range it is infinite, below it zero,
// both with the number's sign.
template <class T> T NumberText(const std::string& text) {
    T value{};
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
    // When out of range, from_chars leaves value untouched, so the result has to be worked out
    // from the text.
    if (parsed.ec != std::errc::result_out_of_range)
        return value;
    const bool negative = !text.empty() && text[0] == '-';
    const size_t exponent = text.find_first_of("eE");
    const size_t integer = negative ? 1 : 0;
    // With an exponent, its sign decides; without one, a leading 0 does. As a float, "1e-50" gives
    // 0 and "-1e39" gives minus infinity.
    const bool underflow = exponent != std::string::npos
                               ? exponent + 1 < text.size() && text[exponent + 1] == '-'
                               : integer < text.size() && text[integer] == '0';
    const T magnitude = underflow ? T(0) : std::numeric_limits<T>::infinity();
    return negative ? -magnitude : magnitude;
}
} // namespace

std::optional<float> JsonReader::FloatOf(const Member* m) {
    if (m == nullptr)
        return std::nullopt;
    switch (m->kind) {
    case Kind::Signed:
        return static_cast<float>(m->signedValue);
    case Kind::Unsigned:
        return static_cast<float>(m->unsignedValue);
    case Kind::Float: {
        // Read from the text, not from the parser's double, so no second rounding can change it.
        const float value = NumberText<float>(m->text);
        // 1e39 fits a double but not a float, and counts as no value. Infinity is therefore
        // returned only for the strings that spell it out; a number too small for a float still
        // reads as zero.
        if (std::isinf(value))
            return std::nullopt;
        return value;
    }
    // The spelling must match exactly, so a string such as "nan" or "1.5" gives nothing.
    case Kind::String:
        return NonFinite<float>(m->text);
    default:
        return std::nullopt;
    }
}

std::optional<float> JsonReader::GetFloat(std::string_view name) const {
    return FloatOf(Find(name));
}

std::optional<double> JsonReader::GetDouble(std::string_view name) const {
    const Member* m = Find(name);
    if (m == nullptr)
        return std::nullopt;
    switch (m->kind) {
    case Kind::Signed:
        return static_cast<double>(m->signedValue);
    case Kind::Unsigned:
        return static_cast<double>(m->unsignedValue);
    case Kind::Float:
        return NumberText<double>(m->text);
    case Kind::String:
        return NonFinite<double>(m->text);
    default:
        return std::nullopt;
    }
}

std::optional<std::string> JsonReader::StringOf(const Member* m) {
    if (m == nullptr || m->kind != Kind::String)
        return std::nullopt;
    return m->text;
}

std::optional<std::string> JsonReader::GetString(std::string_view name) const {
    return StringOf(Find(name));
}

const std::string& JsonReader::MemberName(std::size_t index) const {
    // An index past the end throws std::out_of_range, unlike a missing name, which is an ordinary
    // outcome. IntAt, FloatAt and StringAt behave the same way.
    return members.at(index).name;
}

std::optional<std::int32_t> JsonReader::IntAt(std::size_t index) const {
    return IntOf(&members.at(index));
}

std::optional<float> JsonReader::FloatAt(std::size_t index) const {
    return FloatOf(&members.at(index));
}

std::optional<std::string> JsonReader::StringAt(std::size_t index) const {
    return StringOf(&members.at(index));
}

const JsonReader* JsonReader::GetObject(std::string_view name) const {
    const Member* m = Find(name);
    if (m == nullptr || m->kind != Kind::Object)
        return nullptr;
    // Still owned by the member, so the pointer must not outlive this reader and its copies.
    return m->object.get();
}

} // namespace Engine
