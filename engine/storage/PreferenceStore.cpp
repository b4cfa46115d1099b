/*
 * Keeps typed preferences in memory and stores them as one JSON file with a section for each type.
 * Public calls lock the single Store, and those that use entries go through OpenStore, which first
 * loads the default file when none is open. Changes only mark the store dirty; they are written by
 * Save, by closing, or by opening another file, which closes the current one first. Functions
 * ending in Locked expect the caller to hold the mutex, which is not recursive. A file that cannot
 * be read or decoded leaves the store empty and logs a warning.
 */
#include "engine/storage/PreferenceStore.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/RunState.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DamagedCopy.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/JsonReader.h"
#include "engine/storage/JsonWriter.h"

#include <map>
#include <mutex>
#include <system_error>
#include <variant>

namespace Engine {

namespace {
// Alternatives in the order of PreferenceStore::Type after None.
using Entry = std::variant<std::int32_t, float, std::string>;
using Entries = std::map<std::string, Entry, std::less<>>;

// These names are part of the file format: after a rename, Decode would skip the old section and
// the next save would drop it.
constexpr const char* INTS = "ints";
constexpr const char* FLOATS = "floats";
constexpr const char* STRINGS = "strings";

struct Store {
    std::mutex mutex;
    bool open = false;
    bool dirty = false;
    std::filesystem::path file;
    Entries entries;

    // Other threads share the lock, so the store stays where it is and closes in place, saving first.
    void OnRunEnd();
};

Store& TheStore() {
    return RunState<Store>();
}

// All or nothing: one value of the wrong type fails the whole text, so no caller sees half the
// entries. A missing section simply counts as empty.
Result<Entries> Decode(const std::string& text) {
    Result<JsonReader> parsed = JsonReader::Parse(text);
    if (!parsed)
        return Result<Entries>::Failure(parsed.Error());
    const JsonReader& root = parsed.Value();
    Entries entries;
    // The map holds one entry per key, so a key found in two sections takes its value and type
    // from the later one in this order.
    for (const char* section : {INTS, FLOATS, STRINGS}) {
        if (!root.Has(section))
            continue;
        const JsonReader* values = root.GetObject(section);
        if (values == nullptr)
            return Result<Entries>::Failure(std::string("\"") + section + "\" is not an object");
        // One walk over the members: a search by name for each of them would be quadratic. Of repeated
        // names the last counts.
        for (std::size_t i = 0; i < values->MemberCount(); ++i) {
            std::optional<Entry> entry;
            // As a string_view it compares by content; comparing section itself would compare
            // addresses.
            const std::string_view kind = section;
            if (kind == INTS) {
                if (auto v = values->IntAt(i))
                    entry = *v;
            } else if (kind == FLOATS) {
                // Whole numbers pass as well, so 1 in this section loads as 1.0f, while 1.5 among
                // the ints fails.
                if (auto v = values->FloatAt(i))
                    entry = *v;
            } else if (auto v = values->StringAt(i)) {
                entry = std::move(*v);
            }
            const std::string& key = values->MemberName(i);
            if (!entry)
                return Result<Entries>::Failure("\"" + key + "\" in \"" + section + "\" has the wrong type");
            entries.insert_or_assign(key, std::move(*entry));
        }
    }
    return Result<Entries>::Success(std::move(entries));
}

// The map is sorted by key, so equal entries give equal text. Empty sections are written too: an
// empty store gives {"ints":{},"floats":{},"strings":{}}.
std::string Encode(const Entries& entries) {
    JsonWriter ints, floats, strings;
    for (const auto& [key, entry] : entries) {
        if (const auto* i = std::get_if<std::int32_t>(&entry))
            ints.AddInt(key, *i);
        else if (const auto* f = std::get_if<float>(&entry))
            floats.AddFloat(key, *f);
        else
            strings.AddString(key, std::get<std::string>(entry));
    }
    JsonWriter root;
    root.AddObject(INTS, ints);
    root.AddObject(FLOATS, floats);
    root.AddObject(STRINGS, strings);
    return root.ToString();
}

void SetAside(const std::filesystem::path& file, const std::string& reason) {
    // Done at load time because the next save writes to this same path.
    const Result<std::filesystem::path> damaged =
        DamagedCopy::KeepAside(file, PreferenceStore::DAMAGED_SUFFIX);
    const std::string kept = damaged ? "it was kept as " + damaged.Value().string()
                                     : "it could not be moved aside (" + damaged.Error() + ")";
    Log::Warning(std::string(PreferenceStore::LOG_PREFIX) + "The preference file " + file.string() +
                 " could not be read (" + reason + "); " + kept + " and the preferences start empty.");
}

Entries Load(const std::filesystem::path& file) {
    (void)AtomicFile::RemoveStaleTemporaries(file);
    std::error_code error;
    // symlink_status does not follow links, so a dangling link goes on to ReadFile instead of
    // passing for a file not yet written.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, error)))
        return {};
    AtomicFile::ReadFault fault = AtomicFile::ReadFault::None;
    Result<std::string> text = AtomicFile::ReadFile(file, PreferenceStore::MAX_FILE_BYTES, &fault);
    // Handled before the general failure below, which would try to move the object aside.
    if (fault == AtomicFile::ReadFault::NotRegularFile) {
        Log::Warning(std::string(PreferenceStore::LOG_PREFIX) + "The preference file " + file.string() +
                     " could not be read (" + text.Error() + "); it was left in place and the preferences " +
                     "start empty.");
        return {};
    }
    if (!text) {
        SetAside(file, text.Error());
        return {};
    }
    Result<Entries> entries = Decode(text.Value());
    if (!entries) {
        SetAside(file, entries.Error());
        return {};
    }
    return std::move(entries).Value();
}

// Writes even when nothing has changed. After a failure dirty keeps its value, so unsaved changes
// are tried again at the next save or close.
Result<void> SaveLocked(Store& store) {
    std::error_code error;
    const std::filesystem::path directory = store.file.parent_path();
    // A bare file name has no parent folder to create; error then stays clear and the write goes
    // ahead.
    if (!directory.empty())
        std::filesystem::create_directories(directory, error);
    Result<void> written =
        error ? Result<void>::Failure("could not create " + directory.string() + ": " + error.message())
              : AtomicFile::WriteFile(store.file, Encode(store.entries));
    if (!written) {
        Log::Error(std::string(PreferenceStore::LOG_PREFIX) +
                   "Could not save the preferences: " + written.Error());
        return written;
    }
    store.dirty = false;
    return written;
}

void CloseLocked(Store& store) {
    // Makes closing twice, or before any opening, do nothing.
    if (!store.open)
        return;
    // A store that was only read is not written back.
    if (store.dirty)
        (void)SaveLocked(store);
    store.open = false;
    store.dirty = false;
    store.entries.clear();
    store.file.clear();
}

void Store::OnRunEnd() {
    std::lock_guard lock(mutex);
    CloseLocked(*this);
}

void OpenLocked(Store& store, const std::filesystem::path& file) {
    // Must come first: it saves pending changes under the old path before store.file is replaced.
    // It also clears store.file, so file must not refer to that member.
    CloseLocked(store);
    store.file = file;
    store.entries = Load(file);
    store.open = true;
}

// Locks the store, opening the default one when none is open.
struct OpenStore {
    OpenStore() : store(TheStore()), lock(store.mutex) {
        // Also true after Close, so the next access returns to the default file even if another
        // had been opened by name.
        if (!store.open)
            OpenLocked(store, DataDirectory::Path() / PreferenceStore::FILE_NAME);
    }
    // Declared before lock because members are initialised in this order and lock needs
    // store.mutex.
    Store& store;
    std::lock_guard<std::mutex> lock;
};

template <class T> T Get(std::string_view key, T defaultValue) {
    OpenStore s;
    const auto it = s.store.entries.find(key);
    if (it == s.store.entries.end())
        return defaultValue;
    // No conversion between types: a key set as an int gives a float read its default.
    const T* value = std::get_if<T>(&it->second);
    return value != nullptr ? *value : defaultValue;
}

void Set(std::string_view key, Entry entry) {
    OpenStore s;
    // Replaces the old value whatever its type, so a key can change type.
    s.store.entries.insert_or_assign(std::string(key), std::move(entry));
    s.store.dirty = true;
}
} // namespace

void PreferenceStore::Open() {
    Open(DataDirectory::Path() / FILE_NAME);
}

void PreferenceStore::Open(const std::filesystem::path& file) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    OpenLocked(store, file);
}

