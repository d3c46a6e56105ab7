/*
 * Checks how a preview video's relative path is turned into an absolute one, and how the preview
 * component drives the quad and the player that share its scene object. The path test changes the
 * disk one step at a time and asks again after each step, so the order of its steps matters. The
 * other two tests take their parts from MakePreview, or a bare object, and read the outcome off
 * the player, the quad's material or the log. The last one opens a real file, so it waits on
 * another thread.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/app/DeviceStorage.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture2D.h"
#include "engine/tests/support/TempFolder.h"
#include "engine/video/VideoPlayer.h"
#include "framework/files/FileUtility.h"
#include "framework/paths/PathUtility.h"
#include "framework/tests/settings/SettingsTestSupport.h"
#include "home/icons/AppIconVideoPreview.h"

namespace dirudu {
namespace {

class AppIconVideoPreviewTest : public testing::SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        Start(true);
    }

    // A quad with the default material and a player that waits to be told, both under the preview.
    struct Parts {
        engine::Ref<engine::MeshRenderer> quad;
        engine::Ref<engine::VideoPlayer> player;
        engine::Ref<AppIconVideoPreview> preview;
    };
    // The preview goes on last. It reports a lost quad as soon as it is added, as the bare object
    // below shows, so the quad has to be on the object before it.
    static Parts MakePreview() {
        engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("Preview");
        Parts parts;
        parts.quad = object->AddComponent<engine::MeshRenderer>();
        parts.quad->SetSharedMaterial(engine::Primitives::DefaultMaterial());
        parts.player = object->AddComponent<engine::VideoPlayer>();
        // Off from the start, so the true read back after Init shows that the preview turned it
        // on.
        parts.player->SetPlayOnAwake(false);
        parts.preview = object->AddComponent<AppIconVideoPreview>();
        return parts;
    }
};

// The developer folder lies in the phone's shared storage, mounted here on the test's own folder;
// a video there comes before one of the resources folder.
TEST_F(AppIconVideoPreviewTest, APreviewVideoIsFoundInTheDeveloperFolderThenTheResourcesFolderAndAFolderOfItsNameIsNone) {
    engine::testing::TempFolder storage;
    engine::DeviceStorage::Mount("/storage/emulated/0/", storage.path);
    const std::string relative = "Videos/Previews/NativeApp/preview-com.example.notes-720p.mp4";
    const std::string resources = PathUtility::ResourcesPath() + "/" + relative;
    const std::string developer = PathUtility::DeveloperExternalPath() + "/" + relative;
    EXPECT_EQ(AppIconVideoPreview::GetAbsoluteVideoPath(relative), "") << "found nowhere";
    // Makes the whole chain of folders, the last one carrying the video's own name. The remove
    // further down takes only that empty last folder and leaves its parents for the file.
    std::filesystem::create_directories(resources);
    EXPECT_EQ(AppIconVideoPreview::GetAbsoluteVideoPath(relative), "") << "a folder of that name is no video";
    std::filesystem::remove(resources);
    FileUtility::WriteFile(std::string("video"), resources);
    EXPECT_EQ(AppIconVideoPreview::GetAbsoluteVideoPath(relative), resources);
    storage.Write("ZVResource/Developer/" + relative, "video");
    EXPECT_EQ(AppIconVideoPreview::GetAbsoluteVideoPath(relative), developer) << "the developer's video first";
    // The checks above are EXPECT, which go on after a failure, so the mount is taken off even
    // then and does not stay for the next test.
    engine::DeviceStorage::Unmount("/storage/emulated/0/");
}

TEST_F(AppIconVideoPreviewTest, ThePreviewPlaysItsFileOnItsQuadAndSaysWhenItHasNoQuad) {
    const auto [quad, player, preview] = MakePreview();
    ASSERT_TRUE(quad->material());
    EXPECT_TRUE(quad->material()->shader()) << "a screen shader on the quad";
    preview->Init("/videos/preview.mp4");
    EXPECT_EQ(player->url(), "/videos/preview.mp4");
    EXPECT_TRUE(player->playOnAwake());

    // No frame runs before the log is read, so the error has to come from adding the component.
    // The count of one also shows that the preview with a quad logged none.
    engine::SceneObject::Create("Bare")->AddComponent<AppIconVideoPreview>();
    EXPECT_EQ(Log().Count(engine::LogType::Error, "Icon Preview Renderer Lost !"), 1);
}

TEST_F(AppIconVideoPreviewTest, TheQuadShowsThePlayersPictureOnceTheVideoIsOpen) {
    const auto [quad, player, preview] = MakePreview();
    preview->Init((std::filesystem::path(DIRUDU_SOURCE_DIR) / "data/video/sample.mp4").string());
    // The player opens the file on its own thread: its pace is the machine's, not the host's frames.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    // Ends on the first texture or at the deadline; the assertion after the loop tells the two
    // apart.
    while (!player->texture() && std::chrono::steady_clock::now() < deadline) {
        Settle(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(player->texture());
    Settle(2);
    EXPECT_EQ(quad->material()->mainTexture(), engine::Ref<engine::Texture>(player->texture()));
}

}  // namespace
}  // namespace dirudu
