#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/bundles/AssetBundleManifest.h"

namespace engine {

// Writes asset bundles in the format AssetBundle reads (see AssetBundle.h), and packs a source
// folder of bundles into bundle files with their manifest bundle:
//
//   <source>/<root>/<bundle name...>/bundle.json   marks a bundle folder:
//                                                   {"dependencies": ["other/bundle"], "scenes": ["Light"]}
//   <source>/<root>/<bundle name...>/<asset files>  every other file under it, by relative path
//
// gives <output>/<root>/<bundle name> for each bundle and <output>/<root>/<root>, the manifest
// bundle whose asset "AssetBundleManifest" lists them all. A variant is a folder named
// "base.variant". Output is the same for the same input (entries in path order, fixed times) and
// each file is written to a temporary name and then renamed.
class AssetBundleWriter {
public:
    static constexpr const char* SourceDescription = "bundle.json";

    explicit AssetBundleWriter(std::string bundleName) : m_BundleName(std::move(bundleName)) {}

    // `path` is relative to the bundle's assets ("configs/app.json"); a path that is absolute or
    // climbs out with ".." is refused.
    bool AddAsset(const std::string& path, std::vector<std::uint8_t> bytes);
    void AddScene(std::string sceneName) { m_Scenes.push_back(std::move(sceneName)); }

    const std::string& bundleName() const { return m_BundleName; }
    // 32 hexadecimal digits over the name, scenes and every asset.
    std::string Hash() const;
    bool Write(const std::string& file, std::string* error = nullptr) const;

    // The manifest bundle of a root: its name is the root's, its one asset the manifest.
    static bool WriteManifestBundle(const std::string& file, const std::string& rootName,
                                    const AssetBundleManifest& manifest, std::string* error = nullptr);

    // Packs every root folder of `sourceRoot` into `outputRoot`. False, with the reason, for a
    // source that cannot be packed (nested bundle folders, a bad bundle.json, an unknown
    // dependency, a bundle named like its root).
    static bool PackFolder(const std::string& sourceRoot, const std::string& outputRoot, std::string* error = nullptr);

private:
    struct Asset {
        std::string path;
        std::vector<std::uint8_t> bytes;
    };
    std::string m_BundleName;
    std::vector<std::string> m_Scenes;
    std::vector<Asset> m_Assets;
};

}  // namespace engine
