/*
 * Mounts device folders on folders of the host machine and checks which paths Resolve rewrites and
 * which it returns as given. The mounts are set through static calls and outlive a test object, so
 * the fixture adds them before each test and takes them away after it. One mount lies inside the
 * other, which lets the tests tell the deeper one from the outer one.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/app/DeviceStorage.h"

namespace engine {
namespace {

struct DeviceStorageTest : ::testing::Test {
    void SetUp() override {
        // Trailing slashes are mixed on purpose, here and in TearDown: a mount must be found again
        // however its folder is spelled.
        DeviceStorage::Mount("/storage/emulated/0/", "/tmp/phone/storage/emulated/0");
        DeviceStorage::Mount("/storage/emulated/0/Inner", "/tmp/inner/");
    }
    void TearDown() override {
        DeviceStorage::Unmount("/storage/emulated/0");
        DeviceStorage::Unmount("/storage/emulated/0/Inner/");
    }
};

TEST_F(DeviceStorageTest, MapsDevicePathsAndFileUrlsIntoTheirMountsAndLeavesOthersAlone) {
    // A mount matches whole path segments from the start of the path: "/storage/emulated/01"
    // shares the characters of the mount but not its last segment. A file URL keeps its scheme,
    // and a trailing slash is kept too.
    const struct {
        const char* given;
        const char* expected;
    } cases[] = {
        {"/storage/emulated/0/ZVResource/a.xml", "/tmp/phone/storage/emulated/0/ZVResource/a.xml"},
        {"file:///storage/emulated/0/Videos/b.mp4", "file:///tmp/phone/storage/emulated/0/Videos/b.mp4"},
        {"/storage/emulated/0", "/tmp/phone/storage/emulated/0"},
        {"/storage/emulated/0/Folder/", "/tmp/phone/storage/emulated/0/Folder/"},
        {"/storage/emulated/0/./x/../y.png", "/tmp/phone/storage/emulated/0/y.png"},
        // The deeper mount wins.
        {"/storage/emulated/0/Inner/c.png", "/tmp/inner/c.png"},
        // A ".." that leaves the mount is outside it.
        {"/storage/emulated/0/../../etc/passwd", "/storage/emulated/0/../../etc/passwd"},
        {"/storage/emulated/01/x", "/storage/emulated/01/x"},
        {"/home/user/file", "/home/user/file"},
        {"relative/storage/emulated/0/x", "relative/storage/emulated/0/x"},
        {"http://host/storage/emulated/0/x", "http://host/storage/emulated/0/x"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(DeviceStorage::Resolve(c.given), c.expected) << c.given;
    EXPECT_EQ(DeviceStorage::MountedFolder("/storage/emulated/0"), "/tmp/phone/storage/emulated/0");
}

TEST_F(DeviceStorageTest, AnUnmountedFolderIsAPlainPathAgain) {
    // Unmounting the outer folder leaves the inner mount working. TearDown unmounts this folder a
    // second time, so Unmount must accept one that is no longer mounted.
    DeviceStorage::Unmount("/storage/emulated/0/");
    EXPECT_EQ(DeviceStorage::Resolve("/storage/emulated/0/a.xml"), "/storage/emulated/0/a.xml");
    EXPECT_EQ(DeviceStorage::Resolve("/storage/emulated/0/Inner/c.png"), "/tmp/inner/c.png");
    EXPECT_TRUE(DeviceStorage::MountedFolder("/storage/emulated/0").empty());
}

}  // namespace
}  // namespace engine
