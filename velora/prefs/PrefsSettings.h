#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>

namespace Velora {

/// Raised by a preference read or write whose type does not match its key.
class IncorrectSettingsType : public std::logic_error {
public:
    IncorrectSettingsType() : std::logic_error("Incorrect settings type") {}
};

/// The typed settings table (sound volume, vibration switch) kept in the engine's preference store, one
/// entry per setting under "settings_" + the setting's name. One instance is in use at a time.
class PrefsSettings {
public:
    /// The generated keys; their values index the settings table.
    enum class Key { Vibration = 0, Volume = 1 };
    /// Number of generated keys.
    static constexpr size_t KEY_COUNT = 2;
    /// The value type of a setting.
    enum class FieldType { Bool = 0, Float = 1, Int = 2, Long = 3, String = 4, DateTime = 5, Double = 6 };

    /// Authored defaults: vibration on, full volume unless told otherwise.
    explicit PrefsSettings(bool defaultVibration = true, float defaultVolume = 1.0f);
    /// Settings that go while in use stop being used: reads answer the defaults again.
    ~PrefsSettings();
    PrefsSettings(const PrefsSettings&) = default;
    PrefsSettings& operator=(const PrefsSettings&) = default;

    /// Becomes the settings in use and loads every key from the store (the default for a missing key,
    /// writing nothing).
    void Initialise();

    /// The current value of a setting of that type; IncorrectSettingsType for a key of another type. A
    /// Set also writes the value to the preference store at once.
    static bool GetBool(Key key);
    static void SetBool(Key key, bool value);
    static float GetFloat(Key key);
    static void SetFloat(Key key, float value);
    static int32_t GetInt(Key key);
    static void SetInt(Key key, int32_t value);
    static int64_t GetLong(Key key);
    static void SetLong(Key key, int64_t value);
    static double GetDouble(Key key);
    static void SetDouble(Key key, double value);
    static std::string GetString(Key key);
    static void SetString(Key key, const std::string& value);
    /// Date-times are kept as their text form.
    static std::string GetDateTime(Key key);
    static void SetDateTime(Key key, const std::string& value);
    /// True when the store holds an entry for the key.
    static bool HasKey(Key key);
    /// Removes the key's entry from the store.
    static void RemoveKey(Key key);
    /// Writes every setting's current value to the store.
    static void Save();

    /// The value type of the key's setting.
    static FieldType TypeOf(Key key);
    /// "settings_" + the key's name.
    static std::string StoreKey(Key key);
    /// The key's name ("Vibration", "Volume").
    static const char* KeyName(Key key);

private:
    using Value = std::variant<bool, float, int32_t, int64_t, std::string, double>;
    struct Setting {
        FieldType type;
        Value defaultValue;
        Value value;
    };

    static Setting& Find(Key key, FieldType expected);
    template <class T> static T Get(Key key, FieldType type);
    template <class T> static void Set(Key key, FieldType type, T value);
    static void Write(Key key, const Setting& setting);
    void Load();

    std::array<Setting, KEY_COUNT> settings;
};

} // namespace Velora
