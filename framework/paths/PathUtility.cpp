#include "framework/paths/PathUtility.h"

#include <filesystem>
#include <system_error>

#include "engine/app/Application.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/text/ZelvoTool.h"
#include "framework/paths/AssetBundlesUtility.h"

namespace dirudu {
namespace {

// The search resumes behind the inserted text, so a replacement that contains the pattern ends:
// "a" to "aa" turns "aba" into "aabaa". An empty pattern would match at every position, hence the
// early return.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    if (from.empty()) return text;
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
    return text;
}

bool IsWindowsOrMacEditor() {
    const engine::RuntimePlatform platform = engine::Application::platform();
    return platform == engine::RuntimePlatform::WindowsEditor || platform == engine::RuntimePlatform::OSXEditor;
}

bool IsPhone() {
    const engine::RuntimePlatform platform = engine::Application::platform();
    return platform == engine::RuntimePlatform::Android || platform == engine::RuntimePlatform::IPhonePlayer;
}

}  // namespace

// "a" with "b" and "a/" with "b" both give "a/b"; "a" with "/b" gives "/b". A drive prefix such as
// "C:" is not recognised as absolute.
std::string PathUtility::Combine(const std::string& first, const std::string& second) {
    if (first.empty()) return second;
    if (second.empty()) return first;
    if (second.front() == '/' || second.front() == '\\') return second;
    if (first.back() == '/' || first.back() == '\\') return first + second;
    return first + "/" + second;
}

std::string PathUtility::PersistentDataPath() {
    if (IsPhone()) return engine::Application::persistentDataPath();
    // With this empty result Combine returns its second part alone, so ResourcesPath becomes the
    // relative "resources".
    if (!IsWindowsOrMacEditor()) return {};
    std::string path = engine::Application::dataPath() + "/../ZVPersistentData";
    // The error_code overloads keep file system failures from throwing; a folder that cannot be
    // created is logged and its path is returned all the same.
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        std::filesystem::create_directories(path, error);
        if (error) ZVLogger::Error("[PathUtility] Cannot create {0}: {1}", path, error.message());
    }
    return path;
}

std::string PathUtility::ResourcesPath() { return Combine(PersistentDataPath(), "resources"); }

std::string PathUtility::AppDetailsPath() { return Combine(PersistentDataPath(), "AppDetails"); }

std::string PathUtility::ZVResourcePath() {
    return ReplaceAll(Combine(PersistentDataPath(), "ZVResource"), "file://", "");
}

std::string PathUtility::DeveloperExternalPath() {
    return ReplaceAll(ZelvoTool::GetZelvoResPath() + "/Developer", "file://", "");
}

std::string PathUtility::AssetBundlesExternalPath() {
    return ReplaceAll(ZelvoTool::GetZelvoResPath() + "/Developer/AssetBundles", "file://", "");
}

std::string PathUtility::GetConfigPath(const std::string& category) { return "Configs/" + category + ".json"; }

std::string PathUtility::ProjectPath() {
    // Backslashes go first, because the "/Assets" pattern has a forward slash: "C:\Proj\Assets"
    // becomes "C:/Proj/Assets", then "C:/Proj".
    return ReplaceAll(ReplaceAll(engine::Application::dataPath(), "\\", "/"), "/Assets", "");
}

std::string PathUtility::AssetBundlesOutputFullPath() { return Combine(ProjectPath(), "AssetBundles"); }

std::string PathUtility::AssetBundlesPlatformOutputFullPath() {
    return Combine(AssetBundlesOutputFullPath(), AssetBundlesUtility::GetPlatformName());
}

std::string PathUtility::GetAssetBundlesPlatformOutputFullPath(const std::string& platformName) {
    return ReplaceAll(Combine(AssetBundlesOutputFullPath(), platformName), "\\", "/");
}

}  // namespace dirudu
