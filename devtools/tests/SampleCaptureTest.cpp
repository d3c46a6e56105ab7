// The capture samples and their gallery providers on simulated glasses and phone: photos and
// recordings in the phone's gallery, the recording's settings panel, and the camera views.
extern "C" {
#include <libavformat/avformat.h>
}

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "devtools/sdk_samples/capture/CameraCaptureController.h"
#include "devtools/sdk_samples/capture/CameraYUVCaptureController.h"
#include "devtools/sdk_samples/capture/PhotoCaptureExample.h"
#include "devtools/sdk_samples/capture/VideoCapture2LocalExample.h"
#include "devtools/sdk_samples/capture/VideoRecordConfigPanel.h"
#include "devtools/sdk_samples/gallery/MockGalleryDataProvider.h"
#include "devtools/sdk_samples/gallery/NativeGalleryDataProvider.h"
#include "devtools/sdk_samples/hub/HubSampleScenes.h"
#include "engine/app/Application.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "phone/PhoneControl.h"
#include "engine/render/Camera.h"
#include "sdk/capture/CaptureBehaviourBase.h"
#include "sdk/capture/VideoEncoder.h"
#include "sdk/capture/tests/CaptureFixture.h"
#include "sdk/core/ZVHMDPoseTracker.h"
#include "sdk/core/ZVSessionManager.h"

