/*
 * Writes a series of configuration texts to disk and checks what a newly made FPSStreamViewer
 * makes of them. A case goes through Loaded(), which replaces the file, runs Init() and hands back
 * the configuration by value, so no viewer outlives its case. The expected sizes are derived from
 * the resolutions the camera offers, and the error log tells a broken text from one that merely
 * leaves fields out.
 */
#include "devtools/FPSStreamViewer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "framework/paths/PathUtility.h"
#include "sdk/capture/tests/CaptureFixture.h"

namespace dirudu::testing {
namespace {

class FPSStreamViewerTest : public CaptureFixture {
protected:
    // The configuration the viewer reads from this file text, or from no file.
    StreamingConfig Loaded(const std::optional<std::string>& text) {
        const std::filesystem::path file = std::filesystem::path(PathUtility::ZVResourcePath()) / FPSStreamViewer::ConfigFileName;
        // Without this the previous case's file would still be there when the text is
        // std::nullopt. Removing a file that does not exist is no error.
        std::filesystem::remove(file);
        if (text) {
            std::filesystem::create_directories(file.parent_path());
            // The temporary stream is closed at the end of this statement, so the text is on disk
            // before Init() reads it.
            std::ofstream(file) << *text;
        }
        FPSStreamViewer viewer;
        viewer.Init();
        return viewer.Config();
    }
};

TEST_F(FPSStreamViewerTest, TheConfigurationFallsBackToTheDefaultsOrTheCamerasOwnResolution) {
    const std::vector<CaptureResolution> offered = ZVVideoCapture::SupportedResolutions();
    ASSERT_EQ(offered.size(), 3u);
    const CaptureResolution camera = offered[0];
    // The default for a missing or broken file. A camera of 1280x720 would give 1920x1080.
    const CaptureResolution oneAndAHalf{camera.width * 3 / 2, camera.height * 3 / 2, 30};
    const CaptureResolution half = offered[1];
    ASSERT_EQ(offered[2], oneAndAHalf);
    // The resolution object is left open here; the case that uses it adds the refresh rate and the
    // closing brace.
    const std::string halfText = R"({"width":)" + std::to_string(half.width) + R"(,"height":)" + std::to_string(half.height);
    const struct {
        std::optional<std::string> Text;
        BlendMode Blend;
        CaptureResolution Resolution;
        bool UseAudio;
        // True where one wrongly typed or unknown value makes the viewer log an error and drop the
        // whole text for the defaults.
        bool Broken;
    } cases[] = {
        {std::nullopt, BlendMode::Blend, oneAndAHalf, false, false},
        {R"({"blendMode":1,"resolution":)" + halfText + R"(,"refreshRate":25},"useAudio":true})", BlendMode::RGBOnly,
         {half.width, half.height, 25}, true, false},
        // Not offered: the camera's own at 30 Hz.
        {R"({"blendMode":2,"resolution":{"width":999,"height":333,"refreshRate":60},"useAudio":false})", BlendMode::VirtualOnly,
         camera, false, false},
        {R"({"blendMode":3})", BlendMode::WidescreenBlend, camera, false, false},
        {"not json", BlendMode::Blend, oneAndAHalf, false, true},
        {R"({"blendMode":"Blend"})", BlendMode::Blend, oneAndAHalf, false, true},
        {R"({"blendMode":9})", BlendMode::Blend, oneAndAHalf, false, true},
        {R"({"resolution":[1,2]})", BlendMode::Blend, oneAndAHalf, false, true},
        {R"({"useAudio":"yes"})", BlendMode::Blend, oneAndAHalf, false, true},
    };
    for (const auto& c : cases) {
        Logs.Clear();
        const std::string name = c.Text.value_or("(no file)");
        StreamingConfig config;
        ASSERT_NO_THROW(config = Loaded(c.Text)) << name;
        EXPECT_EQ(config.blendMode, c.Blend) << name;
        EXPECT_EQ(config.resolution, c.Resolution) << name;
        EXPECT_EQ(config.useAudio, c.UseAudio) << name;
        EXPECT_EQ(Logs.CountStartingWith(engine::LogType::Error, "[FPStreammingCast] The configuration "), c.Broken ? 1 : 0) << name;
        EXPECT_EQ(Logs.CountStartingWith(engine::LogType::Log, "[FPStreammingCast] config:blendMode:"), 1) << name;
    }
}

}  // namespace
}  // namespace dirudu::testing
