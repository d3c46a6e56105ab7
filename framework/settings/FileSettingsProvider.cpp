#include "framework/settings/FileSettingsProvider.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/resources/Resources.h"
#include "foundation/logging/ZVLogger.h"
#include "intake/JsonDepth.h"

namespace dirudu {
namespace {

using nlohmann::json;

constexpr const char* kNullReference = "Object reference not set to an instance of an object.";
constexpr const char* kBadIndexText = "Input string was not in a correct format.";
constexpr const char* kIndexOutOfRange =
    "Index was out of range. Must be non-negative and less than the size of the collection.";

// Resources are found by path without extension ("Configs/Dirudu" for "Configs/Dirudu.json").
std::string WithoutExtension(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path;
    return path.substr(0, dot);
}

std::string ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("Could not open " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw std::runtime_error("Could not read " + file.string());
    return text.str();
}

// The packed assets of the package, "jar:file://<package>!/assets/<name>", are the streaming
// assets folder on the simulator.
std::filesystem::path PackedAssetFile(const std::string& path) {
    const std::size_t bang = path.find("!/");
    if (bang == std::string::npos) return {};
    std::string inner = path.substr(bang + 2);
    if (inner.starts_with("assets/")) inner = inner.substr(7);
    else if (inner == "assets") inner.clear();
    return std::filesystem::path(engine::Application::streamingAssetsPath()) / inner;
}

int ParseIndex(const std::string& part) {
    std::string_view text(part);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int index = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) throw std::invalid_argument(kBadIndexText);
    return index;
}

}  // namespace

FileSettingsProvider::FileSettingsProvider(std::string path, bool inResourcesDir)
    : m_SettingsPath(std::move(path)), m_InResourcesDir(inResourcesDir) {
    std::replace(m_SettingsPath.begin(), m_SettingsPath.end(), '\\', '/');
}

FileSettingsProvider::~FileSettingsProvider() = default;
FileSettingsProvider::FileSettingsProvider(FileSettingsProvider&&) noexcept = default;
FileSettingsProvider& FileSettingsProvider::operator=(FileSettingsProvider&&) noexcept = default;

const json& FileSettingsProvider::JSON_NONE() {
    static const json s_None;
    return s_None;
}

void FileSettingsProvider::Init() {
    std::string text;
    try {
        if (m_InResourcesDir) {
            if (auto resource = engine::Resources::LoadText(WithoutExtension(m_SettingsPath))) text = std::move(*resource);
        } else if (m_SettingsPath.find("jar:file://") != std::string::npos) {
            const std::filesystem::path file = PackedAssetFile(m_SettingsPath);
            if (!file.empty() && std::filesystem::is_regular_file(file)) text = ReadWholeFile(file);
        } else if (std::filesystem::is_regular_file(m_SettingsPath)) {
            text = ReadWholeFile(m_SettingsPath);
        }
    } catch (const std::exception& error) {
        ZVLogger::Error(error.what());
        text.clear();
    }
    if (text.empty()) return;
    try {
        m_SettingsJsonData = std::make_unique<json>(intake::ParseJson(text));
    } catch (const std::exception& error) {
        ZVLogger::Error(error.what());
        m_SettingsJsonData.reset();
    }
}

const json& FileSettingsProvider::GetValue(const json* document, const std::string& keyPath) const {
    if (document == nullptr) {
        if (verbose == VerboseLevel::Debug)
            ZVLogger::Error("[FileSettingsProvider] ket `{0}` not found in {1} with jsonData null", keyPath, m_SettingsPath);
        return JSON_NONE();
    }
    const json* node = document;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = keyPath.find('.', start);
        const std::string part = keyPath.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (node->is_array()) {
            const int index = ParseIndex(part);
            if (index < 0 || static_cast<std::size_t>(index) >= node->size()) throw std::out_of_range(kIndexOutOfRange);
            node = &(*node)[static_cast<std::size_t>(index)];
        } else if (node->is_object()) {
            auto member = node->find(part);
            if (member == node->end()) {
                if (verbose == VerboseLevel::Debug)
                    ZVLogger::Error("[FileSettingsProvider] ket `{0}` not found in {1} error {2}", keyPath, m_SettingsPath,
                                    "The given key '" + part + "' was not present in the dictionary.");
                return JSON_NONE();
            }
            node = &*member;
        } else if (node->is_null()) {
            throw std::runtime_error(kNullReference);
        } else {
            if (verbose == VerboseLevel::Debug)
                ZVLogger::Error("[FileSettingsProvider] key `{0}` not found in {1}", keyPath, m_SettingsPath);
            return JSON_NONE();
        }
        if (dot == std::string::npos) return *node;
        start = dot + 1;
    }
}

