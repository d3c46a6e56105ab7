#include "engine/prefs/PlayerPrefs.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include <nlohmann/json.hpp>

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
    ~PrefsStore() override {
        if (dirty) Write();
    }

    void Load() {
        std::error_code ec;
        if (!fs::exists(file, ec)) return;
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        nlohmann::json parsed = nlohmann::json::parse(text.str(), nullptr, false);
        if (parsed.is_discarded() || !parsed.is_object()) {
            fs::path aside = file;
            aside += ".bad";
            fs::rename(file, aside, ec);
            Debug::LogError("PlayerPrefs: '" + file.string() + "' is damaged; it was moved to '" + aside.string() +
                            "' and the store starts empty");
            return;
        }
        values = std::move(parsed);
    }

    // Caller holds the mutex or is the destructor.
    bool Write() {
        std::error_code ec;
        fs::create_directories(file.parent_path(), ec);
        fs::path temp = file;
        temp += ".tmp";
        {
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            out << values.dump(2);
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

template <class F>
auto WithStore(F&& f, decltype(f(std::declval<PrefsStore&>())) fallback) {
    PrefsStore* store = Store();
    if (!store) return fallback;
    std::lock_guard<std::mutex> lock(store->mutex);
    return f(*store);
}

const nlohmann::json* Find(const PrefsStore& store, std::string_view key) {
    auto it = store.values.find(std::string(key));
    return it == store.values.end() ? nullptr : &*it;
}

// The text with each sequence that is not valid UTF-8 replaced by U+FFFD.
std::string Repaired(std::string_view text) { return utf8::Encode(utf8::Decode(text)); }
bool IsValidUtf8(std::string_view text) { return Repaired(text) == text; }

void Put(std::string_view key, nlohmann::json value) {
    // One bad string would make every later write of the file fail, so none gets in.
    if (!IsValidUtf8(key)) {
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
        [&](PrefsStore& s) {
            const nlohmann::json* v = Find(s, key);
            return v && v->is_number_integer() ? v->get<int>() : defaultValue;
        },
        defaultValue);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return WithStore(
        [&](PrefsStore& s) {
            const nlohmann::json* v = Find(s, key);
            return v && v->is_number_float() ? v->get<float>() : defaultValue;
        },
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
void PlayerPrefs::SetFloat(std::string_view key, float value) { Put(key, static_cast<double>(value)); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    if (IsValidUtf8(value)) {
        Put(key, std::string(value));
        return;
    }
    Debug::LogWarning("PlayerPrefs: the text of '" + Repaired(key) + "' is not valid UTF-8; bad bytes are stored as U+FFFD");
    Put(key, Repaired(value));
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return WithStore([&](PrefsStore& s) { return Find(s, key) != nullptr; }, false);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    WithStore(
        [&](PrefsStore& s) {
            if (s.values.erase(std::string(key)) > 0) s.dirty = true;
            return true;
        },
        false);
}

void PlayerPrefs::DeleteAll() {
    WithStore(
        [&](PrefsStore& s) {
            s.values = nlohmann::json::object();
            s.dirty = true;
            return true;
        },
        false);
}

bool PlayerPrefs::Save() {
    return WithStore([&](PrefsStore& s) { return s.dirty ? s.Write() : true; }, false);
}

}  // namespace engine
