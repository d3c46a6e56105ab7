#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

// The list of a root's bundles: their names (a variant is "base.variant"), content hashes and
// dependencies. It is the asset "AssetBundleManifest" of the root's manifest bundle, a JSON file
//   {"bundles": [{"name": "configs/principal", "hash": "<hex>", "dependencies": ["shared"]}, ...]}
class AssetBundleManifest : public Object {
public:
    static constexpr const char* AssetName = "AssetBundleManifest";

    struct BundleInfo {
        std::string name;
        std::string hash;
        std::vector<std::string> dependencies;
    };

    AssetBundleManifest() = default;
    explicit AssetBundleManifest(std::vector<BundleInfo> bundles) : m_Bundles(std::move(bundles)) {}

    std::vector<std::string> GetAllAssetBundles() const;
    // The names that carry a variant ("avatars.girls").
    std::vector<std::string> GetAllAssetBundlesWithVariant() const;
    std::vector<std::string> GetDirectDependencies(const std::string& bundleName) const;
    // Direct and indirect dependencies, nearest first, each once, never the bundle itself.
    std::vector<std::string> GetAllDependencies(const std::string& bundleName) const;
    // Empty for a bundle the manifest does not list.
    std::string GetAssetBundleHash(const std::string& bundleName) const;
    const std::vector<BundleInfo>& bundles() const { return m_Bundles; }

    // The JSON text of a manifest, and back; Parse answers false for a malformed document.
    std::string ToJson() const;
    static bool Parse(const std::string& text, std::vector<BundleInfo>& out, std::string& error);

    // Resource hooks: the manifest loads from its JSON file.
    static std::vector<std::string> ResourceExtensions();
    static Ref<Object> LoadResource(const std::string& path, std::vector<std::uint8_t> bytes);

private:
    const BundleInfo* Find(const std::string& bundleName) const;
    std::vector<BundleInfo> m_Bundles;
};

}  // namespace engine