void FileSettingsProvider::LogFetchError(const std::string& keyPath, const std::string& failure) const {
    ZVLogger::Error("[FileSettingsProvider] fetch `{0}` in {1} error {2}", keyPath, m_SettingsPath, failure);
}

template <class Accept>
bool FileSettingsProvider::Fetch(const std::string& keyPath, Accept accept) const {
    try {
        const json& node = GetValue(m_SettingsJsonData.get(), keyPath);
        if (&node == &JSON_NONE()) return false;
        if (node.is_null()) throw std::runtime_error(kNullReference);
        return accept(node);
    } catch (const std::exception& error) {
        if (verbose == VerboseLevel::Error) LogFetchError(keyPath, error.what());
        return false;
    }
}

bool FileSettingsProvider::TryGetInt(const std::string& keyPath, std::int32_t& value) const {
    value = 0;
    return Fetch(keyPath, [&value](const json& node) {
        if (!node.is_number_integer()) return false;
        constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
        constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
        if (node.is_number_unsigned() ? node.get<std::uint64_t>() > static_cast<std::uint64_t>(kMax)
                                      : (node.get<std::int64_t>() < kMin || node.get<std::int64_t>() > kMax))
            throw std::overflow_error("Value was either too large or too small for an Int32.");
        value = static_cast<std::int32_t>(node.get<std::int64_t>());
        return true;
    });
}

bool FileSettingsProvider::TryGetLong(const std::string& keyPath, std::int64_t& value) const {
    value = 0;
    return Fetch(keyPath, [&value](const json& node) {
        if (!node.is_number_integer()) return false;
        if (node.is_number_unsigned() &&
            node.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            throw std::overflow_error("Value was either too large or too small for an Int64.");
        value = node.get<std::int64_t>();
        return true;
    });
}

bool FileSettingsProvider::TryGetFloat(const std::string& keyPath, float& value) const {
    value = 0.0f;
    return Fetch(keyPath, [&value](const json& node) {
        if (!node.is_number_float()) return false;
        value = static_cast<float>(node.get<double>());
        return true;
    });
}

bool FileSettingsProvider::TryGetDouble(const std::string& keyPath, double& value) const {
    value = 0.0;
    return Fetch(keyPath, [&value](const json& node) {
        if (!node.is_number_float()) return false;
        value = node.get<double>();
        return true;
    });
}

bool FileSettingsProvider::TryGetBool(const std::string& keyPath, bool& value) const {
    value = false;
    return Fetch(keyPath, [&value](const json& node) {
        if (!node.is_boolean()) return false;
        value = node.get<bool>();
        return true;
    });
}

bool FileSettingsProvider::TryGetString(const std::string& keyPath, std::string& value) const {
    value.clear();
    return Fetch(keyPath, [&value](const json& node) {
        if (!node.is_string()) return false;
        value = node.get<std::string>();
        return true;
    });
}

bool FileSettingsProvider::TryGetArrayString(const std::string& keyPath, std::vector<std::string>& value) const {
    value.clear();
    return Fetch(keyPath, [&value](const json& node) {
        if (!node.is_array()) return false;
        std::vector<std::string> items;
        items.reserve(node.size());
        for (std::size_t i = 0; i < node.size(); ++i) {
            if (!node[i].is_string()) throw std::invalid_argument("Element " + std::to_string(i) + " is not a string.");
            items.push_back(node[i].get<std::string>());
        }
        value = std::move(items);
        return true;
    });
}

}  // namespace dirudu
