extern "C" {
#include <libavformat/avformat.h>
}

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/dirudu/tests/support/SimulatorRun.h"
#include "engine/tests/support/TempFolder.h"
#include "imaging/ImageCodec.h"

namespace dirudu {
namespace {

namespace fs = std::filesystem;
using testing::RunSimulator;
using testing::SimulatorRun;
using testing::SmallEyedWorld;

// What the run must log, in this order: the status bar's capture button counts down, takes and
// saves the snapshot; its record button records until its stop button, and the file is closed
// before it goes into the gallery; the laser on the wall's photo frame then opens the photo
// window, which lists the albums.
const char* const kMilestones[] = {
    "[LoadingScene] Load Main Scene Complete...",
    "[TakePicture] TakePhoto: take photo event triggered",
    "[TakePicture] TakePhoto: 3 seconds countdown start",
    "[TakePicture] Take photo: F",
    "Kb was saved as: Zelvo_Shot_",
    "/Screenshots/Zelvo_Shot_",
    "TakeVideo: take video event triggered",
    "TakeVideo: 3 seconds countdown start",
    "Started Recording Video!",
    "TakeVideo: take video finished event triggered",
    "Stopped Video Capture Mode,Save file to :",
    "I/GalleryDataProvider: inserted video ",
    "/Record/Zelvo_Shot_Video_",
    "[PhotoWidgetContent] OnOpen",
    "[LoadAlbumListCommand] Execute",
};

// What the phone's analytics must hear, in this order: the snapshot's click and its success (only a
// finish with true counts it), the pushed message's cancel, the recording's start and stop.
const char* const kAnalytics[] = {
    "\"vezaruvuzer_controller_snapshot_click\"",
    "\"vezaruvuzer_screenshot_success\"",
    "\"vezaruvuzer_message_cancel\"",
    "\"vezaruvuzer_screenrecord_start\"",
    "\"vezaruvuzer_screenrecord_stop\"",
};

std::vector<fs::path> Files(const fs::path& folder, const std::string& prefix) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder))
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().starts_with(prefix)) files.push_back(entry.path());
    return files;
}

// The number of video packets libavformat reads from the file; -1 when it does not open.
int VideoPackets(const fs::path& file) {
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, file.c_str(), nullptr, nullptr) < 0) return -1;
    int packets = -1;
    if (avformat_find_stream_info(format, nullptr) >= 0) {
        const int video = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (video >= 0) {
            packets = 0;
            AVPacket* packet = av_packet_alloc();
            while (av_read_frame(format, packet) >= 0) {
                packets += packet->stream_index == video ? 1 : 0;
                av_packet_unref(packet);
            }
            av_packet_free(&packet);
        }
    }
    avformat_close_input(&format);
    return packets;
}

// The frames the look check sees: the status bar with its capture buttons, the recording under way,
// and the photo window's albums.
const std::vector<testing::LookFrame> kLooks = {{300, "HomeStatusBarAnchor/HomeStatusBar/HomeStatusBar_common"},
                                                {600, "HomeStatusBarAnchor/HomeStatusBar/HomeStatusBar_common"},
                                                {796, "Offset/PhotoGalleryMainView/PhotoAlbumView"}};

// What the look check finds there that stays, and why.
const std::vector<testing::KnownLook> kKnownLooks = testing::Joined(testing::kHomeLayersOverEachOther, {
    {796, "HomeCenter/Widget_Photos/Space | Offset/PhotoGalleryMainView/PhotoAlbumView",
     "the albums stand in the photo window's own frame, whose scale and move handles hang nearer, below the album row"},
});