namespace dirudu::testing {
namespace {

using engine::LogType;
using engine::Ref;
using engine::SceneObject;
namespace fs = std::filesystem;

// The video packets of an MP4 as libavformat reads it; -1 when it is no whole video file.
int VideoPackets(const fs::path& file) {
    // The pointer starts null so that avformat_open_input allocates the context itself. When
    // opening fails it frees that context too, so the early return has nothing to close.
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, file.c_str(), nullptr, nullptr) < 0) return -1;
    // From here on the context is open, and both ways out of the function have to close it.
    if (avformat_find_stream_info(format, nullptr) < 0) {
        avformat_close_input(&format);
        return -1;
    }
    int video = -1;
    // The loop runs on after a match, so with several video streams the last one is counted.
    // Without one, video stays -1, which no packet's stream_index equals.
    for (unsigned i = 0; i < format->nb_streams; ++i)
        if (format->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO) video = static_cast<int>(i);
    int packets = 0;
    AVPacket* packet = av_packet_alloc();
    // A negative result means the end of the file or a read error alike, so a file that breaks off
    // counts the packets before the break.
    while (av_read_frame(format, packet) >= 0) {
        packets += packet->stream_index == video ? 1 : 0;
        // Each successful read hands over a reference to the packet's data; it is dropped before
        // the same AVPacket is filled again.
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    avformat_close_input(&format);
    // A readable file without a video stream gives -1, one with an empty video stream gives 0. The
    // tests ask for more than 15, so both fail them.
    return video < 0 ? -1 : packets;
}

// Lists the regular files directly in the folder, without descending. The error_code overload
// turns a missing folder into an empty list instead of an exception. Directory order is
// unspecified, so the paths are sorted; tests compare whole lists and index into them.
std::vector<fs::path> Files(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Returns the bytes unchanged: binary mode and the stream buffer iterator neither translate nor
// skip whitespace. A file that cannot be opened reads as an empty string, the same as an empty
// file.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Shared ground of the sample tests: it finds what the samples left on disk and drives the
// recording sample through its one button. Time passes only as simulated camera frames, so the
// helpers wait for a condition within a frame limit and do not sleep.
class SampleCaptureTest : public CaptureFixture {
protected:
    // The base goes first because m_Phone is used right after it. The permission answers are then
    // in place before a test body makes its first sample.
    void SetUp() override {
        CaptureFixture::SetUp();
        m_Phone->Control().SetPermissionAnswers(true, true);
    }
    // The session manager is a singleton and would carry a test's pose tracker into the next test,
    // so the tracker is cleared here for every test, also for those that set none.
    void TearDown() override {
        ZVSessionManager::Instance().SetHMDPoseTracker({});
        CaptureFixture::TearDown();
    }
    // Only builds the path; the folder may not exist yet, which Files() reports as an empty list.
    fs::path Gallery(const char* folder) const { return m_Folder.path / "phone" / "gallery" / folder; }
    // The samples' own files of a gallery folder (the phone comes with pictures of its own).
    std::vector<fs::path> Shots(const char* folder) const {
        // Files() sorts, so the shots come in path order. Recordings are named
        // "Zelvo_Shot_Video_..." and pass the same prefix test, so this serves "Record" as well as
        // "Screenshots".
        std::vector<fs::path> shots;
        for (const fs::path& file : Files(Gallery(folder)))
            if (file.filename().string().starts_with("Zelvo_Shot_")) shots.push_back(file);
        return shots;
    }
    // Counts 30 camera frames to the second. Adding 0.5 before the cast rounds to the nearest
    // frame: 1.0 gives 30.5 and so 30 frames, 0.3 gives 9.5 and so 9. A product just below a whole
    // number would otherwise lose a frame.
    void Seconds(float seconds) { CameraFrames(static_cast<int>(seconds * 30.0f + 0.5f)); }

    // A recording sample without its controls, or with sliders and their texts.
    Ref<VideoCapture2LocalExample> Recorder(bool sliders) {
        // The object is inactive while it is put together, so the sample first becomes active with
        // its sliders and texts already assigned.
        Ref<SceneObject> object = SceneObject::Create("VideoCapture2LocalExample");
        object->SetActive(false);
        Ref<VideoCapture2LocalExample> sample = object->AddComponent<VideoCapture2LocalExample>();
        if (sliders) {
            sample->m_SliderMic = SceneObject::Create("Mic", object->transform())->AddComponent<engine::Slider>();
            sample->m_SliderApp = SceneObject::Create("App", object->transform())->AddComponent<engine::Slider>();
            sample->m_TextMic = SceneObject::Create("MicText", object->transform())->AddComponent<engine::Text>();
            sample->m_TextApp = SceneObject::Create("AppText", object->transform())->AddComponent<engine::Text>();
        }
        object->SetActive(true);
        return sample;
    }
    // A press of the record button and the frames until the recording runs.
    bool StartRecording(const Ref<VideoCapture2LocalExample>& sample) {
        // The log keeps the lines of earlier recordings, so the count before the press is the
        // baseline. For a second recording it is 1 and has to reach 2; testing for the mere
        // presence of the line would succeed too early.
        const int started = Logs.CountContaining(LogType::Log, "Started Recording Video!");
        sample->OnClickPlayButton();
        return CameraFramesUntil(
            [&] { return sample->IsRecording() && Logs.CountContaining(LogType::Log, "Started Recording Video!") > started; },
            300);
    }
    // The button is a toggle, so this must be called while a recording runs; otherwise the press
    // would start one. The outcome of the wait is not returned, and a test that depends on it
    // checks VideoCapture() itself.
    void StopRecording(const Ref<VideoCapture2LocalExample>& sample) {
        sample->OnClickPlayButton();
        CameraFramesUntil([&] { return !sample->VideoCapture(); }, 60);
    }
    // The configuration of the encoder that the running recording started with.
    std::string LastEncoderConfig() const {
        // The calls are in order, so the last match wins; with no match the result is empty. The
        // name has to be spelled exactly as the call log has it. ClearCalls() also wipes what this
        // reads.
        std::string last;
        for (const auto& call : vendor::media_codec::Calls())
            if (call.name == "HWEncoderSetConfigration") last = call.argument;
        return last;
    }
};

// The mock gallery writes into the persistent folder's shots, creating the folder and replacing a
// file of the same name; names that are not plain file names are refused and write nothing; videos
// touch nothing.
TEST_F(SampleCaptureTest, TheMockGalleryWritesPlainNamesOnlyAndReplacesAFileOfTheSameName) {
    const samples::MockGalleryDataProvider gallery;
    const fs::path persistent = engine::Application::persistentDataPath();
    const fs::path shots = persistent / "ZelvoShots" / "Screenshots";
    gallery.InsertImage({'o', 'n', 'e'}, "a.png", "Screenshots");
    gallery.InsertImage({'t', 'w', 'o', '!'}, "a.png", "Screenshots");
    // Comparing the whole list shows that the second insert left neither a renamed copy nor a
    // temporary file beside "a.png".
    EXPECT_EQ(Files(shots), std::vector<fs::path>{shots / "a.png"});
    EXPECT_EQ(Read(shots / "a.png"), "two!");

    // The cases cover parent steps in the name and in the folder, both kinds of slash, an empty
    // name and an absolute folder. The last matters because joining a filesystem path with an
    // absolute one discards the left side: shots / "/tmp" is just "/tmp".
    const struct {
        const char* name;
        const char* folder;
    } refused[] = {{"../escape.png", "Screenshots"}, {"a.png", ".."},       {"a.png", "../.."},
                   {"sub/b.png", "Screenshots"},     {"c.png", "x\\y"},      {"", "Screenshots"},
                   {"..", "Screenshots"},            {"d.png", "/tmp"}};
    for (const auto& c : refused)
        EXPECT_THROW(gallery.InsertImage({'x'}, c.name, c.folder), std::invalid_argument) << c.folder << " / " << c.name;
    // Walks the whole persistent folder, so a refused insert that wrote into some other subfolder
    // would show up here. Files under a cache folder are left out of the comparison.
    std::vector<fs::path> everything;
    for (const auto& entry : fs::recursive_directory_iterator(persistent))
        if (entry.is_regular_file() && entry.path().string().find("/cache/") == std::string::npos)
            everything.push_back(entry.path());
    EXPECT_EQ(everything, std::vector<fs::path>{shots / "a.png"});
    // The walk above sees nothing outside the persistent folder, so its parent is looked at
    // separately.
    EXPECT_FALSE(fs::exists(persistent.parent_path() / "escape.png"));

    const fs::path video = m_Folder.path / "clip.mp4";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // gallery is given the path.
    std::ofstream(video) << "not yet";
    gallery.InsertVideo(video.string(), "clip.mp4", "Record");
    EXPECT_FALSE(fs::exists(persistent / "ZelvoShots" / "Record"));
    EXPECT_EQ(Read(video), "not yet");
}

// A photo lands in the gallery's "Screenshots" as PNG, shown on a quad 3 m ahead of the head; a
// second press while it is taken only warns; each photo makes and disposes its own capture.
TEST_F(SampleCaptureTest, APhotoLandsInScreenshotsAndASecondPressWhileTakingOnlyWarns) {
    HubSampleScenes::RegisterTemplates();
    Ref<SceneObject> rig = SceneObject::Create("Rig");
    Ref<ZVHMDPoseTracker> tracker = rig->AddComponent<ZVHMDPoseTracker>();
    tracker->centerAnchor = SceneObject::Create("Center", rig->transform())->transform();
    // A yaw of 90 degrees turns forward from +z to +x, so 3 m ahead of a head at height 1.5 is (3,
    // 1.5, 0), the position expected below. A picture that ignored the head's rotation would be at
    // (0, 1.5, 3).
    tracker->centerAnchor->SetPositionAndRotation({0.0f, 1.5f, 0.0f}, engine::Quaternion::Euler(0, 90, 0));
    ZVSessionManager::Instance().SetHMDPoseTracker(tracker);
    Ref<PhotoCaptureExample> sample = SceneObject::Create("PhotoCaptureExample")->AddComponent<PhotoCaptureExample>();
    Host.RunFrames(1);

    sample->TakeAPhoto();
    EXPECT_TRUE(sample->IsOnPhotoProcess());
    // No frame runs between the two presses, so the first photo is certainly still in progress.
    sample->TakeAPhoto();
    EXPECT_EQ(Logs.CountContaining(LogType::Warning, "Currently in the process of taking pictures, Can not take photo ."), 1);
    ASSERT_TRUE(CameraFramesUntil([&] { return !sample->IsOnPhotoProcess(); }, 300));
    EXPECT_FALSE(sample->PhotoCaptureObject()) << "disposed with the photo";
    EXPECT_EQ(sample->CameraResolution(), (CaptureResolution{1280, 720, 30}));

    const std::vector<fs::path> shots = Shots("Screenshots");
    // An ASSERT, because the lines below index shots[0].
    ASSERT_EQ(shots.size(), 1u) << "one photo for the two presses";
    const std::string name = shots[0].filename().string();
    EXPECT_TRUE(name.starts_with("Zelvo_Shot_") && name.ends_with(".png")) << name;
    // A PNG file begins with the byte 0x89 and has the letters in bytes 1 to 3, hence the offset
    // of 1.
    EXPECT_EQ(Read(shots[0]).substr(1, 3), "PNG");
    Ref<SceneObject> picture = SceneObject::Find("picture");
    ASSERT_TRUE(picture);
    EXPECT_LT(engine::Vector3::Distance(picture->transform()->position(), {3.0f, 1.5f, 0.0f}), 1e-3f);
    Ref<engine::MeshRenderer> renderer = picture->GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->sharedMaterial()->shader(), engine::Shader::Find(PhotoCaptureExample::PICTURE_SHADER));
    EXPECT_TRUE(renderer->sharedMaterial()->GetTexture("_MainTex"));

    sample->TakeAPhoto();
    ASSERT_TRUE(CameraFramesUntil([&] { return !sample->IsOnPhotoProcess(); }, 300));
    // Two files also prove that the second photo got a name of its own; the same name would have
    // left one.
    EXPECT_EQ(Shots("Screenshots").size(), 2u) << "the next press takes the next photo";
}

// Without an RGB camera the capture offers 1280 x 720 and the photo is saved all the same.
TEST_F(SampleCaptureTest, WithoutAnRgbCameraThePhotoIsTakenAt1280x720) {
    // The glasses are changed before the sample exists, so it never meets the fixture's default
    // ones.
    ASSERT_TRUE(UseGlasses("Plover"));
    Ref<PhotoCaptureExample> sample = SceneObject::Create("PhotoCaptureExample")->AddComponent<PhotoCaptureExample>();
    Host.RunFrames(1);
    sample->TakeAPhoto();
    ASSERT_TRUE(CameraFramesUntil([&] { return !sample->IsOnPhotoProcess(); }, 300));
    EXPECT_EQ(sample->CameraResolution(), (CaptureResolution{1280, 720, 30}));
    EXPECT_EQ(Shots("Screenshots").size(), 1u);
}

// Without sliders a recording takes the factors 5.0 and 1.0, the gallery's "Record" gets the whole
// MP4 at the stop, and a second recording keeps the first one's file.
TEST_F(SampleCaptureTest, RecordingsLandWholeInRecordEachInAFileOfItsOwn) {
    Ref<VideoCapture2LocalExample> sample = Recorder(false);
    Host.RunFrames(1);
    ASSERT_TRUE(StartRecording(sample));
    EXPECT_EQ(Logs.CountContaining(LogType::Log, "Started Recording Video!"), 1);
    const std::string config = LastEncoderConfig();
    // The flags gather over all volume calls, so neither their order nor further calls between
    // them matter. An argument is the index of the source and its factor with six decimals, for
    // example "0 5.000000" for the microphone.
    bool micFive = false, appOne = false;
    for (const auto& call : vendor::media_codec::Calls()) {
        if (call.name != "HWEncoderAdjustVolume") continue;
        micFive |= call.argument == "0 5.000000";
        appOne |= call.argument == "1 1.000000";
    }
    EXPECT_TRUE(micFive && appOne) << "microphone 5.0 and application 1.0";
    Seconds(1.0f);
    StopRecording(sample);
    ASSERT_FALSE(sample->VideoCapture()) << "the next press makes a new capture";
    std::vector<fs::path> videos = Shots("Record");
    ASSERT_EQ(videos.size(), 1u) << "inserted at the stop, the file closed";
    EXPECT_TRUE(videos[0].filename().string().starts_with("Zelvo_Shot_Video_")) << videos[0];
    // One second is about 30 frames. Asking for more than half of them leaves room for frames lost
    // at the start and the stop, and still rejects the -1 of an unreadable file.
    EXPECT_GT(VideoPackets(videos[0]), 15) << "a whole MP4 of about a second";

    // The same sample records again, which shows that the stop left it ready for another press.
    ASSERT_TRUE(StartRecording(sample));
    Seconds(1.0f);
    StopRecording(sample);
    videos = Shots("Record");
    ASSERT_EQ(videos.size(), 2u);
    // These are the sample's own recordings in the persistent folder, apart from the copies in the
    // phone's gallery. The list is sorted and the names differ only in their time, so kept[1] is
    // the later one.
    std::vector<fs::path> kept;
    for (const fs::path& file : Files(engine::Application::persistentDataPath()))
        if (file.filename().string().starts_with("Zelvo_Record_")) kept.push_back(file);
    ASSERT_EQ(kept.size(), 2u) << "the second recording did not overwrite the first";
    for (const fs::path& file : kept) EXPECT_GT(VideoPackets(file), 15) << file;
    // Named after the wall clock, so a later run of the sample cannot take an earlier one's name.
    const long long now = std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count();
    const std::string stem = kept[1].stem().string();
    // Cutting off the prefix leaves the milliseconds: "Zelvo_Record_1700000000000" becomes
    // 1700000000000. A name without digits there makes stoll throw and fails the test.
    const long long named = std::stoll(stem.substr(std::string("Zelvo_Record_").size()));
    // A minute covers a slow run, while a name taken from a clock that starts with the program
    // would be off by decades.
    EXPECT_LT(std::llabs(now - named), 60'000) << stem;
}

// The sliders start at 1 within 0.1 to 10 and their values are the recording's factors; a change
// while recording reaches the encoder.
TEST_F(SampleCaptureTest, TheSlidersSetTheFactorsAndAChangeWhileRecordingReachesTheEncoder) {
    Ref<VideoCapture2LocalExample> sample = Recorder(true);
    Host.RunFrames(1);
    EXPECT_FLOAT_EQ(sample->m_SliderMic->minValue(), 0.1f);
    EXPECT_FLOAT_EQ(sample->m_SliderMic->maxValue(), 10.0f);
    EXPECT_FLOAT_EQ(sample->m_SliderApp->value(), 1.0f);
    EXPECT_EQ(sample->m_TextMic->text(), "1.0");
    ASSERT_TRUE(StartRecording(sample));
    // The start of the recording has already set both volumes. Clearing the log leaves only the
    // calls that the slider causes.
    vendor::media_codec::ClearCalls();
    // No frame runs before the checks, so the text and the encoder have to follow within SetValue
    // itself.
    sample->m_SliderMic->SetValue(2.5f);
    EXPECT_EQ(sample->m_TextMic->text(), "2.5");
    std::vector<std::string> volumes;
    for (const auto& call : vendor::media_codec::Calls())
        if (call.name == "HWEncoderAdjustVolume") volumes.push_back(call.argument);
    // The exact list also shows that moving the microphone's slider does not send the
    // application's factor again.
    EXPECT_EQ(volumes, std::vector<std::string>{"0 2.500000"});
    StopRecording(sample);
}

// The panel shows the sample's settings, the offered names only; a choice while recording waits
// for the next recording.
TEST_F(SampleCaptureTest, TheConfigPanelShowsTheSettingsAndAChoiceWaitsForTheNextRecording) {
    Ref<VideoCapture2LocalExample> sample = Recorder(false);
    // A mode that the panel does not offer, set before the panel becomes active, to see which
    // entry it falls back to.
    sample->blendMode = BlendMode::WidescreenBlend;
    sample->audioState = AudioState::MicAudio;
    Ref<SceneObject> object = SceneObject::Create("Panel");
    // Inactive until the sample and all the controls are assigned, as in Recorder().
    object->SetActive(false);
    Ref<VideoRecordConfigPanel> panel = object->AddComponent<VideoRecordConfigPanel>();
    panel->m_VideoCapture2LocalExample = sample;
    const auto dropdown = [&](const char* name) {
        Ref<SceneObject> child = SceneObject::Create(name, object->transform());
        child->AddComponent<engine::RectTransform>();
        return child->AddComponent<engine::Dropdown>();
    };
    panel->m_QualityDropDown = dropdown("Quality");
    panel->m_RenderModeDropDown = dropdown("RenderMode");
    panel->m_AudioStateDropDown = dropdown("Audio");
    panel->m_UseGreenBGToggle = SceneObject::Create("Green", object->transform())->AddComponent<engine::Toggle>();
    object->SetActive(true);
    Host.RunFrames(1);
    const auto texts = [](const Ref<engine::Dropdown>& d) {
        std::vector<std::string> all;
        for (const auto& option : d->options()) all.push_back(option.text);
        return all;
    };
    EXPECT_EQ(texts(panel->m_RenderModeDropDown), (std::vector<std::string>{"Blend", "RGBOnly", "VirtualOnly"}));
    EXPECT_EQ(texts(panel->m_AudioStateDropDown),
              (std::vector<std::string>{"MicAudio", "ApplicationAudio", "ApplicationAndMicAudio"}));
    EXPECT_EQ(panel->m_QualityDropDown->value(), 0);
    EXPECT_EQ(panel->m_RenderModeDropDown->value(), 0) << "WidescreenBlend is not offered";
    EXPECT_EQ(panel->m_AudioStateDropDown->value(), 0);
    EXPECT_FALSE(panel->m_UseGreenBGToggle->isOn());

    // Set on the sample directly, so the recording starts with Blend; the panel's later choice of
    // RGBOnly can then be told apart from what is running.
    sample->blendMode = BlendMode::Blend;
    ASSERT_TRUE(StartRecording(sample));
    // The baseline for both later comparisons: unchanged during this recording, different in the
    // next.
    const std::string first = LastEncoderConfig();
    // Values are positions in the option lists: 1 is "RGBOnly" in the list checked above, and 2 in
    // the quality list selects Low. The sample's fields must change at once, as no frame runs
    // before they are checked.
    panel->m_RenderModeDropDown->SetValue(1);
    panel->m_QualityDropDown->SetValue(2);
    panel->m_UseGreenBGToggle->SetIsOn(true);
    EXPECT_EQ(sample->blendMode, BlendMode::RGBOnly);
    EXPECT_EQ(sample->resolutionLevel, VideoCapture2LocalExample::ResolutionLevel::Low);
    EXPECT_TRUE(sample->useGreenBackGround);
    // Nine frames give a change that is applied late the chance to show.
    Seconds(0.3f);
    EXPECT_EQ(LastEncoderConfig(), first) << "the running recording keeps its settings";
    EXPECT_NE(sample->VideoCapture()->GetContext()->GetBehaviour()->CaptureCamera->backgroundColor(),
              engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(sample->VideoCapture()->GetContext()->RequestCameraParam().blendMode, BlendMode::Blend);
    StopRecording(sample);

    // A mask with bit 3 alone, so the capture camera can only have it from the sample.
    sample->cullingMask = 1 << 3;
    ASSERT_TRUE(StartRecording(sample));
    // Asked for again after the second start, because the stop released the first capture with its
    // context. The pointer is not used after the StopRecording below.
    CaptureBehaviourBase* behaviour = sample->VideoCapture()->GetContext()->GetBehaviour();
    ASSERT_TRUE(behaviour && behaviour->CaptureCamera);
    EXPECT_EQ(behaviour->CaptureCamera->backgroundColor(), engine::Color(0.0f, 1.0f, 0.0f, 1.0f)) << "the green background";
    EXPECT_EQ(behaviour->CaptureCamera->cullingMask(), 1 << 3);
    const CameraParameters next = sample->VideoCapture()->GetContext()->RequestCameraParam();
    // The expected width comes from the sample's own table, so the test holds if the sizes of the
    // levels change.
    EXPECT_EQ(next.cameraResolutionWidth, sample->GetResolutionByLevel(VideoCapture2LocalExample::ResolutionLevel::Low).width);
    EXPECT_NE(LastEncoderConfig(), first);
    StopRecording(sample);
}

// The YUV planes reach their slots of the image's material; stopping twice is harmless and hides
// the image; the RGB view's Pause before Play does nothing, and Play runs the camera.
TEST_F(SampleCaptureTest, TheCameraViewsBindTheirPicturesPauseOnlyWhatPlaysAndStopTwiceHarmlessly) {
    HubSampleScenes::RegisterTemplates();
    Ref<SceneObject> object = SceneObject::Create("Yuv");
    object->SetActive(false);
    Ref<CameraYUVCaptureController> yuv = object->AddComponent<CameraYUVCaptureController>();
    Ref<SceneObject> image = SceneObject::Create("CaptureImage", object->transform());
    image->AddComponent<engine::RectTransform>();
    yuv->CaptureImage = image->AddComponent<engine::RawImage>();
    // The image gets a material of its own with the controller's shader, whose three texture slots
    // are checked below.
    yuv->CaptureImage->SetMaterial(engine::Object::New<engine::Material>(engine::Shader::Find(CameraYUVCaptureController::SHADER)));
    yuv->FrameCount = SceneObject::Create("Count", object->transform())->AddComponent<engine::Text>();
    object->SetActive(true);
    // Nobody calls Play here: this view starts its camera when it becomes active, unlike the RGB
    // view further down. The texture may not exist in the first frames, so it is tested before its
    // frame count is read.
    ASSERT_TRUE(CameraFramesUntil([&] { return yuv->YuvCamTexture() && yuv->YuvCamTexture()->FrameCount() > 2; }, 120));
    // The frame and the material are read while the camera runs, since Stop below drops the
    // texture object.
    const ZVRGBCamTextureYUV::YUVTextureFrame& frame = yuv->YuvCamTexture()->GetTexture();
    const Ref<engine::Material> material = yuv->CaptureImage->material();
    EXPECT_EQ(material->GetTexture("_MainTex"), frame.textureY);
    EXPECT_EQ(material->GetTexture("_UTex"), frame.textureU);
    EXPECT_EQ(material->GetTexture("_VTex"), frame.textureV);
    ASSERT_TRUE(frame.textureY && frame.textureU);
    // The colour planes have half the width of the brightness plane: a Y plane 640 wide goes with
    // a U plane 320 wide.
    EXPECT_EQ(frame.textureU->width() * 2, frame.textureY->width());
    // One more frame lets the label catch up with the count.
    CameraFrames(1);
    EXPECT_EQ(yuv->FrameCount->text(), std::to_string(yuv->YuvCamTexture()->FrameCount()));
    yuv->Stop();
    // The second call finds the texture already gone and must cope with that.
    yuv->Stop();
    EXPECT_FALSE(yuv->YuvCamTexture());
    EXPECT_FALSE(yuv->CaptureImage->enabled());
    // Play after Stop has to make a new texture and show the image again.
    yuv->Play();
    ASSERT_TRUE(yuv->YuvCamTexture());
    EXPECT_TRUE(yuv->YuvCamTexture()->IsPlaying());
    EXPECT_TRUE(yuv->CaptureImage->enabled());
    // Stopped before the RGB view is made, so the two views do not run the camera at the same
    // time.
    yuv->Stop();

    Ref<SceneObject> rgbObject = SceneObject::Create("Rgb");
    Ref<CameraCaptureController> rgb = rgbObject->AddComponent<CameraCaptureController>();
    rgb->CaptureImage = SceneObject::Create("Image", rgbObject->transform())->AddComponent<engine::RawImage>();
    CameraFrames(2);
    ASSERT_TRUE(rgb->RGBCamTexture());
    EXPECT_EQ(rgb->RGBCamTexture()->CurrentState(), CameraModelView::State::Stopped) << "the camera waits for Play";
    // Pausing a stopped camera must leave it Stopped; moving to a paused state here would let a
    // later Play resume something that never ran.
    rgb->Pause();
    EXPECT_EQ(rgb->RGBCamTexture()->CurrentState(), CameraModelView::State::Stopped);
    rgb->Play();
    ASSERT_TRUE(CameraFramesUntil([&] { return rgb->RGBCamTexture()->FrameCount() > 1; }, 120));
    EXPECT_EQ(rgb->CaptureImage->texture(), rgb->RGBCamTexture()->GetTexture());
    rgb->Pause();
    // The count at the pause is the baseline; five further camera frames must not raise it.
    const int paused = rgb->RGBCamTexture()->FrameCount();
    CameraFrames(5);
    EXPECT_EQ(rgb->RGBCamTexture()->FrameCount(), paused) << "paused, no frame is taken";
    // This stops from the paused state, and the repeat then runs without a texture.
    rgb->Stop();
    rgb->Stop();
    EXPECT_FALSE(rgb->RGBCamTexture());
}

// The samples' gallery on the phone: the image as PNG of the folder, the video copied whole.
TEST_F(SampleCaptureTest, TheNativeGalleryHandsImagesAndVideosToThePhonesGallery) {
    const samples::NativeGalleryDataProvider gallery;
    // The pixels do not matter, because the stored file is compared with this texture's own
    // encoding.
    engine::Ref<engine::Texture2D> texture = engine::Object::New<engine::Texture2D>(4, 4);
    // The phone has pictures of its own in this folder, so the test compares the count before and
    // after instead of expecting one file.
    const std::vector<fs::path> before = Files(Gallery("Screenshots"));
    gallery.InsertImage(texture->EncodeToPNG(), "shot.png", "Screenshots");
    const std::vector<fs::path> after = Files(Gallery("Screenshots"));
    EXPECT_EQ(after.size(), before.size() + 1);
    // Encodes the texture a second time and turns the bytes into a string for Read(). This relies
    // on the encoder giving the same bytes for the same texture.
    EXPECT_EQ(Read(Gallery("Screenshots") / "shot.png"), [&] {
        const std::vector<std::uint8_t> png = texture->EncodeToPNG();
        return std::string(png.begin(), png.end());
    }());
    // A missing source is reported through the result, which tests as false, and not by an
    // exception as with the mock's refused names.
    EXPECT_FALSE(gallery.InsertVideo((m_Folder.path / "missing.mp4").string(), "v.mp4", "Record"))
        << "the phone answers nothing for a missing file";
}

}  // namespace
}  // namespace dirudu::testing