void PreferenceStore::Close() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    CloseLocked(store);
}

bool PreferenceStore::IsOpen() {
    // OpenStore would open the store first and make the answer true every time.
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    return store.open;
}

std::filesystem::path PreferenceStore::FilePath() {
    OpenStore s;
    return s.store.file;
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) {
    return Get<std::int32_t>(key, defaultValue);
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) {
    return Get<float>(key, defaultValue);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) {
    return Get<std::string>(key, std::string(defaultValue));
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    Set(key, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    // A string_view does not convert to std::string implicitly, so the copy is spelled out.
    Set(key, std::string(value));
}

PreferenceStore::Type PreferenceStore::TypeOf(std::string_view key) {
    OpenStore s;
    const auto it = s.store.entries.find(key);
    if (it == s.store.entries.end())
        return Type::None;
    // Adding 1 steps over None: an int at index 0 becomes 1, a float 2, a string 3. Entry and Type
    // must be reordered together.
    return static_cast<Type>(it->second.index() + 1);
}

bool PreferenceStore::HasKey(std::string_view key) {
    // TypeOf takes the lock, so it must not be held here.
    return TypeOf(key) != Type::None;
}

void PreferenceStore::DeleteKey(std::string_view key) {
    OpenStore s;
    const auto it = s.store.entries.find(key);
    // Returning early leaves dirty alone, so deleting a missing key causes no write on close.
    if (it == s.store.entries.end())
        return;
    s.store.entries.erase(it);
    s.store.dirty = true;
}

void PreferenceStore::DeleteAll() {
    OpenStore s;
    if (s.store.entries.empty())
        return;
    s.store.entries.clear();
    s.store.dirty = true;
}

Result<void> PreferenceStore::Save() {
    // With no store open, this loads the default file and then writes it back.
    OpenStore s;
    return SaveLocked(s.store);
}

} // namespace Engine