TEST(CaptureDemoRunTest, TheStatusBarTakesASnapshotAndARecordingIntoTheGallery) {
    engine::testing::TempFolder folder;
    // No check reads a picture of the glasses: the snapshot is the camera's, at its own size.
    const fs::path world = SmallEyedWorld(folder.path, fs::path(DIRUDU_SOURCE_DIR) / "data", testing::kTinyEyeWidth, testing::kTinyEyeHeight);
    ASSERT_NE(testing::MoveWorldServicesToFreePort(world), "") << "the world names its services on a free port";
    // Each folder of the phone's gallery is an album; the recording adds "Record".
    int albums = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(world / "phone" / "gallery"))
        albums += entry.is_directory() && entry.path().filename() != "Record" ? 1 : 0;
    const SimulatorRun run =
        RunSimulator({"--headless", "--data", world.string(), "--script", "data/demo/capture.jsonl", "--look-check",
                      testing::LookCheckArgument(kLooks)},
                     folder.path);
    ASSERT_EQ(run.exitCode, 0) << run.log.substr(run.log.size() > 4000 ? run.log.size() - 4000 : 0);
    std::vector<std::string> expected = testing::kSessionStates;
    expected.push_back(testing::kLateCameraPicture);
    EXPECT_EQ(testing::UnexpectedErrorLines(run.log, expected), std::vector<std::string>{}) << "the demonstration is about no error";

    std::size_t at = 0;
    for (const char* milestone : kMilestones) {
        const std::size_t found = run.log.find(milestone, at);
        ASSERT_NE(found, std::string::npos) << "missing, or out of order: " << milestone;
        at = found + 1;
    }
    // The photo window's album list holds the snapshot's and the recording's albums.
    ASSERT_NE(run.log.find("[PhotoInfoProxy] QueryAlbumList: number of albums " + std::to_string(albums + 1), at),
              std::string::npos);
    EXPECT_EQ(run.log.find("captured targetTexture is null"), std::string::npos);
    EXPECT_EQ(run.log.find("Event_VideoRecordModule_RecordFailed"), std::string::npos);
    // The look check saw the bar and the photo window, and nothing amiss it does not know.
    EXPECT_EQ(testing::LookProblems(run.log, kLooks, kKnownLooks), std::vector<std::string>{});

    const fs::path phone = folder.path / "data-home" / "dirudu" / "phone";
    const std::string events = testing::AnalyticsOf(folder.path);
    at = 0;
    for (const char* event : kAnalytics) {
        const std::size_t found = events.find(event, at);
        ASSERT_NE(found, std::string::npos) << "analytics missing, or out of order: " << event;
        at = found + 1;
    }

    // The snapshot is a picture of the glasses' view, the recording a whole MP4 file.
    const std::vector<fs::path> shots = Files(phone / "gallery" / "Screenshots", "Zelvo_Shot_");
    ASSERT_EQ(shots.size(), 1u);
    std::ifstream in(shots[0], std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::optional<imaging::Image> image = imaging::ImageCodec::Decode(bytes);
    ASSERT_TRUE(image && image->IsValid()) << shots[0];
    EXPECT_EQ(image->width, 1920);
    EXPECT_EQ(image->height, 1080);

    const std::vector<fs::path> videos = Files(phone / "gallery" / "Record", "");
    ASSERT_EQ(videos.size(), 1u);
    EXPECT_TRUE(videos[0].filename().string().starts_with("Zelvo_Shot_Video_")) << videos[0];
    // Recorded from the end of the countdown to the stop, about two seconds at 30 frames a second.
    EXPECT_GT(VideoPackets(videos[0]), 30) << videos[0];
    // The log names the file the encoder wrote.
    const std::size_t saved = run.log.find("Save file to :");
    ASSERT_NE(saved, std::string::npos);
    const std::string written = run.log.substr(saved + 14, run.log.find('\n', saved) - saved - 14);
    EXPECT_TRUE(fs::path(written).filename().string().starts_with("Zelvo_Video_")) << written;
    ASSERT_TRUE(fs::is_regular_file(written)) << written;
    EXPECT_EQ(fs::file_size(written), fs::file_size(videos[0])) << "the gallery holds the whole file";
}

}  // namespace
}  // namespace dirudu
