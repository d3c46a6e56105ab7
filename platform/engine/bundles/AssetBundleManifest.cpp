/*
 * Answers questions about a set of bundles held as one plain list, and converts that list to and
 * from JSON text. The name queries scan the list from the front and return copies, so their
 * callers hold nothing that points into the manifest. Loading goes from bytes through Parse to a
 * new object, which is made only when the whole text was accepted.
 */
#include "engine/bundles/AssetBundleManifest.h"

#include <algorithm>
#include <deque>

#include <nlohmann/json.hpp>

#include "engine/app/Debug.h"
#include "intake/JsonDepth.h"

namespace engine {

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    for (const BundleInfo& info : m_Bundles) names.push_back(info.name);
    return names;
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundlesWithVariant() const {
    std::vector<std::string> names;
    // A dot anywhere in the name counts: "avatars.girls" is listed, "shared" is not.
    for (const BundleInfo& info : m_Bundles)
        if (info.name.find('.') != std::string::npos) names.push_back(info.name);
    return names;
}

// The pointer leads into m_Bundles and lasts no longer than the manifest. If two entries share a
// name, the first one answers.
const AssetBundleManifest::BundleInfo* AssetBundleManifest::Find(const std::string& bundleName) const {
    for (const BundleInfo& info : m_Bundles)
        if (info.name == bundleName) return &info;
    return nullptr;
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(const std::string& bundleName) const {
    const BundleInfo* info = Find(bundleName);
    return info ? info->dependencies : std::vector<std::string>{};
}

// With a listing b and c, and b listing c and d, the walk from a takes b and c, then skips c and
// takes d, giving b, c, d. A dependency the manifest does not list still appears in the result,
// but leads no further.
std::vector<std::string> AssetBundleManifest::GetAllDependencies(const std::string& bundleName) const {
    std::vector<std::string> result;
    std::deque<std::string> pending(1, bundleName);
    // Breadth first; a cycle ends where a name was already taken.
    while (!pending.empty()) {
        const std::string current = pending.front();
        pending.pop_front();
        for (const std::string& dependency : GetDirectDependencies(current)) {
            // The starting name is never put in result, so it needs its own test: with a and b
            // depending on each other, the answer for a is just b.
            if (dependency == bundleName || std::find(result.begin(), result.end(), dependency) != result.end())
                continue;
            result.push_back(dependency);
            pending.push_back(dependency);
        }
    }
    return result;
}

std::string AssetBundleManifest::GetAssetBundleHash(const std::string& bundleName) const {
    const BundleInfo* info = Find(bundleName);
    return info ? info->hash : std::string();
}

std::string AssetBundleManifest::ToJson() const {
    nlohmann::ordered_json bundles = nlohmann::ordered_json::array();
    for (const BundleInfo& info : m_Bundles)
        bundles.push_back({{"name", info.name}, {"hash", info.hash}, {"dependencies", info.dependencies}});
    return nlohmann::ordered_json{{"bundles", bundles}}.dump(2) + "\n";
}

bool AssetBundleManifest::Parse(const std::string& text, std::vector<BundleInfo>& out, std::string& error) {
    const nlohmann::json json = intake::TryParseJson(text);
    // The contains test has to come before the [] lookup: on a const json, [] with a missing key
    // is undefined.
    if (!json.is_object() || !json.contains("bundles") || !json["bundles"].is_array()) {
        error = "it has no list of bundles";
        return false;
    }
    std::vector<BundleInfo> bundles;
    for (const auto& item : json["bundles"]) {
        if (!item.is_object() || !item.contains("name") || !item["name"].is_string() ||
            item["name"].get<std::string>().empty()) {
            error = "a bundle has no name";
            return false;
        }
        BundleInfo info;
        info.name = item["name"].get<std::string>();
        // A hash that is missing or not a string is left empty and does not fail the parse, unlike
        // a dependencies value of the wrong type.
        if (item.contains("hash") && item["hash"].is_string()) info.hash = item["hash"].get<std::string>();
        if (item.contains("dependencies")) {
            if (!item["dependencies"].is_array()) {
                error = "the dependencies of " + info.name + " are not a list";
                return false;
            }
            for (const auto& dependency : item["dependencies"]) {
                if (!dependency.is_string()) {
                    error = "the dependencies of " + info.name + " are not names";
                    return false;
                }
                info.dependencies.push_back(dependency.get<std::string>());
            }
        }
        bundles.push_back(std::move(info));
    }
    // The caller's list changes only here, so a failed parse leaves it as it was.
    out = std::move(bundles);
    return true;
}

std::vector<std::string> AssetBundleManifest::ResourceExtensions() { return {".json"}; }

Ref<Object> AssetBundleManifest::LoadResource(const std::string& path, std::vector<std::uint8_t> bytes) {
    std::vector<BundleInfo> bundles;
    std::string error;
    if (!Parse(std::string(bytes.begin(), bytes.end()), bundles, error)) {
        Debug::LogError("AssetBundleManifest: '" + path + "' is refused: " + error);
        return {};
    }
    return Object::New<AssetBundleManifest>(std::move(bundles));
}

}  // namespace engine
