/*
 * Checks the folder and file names that PathUtility gives on Android, on a Linux player and in the
 * macOS editor. Each test builds a Host from Options first, since the paths follow the platform
 * and data folder of the live host. The editor test also works on real folders under the temporary
 * directory, which it creates and removes itself.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/Application.h"
#include "engine/host/Host.h"
#include "framework/paths/PathUtility.h"

namespace dirudu {
namespace {

using engine::RuntimePlatform;

engine::HostOptions Options(RuntimePlatform platform, const std::string& dataFolder) {
    engine::HostOptions options;
    options.platform = platform;
    options.dataFolder = dataFolder;
    return options;
}

TEST(PathUtilityTest, PhonePathsSitInThePersistentFolder) {
    engine::Host host(Options(RuntimePlatform::Android, "data"));
    // Asked from the engine and checked non-empty, because an empty prefix would turn the expected
    // values below into "/resources" and the like.
    const std::string persistent = engine::Application::persistentDataPath();
    ASSERT_FALSE(persistent.empty());
    EXPECT_EQ(PathUtility::PersistentDataPath(), persistent);
    EXPECT_EQ(PathUtility::ResourcesPath(), persistent + "/resources");
    EXPECT_EQ(PathUtility::AppDetailsPath(), persistent + "/AppDetails");
    EXPECT_EQ(PathUtility::ZVResourcePath(), persistent + "/ZVResource");
    EXPECT_EQ(PathUtility::DeveloperExternalPath(), "/storage/emulated/0/ZVResource/Developer");
    EXPECT_EQ(PathUtility::AssetBundlesExternalPath(), "/storage/emulated/0/ZVResource/Developer/AssetBundles");
    EXPECT_EQ(PathUtility::GetConfigPath("VD"), "Configs/VD.json");
}

TEST(PathUtilityTest, AnotherPlatformHasNoPersistentFolderSoPathsAreRelative) {
    engine::Host host(Options(RuntimePlatform::LinuxPlayer, "data"));
    EXPECT_EQ(PathUtility::PersistentDataPath(), "");
    EXPECT_EQ(PathUtility::AppDetailsPath(), "AppDetails");
    EXPECT_EQ(PathUtility::ZVResourcePath(), "ZVResource");
}

TEST(PathUtilityTest, TheEditorKeepsItsDataBesideTheProjectAndCreatesTheFolder) {
    // The process id keeps test processes that run at the same time out of each other's folders.
    const auto root = std::filesystem::temp_directory_path() / ("path-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Project" / "Assets");
    {
        // The inner scope ends the host before remove_all deletes the folder it was given.
        engine::Host host(Options(RuntimePlatform::OSXEditor, (root / "Project" / "Assets").string()));
        const std::string persistent = PathUtility::PersistentDataPath();
        // The ".." stays in the returned text; the next check shows that it leads to
        // Project/ZVPersistentData.
        EXPECT_EQ(persistent, (root / "Project" / "Assets").string() + "/../ZVPersistentData");
        EXPECT_TRUE(std::filesystem::is_directory(root / "Project" / "ZVPersistentData"));
        EXPECT_EQ(PathUtility::ProjectPath(), (root / "Project").string());
        EXPECT_EQ(PathUtility::AssetBundlesOutputFullPath(), (root / "Project").string() + "/AssetBundles");
        EXPECT_EQ(PathUtility::AssetBundlesPlatformOutputFullPath(),
                  (root / "Project").string() + "/AssetBundles/StandaloneOSX");
        // A backslash in the platform name comes back as a forward slash.
        EXPECT_EQ(PathUtility::GetAssetBundlesPlatformOutputFullPath("Win\\x64"),
                  (root / "Project").string() + "/AssetBundles/Win/x64");
    }
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace dirudu
