#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/dirudu/tests/support/SimulatorRun.h"
#include "engine/tests/support/TempFolder.h"
#include "imaging/ImageCodec.h"

namespace dirudu {
namespace {

namespace fs = std::filesystem;

// A 200 x 100 capture, grey, with the first `changed` pixels white.
void WriteCapture(const fs::path& file, int changed) {
    imaging::Image image;
    image.width = 200;
    image.height = 100;
    image.channels = 3;
    image.pixels.assign(static_cast<std::size_t>(image.width * image.height * 3), 90);
    for (int i = 0; i < changed * 3; ++i) image.pixels[static_cast<std::size_t>(i)] = 255;
    const auto png = imaging::ImageCodec::EncodePng(image);
    ASSERT_TRUE(png);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
}

int Keep(const fs::path& capture, const fs::path& into, const fs::path& log) {
    const pid_t child = testing::StartProgram({"/usr/bin/env", "python3", std::string(DIRUDU_SOURCE_DIR) + "/scripts/make-readme-pictures",
                                               capture.string(), "shot", "--into", into.string()},
                                              log);
    if (child < 0) return -1;
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A run that shows the same look (a few pixels of a clock changed) leaves the kept picture as it is,
// so the tests leave the tree unchanged; a changed look replaces it.
TEST(ReadmePicturesTest, TheSameLookKeepsThePictureAndAChangedOneReplacesIt) {
    engine::testing::TempFolder folder;
    const fs::path capture = folder.path / "capture.png", into = folder.path / "pictures", kept = into / "shot.png";
    const fs::path log = folder.path / "keep.log";
    WriteCapture(capture, 0);
    ASSERT_EQ(Keep(capture, into, log), 0) << testing::ReadText(log);
    const std::string first = testing::ReadText(kept);
    ASSERT_FALSE(first.empty());

    WriteCapture(capture, 150);  // 0.75 % of the pixels
    ASSERT_EQ(Keep(capture, into, log), 0) << testing::ReadText(log);
    EXPECT_EQ(testing::ReadText(kept), first) << "a clock's few pixels keep the picture";

    WriteCapture(capture, 6000);  // 30 % of the pixels
    ASSERT_EQ(Keep(capture, into, log), 0) << testing::ReadText(log);
    EXPECT_NE(testing::ReadText(kept), first) << "a changed look replaces the picture";
    const std::optional<imaging::Image> now = testing::ReadCapture(kept);
    ASSERT_TRUE(now);
    EXPECT_EQ(now->width, 200);
}

}  // namespace
}  // namespace dirudu
