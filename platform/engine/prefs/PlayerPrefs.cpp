/*
 * Holds all settings in memory as one JSON object inside a host service, which reads the file when
 * it is constructed. Getters and setters look up the current host's store and work under its
 * mutex. Setters change only memory and raise a dirty flag; the file is written by Save() or when
 * the store is destroyed. Without a host, reads give the caller's default and changes are dropped,
 * with an error logged.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <mutex>
#include <optional>

#include <nlohmann/json.hpp>

#include "intake/DamagedFile.h"
#include "intake/JsonDepth.h"
#include "intake/RegularFile.h"
#include "intake/Utf8.h"

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/host/Host.h"
#include "engine/ui/text/Utf8.h"

namespace engine {

namespace fs = std::filesystem;

const char* PlayerPrefs::kFileName = "PlayerPrefs.json";

namespace {

struct PrefsStore : HostService {
    std::mutex mutex;
    nlohmann::json values = nlohmann::json::object();
    bool dirty = false;
    fs::path file;

    PrefsStore() : file(fs::path(Application::persistentDataPath()) / PlayerPrefs::kFileName) { Load(); }
    // Writes without taking the mutex, so no other thread may still be using the store when the
    // host destroys it.
    ~PrefsStore() override {
        if (dirty) Write();
    }

    void Load() {
        // Only a regular file is read: a FIFO in its place would hold the first use for ever.
        const intake::FileText read = intake::ReadRegularFile(file);
        if (read.status == intake::FileText::Status::Missing) return;
        // A failed read gives a null value, which then takes the same branch as a file that holds
        // valid JSON of another kind, such as [1, 2].
        nlohmann::json parsed = read ? intake::TryParseJson(read.text) : nlohmann::json();
        if (!parsed.is_object()) {
            std::string error;
            const auto aside = intake::MoveAside(file, &error);
            Debug::LogError("PlayerPrefs: '" + file.string() + "' is damaged" +
                            (read ? std::string() : " (" + read.error + ")") + "; " +
                            (aside ? "it was moved to '" + aside->string() + "'" : error) +
                            " and the store starts empty");
            // The empty object from the initialiser stays and dirty remains false, so a damaged
            // file by itself causes no write.
            return;
        }
        values = std::move(parsed);
    }

    // Caller holds the mutex or is the destructor.
    bool Write() {
        std::error_code ec;
        // The error code is not looked at here: if the folder could not be made, opening the
        // temporary file fails and is reported below.
        fs::create_directories(file.parent_path(), ec);
        fs::path temp = file;
        temp += ".tmp";
        {
            // The old file stays whole until the rename. The block closes the stream before that,
            // and the temporary file sits in the same folder, so the rename stays within one file
            // system.
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            out << values.dump(2);
            // Pushes buffered bytes out so that a full disk shows in the test below, which also
            // catches a file that did not open.
            out.flush();
            if (!out) {
                Debug::LogError("PlayerPrefs: could not write '" + temp.string() + "'");
                fs::remove(temp, ec);
                return false;
            }
        }
        fs::rename(temp, file, ec);
        if (ec) {
            Debug::LogError("PlayerPrefs: could not replace '" + file.string() + "': " + ec.message());
            fs::remove(temp, ec);
            return false;
        }
        // Cleared only once the rename has succeeded, so after a failure the next Save() or the
        // destructor tries again.
        dirty = false;
        return true;
    }
};

PrefsStore* Store() {
    Host* host = Host::Current();
    if (!host) {
        Debug::LogError("PlayerPrefs need a running engine host");
        return nullptr;
    }
    return &host->Service<PrefsStore>();
}

// Runs f under the store's mutex and returns its result, or the fallback without a host. The
// fallback has f's return type, which therefore cannot be void; that is why the deleting lambdas
// return true. The mutex is not recursive, so f must not call PlayerPrefs functions.
template <class F>
auto WithStore(F&& f, decltype(f(std::declval<PrefsStore&>())) fallback) {
    PrefsStore* store = Store();
    if (!store) return fallback;
    std::lock_guard<std::mutex> lock(store->mutex);
    return f(*store);
}

// The pointer leads into the store's values: use it only while the mutex is held and before the
// entry is changed or erased.
const nlohmann::json* Find(const PrefsStore& store, std::string_view key) {
    auto it = store.values.find(std::string(key));
    return it == store.values.end() ? nullptr : &*it;
}

// The text with each sequence that is not valid UTF-8 replaced by U+FFFD.
std::string Repaired(std::string_view text) { return utf8::Encode(utf8::Decode(text)); }

// Stored numbers outside the asked type's range read as absent, as another kind does: narrowing them
// would give another value (or, for a float, undefined behaviour).
std::optional<int> IntOf(const nlohmann::json* v) {
    if (!v || !v->is_number_integer()) return std::nullopt;
    // Parsed non-negative integers are held as unsigned, so this case is tested first. Read as
    // signed, 18446744073709551615 would turn into -1 and pass the range check.
    if (v->is_number_unsigned()) {
        const auto value = v->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(value);
    }
    const auto value = v->get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

// Integers are refused, so a value from SetInt reads as absent here. A float of 2 is written as
// 2.0 and keeps its kind across a reload.
std::optional<float> FloatOf(const nlohmann::json* v) {
    if (!v || !v->is_number_float()) return std::nullopt;
    const double value = v->get<double>();
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(value);
}

void Put(std::string_view key, nlohmann::json value) {
    // One bad string would make every later write of the file fail, so none gets in.
    if (!intake::IsValidUtf8(key)) {
        Debug::LogError("PlayerPrefs: the key '" + Repaired(key) + "' is not valid UTF-8; nothing stored");
        return;
    }
    PrefsStore* store = Store();
    if (!store) return;
    std::lock_guard<std::mutex> lock(store->mutex);
    store->values[std::string(key)] = std::move(value);
    store->dirty = true;
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return WithStore(
        [&](PrefsStore& s) { return IntOf(Find(s, key)).value_or(defaultValue); },
        defaultValue);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return WithStore(
        [&](PrefsStore& s) { return FloatOf(Find(s, key)).value_or(defaultValue); },
        defaultValue);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return WithStore(
        [&](PrefsStore& s) {
            const nlohmann::json* v = Find(s, key);
            return v && v->is_string() ? v->get<std::string>() : std::string(defaultValue);
        },
        std::string(defaultValue));
}

void PlayerPrefs::SetInt(std::string_view key, int value) { Put(key, value); }
// Every float fits a double exactly, so the cast in FloatOf gives the same value back.
void PlayerPrefs::SetFloat(std::string_view key, float value) { Put(key, static_cast<double>(value)); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    if (intake::IsValidUtf8(value)) {
        Put(key, std::string(value));
        return;
    }
    Debug::LogWarning("PlayerPrefs: the text of '" + Repaired(key) + "' is not valid UTF-8; bad bytes are stored as U+FFFD");
    Put(key, Repaired(value));
}

bool PlayerPrefs::HasKey(std::string_view key) {
    // True for a value of whatever kind, so a getter may still give its default for a key that
    // exists.
    return WithStore([&](PrefsStore& s) { return Find(s, key) != nullptr; }, false);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    WithStore(
        [&](PrefsStore& s) {
            // Removing an absent key leaves dirty alone and so causes no file write.
            if (s.values.erase(std::string(key)) > 0) s.dirty = true;
            return true;
        },
        false);
}

void PlayerPrefs::DeleteAll() {
    WithStore(
        [&](PrefsStore& s) {
            // An object rather than null: a file holding null would count as damaged at the next
            // load.
            s.values = nlohmann::json::object();
            s.dirty = true;
            return true;
        },
        false);
}

bool PlayerPrefs::Save() {
    // With nothing pending this succeeds without touching the disk; without a host it gives false.
    return WithStore([&](PrefsStore& s) { return s.dirty ? s.Write() : true; }, false);
}

}  // namespace engine
