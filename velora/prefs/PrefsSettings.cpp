/*
 * Keeps a small table of typed settings in memory and mirrors it to the preference store. The
 * static accessors find the table in use, check the key's type tag, then read the value from
 * memory; a setter also writes it to the store. Initialise makes an instance the one in use and
 * fills its table from the store, so it should run before the first read that needs saved values.
 * Until then a fallback table with the authored defaults answers.
 */
#include "velora/prefs/PrefsSettings.h"

#include "engine/runtime/RunState.h"
#include "engine/storage/PreferenceStore.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>

namespace Velora {

namespace {
struct ActivePrefsSettings {
    // Not owned: the destructor of PrefsSettings clears it, so it does not outlive the object.
    PrefsSettings* settings = nullptr;
};

// Until a settings asset is initialised, reads answer the authored defaults.
struct Fallback {
    PrefsSettings settings;
};

// Returns a reference to the stored pointer, so callers can assign through it.
PrefsSettings*& ActiveSettings() {
    return Engine::RunState<ActivePrefsSettings>().settings;
}

// The settings in use; a write before Initialise lands in the fallback, which a fresh runtime must not see.
PrefsSettings& InUse() {
    if (PrefsSettings* active = ActiveSettings())
        return *active;
    return Engine::RunState<Fallback>().settings;
}

// A general bool parse: "True" or "False" in any letter case, white space around allowed.
std::optional<bool> ParseBool(std::string_view text) {
    const auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos)
        return std::nullopt;
    // The last position cannot be npos, since a non-blank character was already found. For "  True
    // " begin is 2 and the last is 5, giving length 4.
    text = text.substr(begin, text.find_last_not_of(" \t\r\n") - begin + 1);
    // Only the text is lowered, so the word must be passed in lower case. The size test comes
    // first because std::equal would otherwise read past a shorter word, and the cast is needed
    // because tolower is undefined for negative char values.
    auto equals = [text](std::string_view word) {
        return text.size() == word.size() &&
               std::equal(text.begin(), text.end(), word.begin(),
                          [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    };
    if (equals("true"))
        return true;
    if (equals("false"))
        return false;
    return std::nullopt;
}

// The whole text must be a number: "12" parses, while "12x", " 12" and an empty text give nothing,
// as from_chars skips no white space and ptr must reach the end.
template <class T> std::optional<T> ParseNumber(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

// The text forms match what Load parses back: "True" and "False" for ParseBool, plain numbers for
// ParseNumber. Float and int32_t values have no branch because Write hands them to the store's own
// setters.
std::string ToText(const std::variant<bool, float, int32_t, int64_t, std::string, double>& v) {
    if (const auto* b = std::get_if<bool>(&v))
        return *b ? "True" : "False";
    if (const auto* l = std::get_if<int64_t>(&v))
        return std::to_string(*l);
    if (const auto* d = std::get_if<double>(&v)) {
        char buffer[32];
        // Gives the shortest text that reads back as the same double, so 0.1 becomes "0.1". The
        // longest such text is 24 characters, so the buffer always suffices. No terminator is
        // written, hence the end pointer below.
        const auto r = std::to_chars(buffer, buffer + sizeof buffer, *d);
        return std::string(buffer, r.ptr);
    }
    if (const auto* s = std::get_if<std::string>(&v))
        return *s;
    return {};
}
} // namespace

// The order must follow the Key values, as a key is used directly as the index. Each default must
// hold the alternative its tag names, or std::get in Load throws. The value starts as the default,
// so reads work before any load.
PrefsSettings::PrefsSettings(bool defaultVibration, float defaultVolume)
    : settings{{{FieldType::Bool, defaultVibration, defaultVibration},
                {FieldType::Float, defaultVolume, defaultVolume}}} {}

PrefsSettings::~PrefsSettings() {
    // The test lets a copy, or settings already replaced by others, be destroyed without
    // disturbing the ones in use.
    if (ActiveSettings() == this)
        ActiveSettings() = nullptr;
}

void PrefsSettings::Initialise() {
    ActiveSettings() = this;
    Load();
}

// The name is part of the stored key, so changing it orphans values already saved. Every key other
// than Vibration answers "Volume", so a new key needs its own branch to avoid sharing that entry.
const char* PrefsSettings::KeyName(Key key) {
    return key == Key::Vibration ? "Vibration" : "Volume";
}

std::string PrefsSettings::StoreKey(Key key) {
    return std::string("settings_") + KeyName(key);
}

PrefsSettings::FieldType PrefsSettings::TypeOf(Key key) {
    return InUse().settings.at(static_cast<size_t>(key)).type;
}

PrefsSettings::Setting& PrefsSettings::Find(Key key, FieldType expected) {
    // A key outside the table makes at() throw std::out_of_range.
    Setting& s = InUse().settings.at(static_cast<size_t>(key));
    // The tag is compared rather than the variant's content because String and DateTime both hold
    // std::string and differ only here.
    if (s.type != expected)
        throw IncorrectSettingsType();
    return s;
}

template <class T> T PrefsSettings::Get(Key key, FieldType type) {
    return std::get<T>(Find(key, type).value);
}

// A type mismatch throws in Find before memory or store is touched. SetFloat(Key::Volume, 0.5f),
// for example, changes entry 1 and then writes "settings_Volume".
template <class T> void PrefsSettings::Set(Key key, FieldType type, T value) {
    Setting& s = Find(key, type);
    s.value = std::move(value);
    Write(key, s);
}

void PrefsSettings::Write(Key key, const Setting& setting) {
    const std::string storeKey = StoreKey(key);
    switch (setting.type) {
    case FieldType::Float:
        Engine::PreferenceStore::SetFloat(storeKey, std::get<float>(setting.value));
        break;
    case FieldType::Int:
        Engine::PreferenceStore::SetInt(storeKey, std::get<int32_t>(setting.value));
        break;
    // Bool, Long, Double, String and DateTime are all stored as text, and Load must read them back
    // the same way.
    default:
        Engine::PreferenceStore::SetString(storeKey, ToText(setting.value));
        break;
    }
    // Settings change rarely (a toggle), so each change reaches the file at once.
    (void)Engine::PreferenceStore::Save();
}

// Fills this object's own table, not the one in use, and overwrites any values it held.
void PrefsSettings::Load() {
    for (size_t i = 0; i < KEY_COUNT; ++i) {
        const Key key = static_cast<Key>(i);
        Setting& s = settings[i];
        const std::string storeKey = StoreKey(key);
        // Checked first because the String and DateTime cases take the stored text as it is,
        // without falling back to the default.
        if (!Engine::PreferenceStore::HasKey(storeKey)) {
            s.value = s.defaultValue;
            continue;
        }
        // Text that does not parse as the setting's type keeps the default.
        switch (s.type) {
        case FieldType::Bool:
            // Stored text such as "1" or "yes" is not a bool here and gives the default.
            s.value = ParseBool(Engine::PreferenceStore::GetString(storeKey))
                          .value_or(std::get<bool>(s.defaultValue));
            break;
        case FieldType::Float:
            s.value = Engine::PreferenceStore::GetFloat(storeKey, std::get<float>(s.defaultValue));
            break;
        case FieldType::Int:
            s.value = Engine::PreferenceStore::GetInt(storeKey, std::get<int32_t>(s.defaultValue));
            break;
        case FieldType::Long:
            s.value = ParseNumber<int64_t>(Engine::PreferenceStore::GetString(storeKey))
                          .value_or(std::get<int64_t>(s.defaultValue));
            break;
        case FieldType::Double:
            s.value = ParseNumber<double>(Engine::PreferenceStore::GetString(storeKey))
                          .value_or(std::get<double>(s.defaultValue));
            break;
        case FieldType::String:
        case FieldType::DateTime:
            s.value = Engine::PreferenceStore::GetString(storeKey);
            break;
        }
    }
}

// The template type and the tag in each accessor below must agree, as Find checks only the tag.
// With the present table, Vibration answers only to the bool pair and Volume only to the float
// pair; other combinations throw.
bool PrefsSettings::GetBool(Key key) {
    return Get<bool>(key, FieldType::Bool);
}
void PrefsSettings::SetBool(Key key, bool value) {
    Set(key, FieldType::Bool, value);
}
float PrefsSettings::GetFloat(Key key) {
    return Get<float>(key, FieldType::Float);
}
void PrefsSettings::SetFloat(Key key, float value) {
    Set(key, FieldType::Float, value);
}
int32_t PrefsSettings::GetInt(Key key) {
    return Get<int32_t>(key, FieldType::Int);
}
void PrefsSettings::SetInt(Key key, int32_t value) {
    Set(key, FieldType::Int, value);
}
int64_t PrefsSettings::GetLong(Key key) {
    return Get<int64_t>(key, FieldType::Long);
}
void PrefsSettings::SetLong(Key key, int64_t value) {
    Set(key, FieldType::Long, value);
}
double PrefsSettings::GetDouble(Key key) {
    return Get<double>(key, FieldType::Double);
}
void PrefsSettings::SetDouble(Key key, double value) {
    Set(key, FieldType::Double, value);
}
std::string PrefsSettings::GetString(Key key) {
    return Get<std::string>(key, FieldType::String);
}
void PrefsSettings::SetString(Key key, const std::string& value) {
    Set(key, FieldType::String, value);
}
std::string PrefsSettings::GetDateTime(Key key) {
    return Get<std::string>(key, FieldType::DateTime);
}
void PrefsSettings::SetDateTime(Key key, const std::string& value) {
    Set(key, FieldType::DateTime, value);
}

// Asks the store, not the table, so it can be false while a read still gives the default.
bool PrefsSettings::HasKey(Key key) {
    return Engine::PreferenceStore::HasKey(StoreKey(key));
}
// The value in memory stays, so reads keep returning it until the next Initialise, and a later Set
// or Save writes the entry again.
void PrefsSettings::RemoveKey(Key key) {
    Engine::PreferenceStore::DeleteKey(StoreKey(key));
}

// Settings still at their defaults are written too, so every key then has an entry.
void PrefsSettings::Save() {
    PrefsSettings& s = InUse();
    for (size_t i = 0; i < KEY_COUNT; ++i)
        Write(static_cast<Key>(i), s.settings[i]);
}

} // namespace Velora
