/*
 * Exercises the two ways of driving the simulated glasses without hardware: keyboard and mouse
 * through DesktopHeadControl, and JSON lines through SimulatorScript. The desktop tests queue
 * input, run host frames and compare the resulting pose or brightness. The script tests append
 * lines to a temporary file or hand one line straight to Apply, then read the effect back through
 * the simulator or the library's own calls. Time moves by explicit steps here, whether host
 * frames, RunFrame numbers or clock advances, so the expected values can be worked out by hand.
 * Input that is queued takes effect when the next frame runs, which makes the order of queueing
 * and running part of what is tested.
 */
#include <fstream>
#include <random>
#include <sstream>

#include "SimulatorTestSupport.h"
#include "engine/app/Debug.h"
#include "engine/host/Host.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/video/VideoPlayer.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "engine/tests/support/TempFolder.h"
#include "phone/Phone.h"
#include "phone/PhoneControl.h"
#include "phone/app/PhoneScreen.h"
#include "zvapi/HostLink.h"
#include "zvapi/desktop/DesktopHeadControl.h"
#include "zvapi/script/SimulatorScript.h"
#include <DiruduSourceDir.h>

namespace zvsim::testing {
namespace {

using engine::Input;
using engine::KeyCode;

// Fixture whose host has the head control attached, so that running frames on m_Host turns queued
// input into movement of sim(). Nothing moves between a Queue call and the next RunFrames.
class DesktopHeadControlTest : public SimulatorTest {
protected:
    void SetUp() override {
        SimulatorTest::SetUp();
        DesktopHeadControl::Attach(m_Host, sim());
    }
    engine::Host m_Host;  // 60 frames a second
};

TEST_F(DesktopHeadControlTest, KeysWalkAlongTheHeadingAndTheMouseTurnsTheHead) {
    Input::QueueKey(KeyCode::W, true);
    // Sixty frames make one second, and the expected z of 1 puts the plain walking speed at one
    // metre a second. The tolerance leaves room for the rounding of sixty small steps added up.
    m_Host.RunFrames(60);
    ExpectPoseNear(sim().LivePose(), {{0, 0, 1}, engine::Quaternion::identity}, 1e-3f);
    Input::QueueKey(KeyCode::W, false);
    // Right button held, 300 pixels to the right: 90 degrees to the right.
    Input::QueueMouseButton(1, true);
    // 300 pixels for 90 degrees is 0.3 degrees a pixel, the same rate the controller test below
    // relies on.
    Input::QueueMouseMotion(300, 0);
    // The turn needs a frame of its own while the button is down. The release is queued after it,
    // and W is pressed only then, so the walk starts with the full 90 degrees already in place.
    m_Host.RunFrames(1);
    Input::QueueMouseButton(1, false);
    Input::QueueKey(KeyCode::W, true);
    Input::QueueKey(KeyCode::LeftShift, true);
    m_Host.RunFrames(20);  // a third of a second, three times as fast: one metre to the right
    // The walk follows the new heading: 20 / 60 s at 3 m/s adds one metre along x, while the z of
    // 1 from the first walk stays.
    ExpectPoseNear(sim().LivePose(), {{1, 0, 1}, engine::Quaternion::Euler(0, 90, 0)}, 1e-3f);
    // W has to be up before R is pressed, or the frame that resets the pose could also add a step
    // to it. The reset covers both position and rotation.
    Input::QueueKey(KeyCode::W, false);
    Input::QueueKey(KeyCode::R, true);
    m_Host.RunFrames(1);
    ExpectPoseNear(sim().LivePose(), engine::Pose::identity);
}

TEST_F(DesktopHeadControlTest, MovingTheMouseWithoutAButtonLeavesTheHeadAlone) {
    Input::QueueMouseMotion(300, 120);
    // This frame also uses up the motion. Were the 300 pixels carried over, the controller below
    // would turn by (300 + 100) * 0.3 = 120 degrees instead of 30.
    m_Host.RunFrames(1);
    ExpectPoseNear(sim().LivePose(), engine::Pose::identity);
    // The middle button turns the controller instead; the mouse moving up (y down) pitches it up.
    Input::QueueMouseButton(2, true);
    Input::QueueMouseMotion(100, -100);
    m_Host.RunFrames(1);
    ExpectPoseNear(sim().LivePose(), engine::Pose::identity);
    // At 0.3 degrees a pixel, 100 to the right gives a yaw of 30 and -100 in y gives a pitch of
    // -30, negative being upwards. The head pose checked just before shows that the same motion
    // does not reach both.
    ExpectPoseNear({engine::Vector3::zero, sim().ControllerRotation()},
                   {engine::Vector3::zero, engine::Quaternion::Euler(-30, 30, 0)});
}

TEST_F(DesktopHeadControlTest, BrightnessKeysStepTheGlasses) {
    const int before = sim().Brightness();
    // Down, up and down again within one batch must count as two presses, so a check of the key's
    // state once a frame would miss one. The key then stays down for all three frames, and the
    // exact + 2 shows that holding it does not repeat.
    Input::QueueKey(KeyCode::Equals, true);
    Input::QueueKey(KeyCode::Equals, false);
    Input::QueueKey(KeyCode::Equals, true);
    m_Host.RunFrames(3);
    EXPECT_EQ(sim().Brightness(), before + 2);
    // Equals is still held here, yet the result is one step down from before + 2, so a held key
    // does not cancel a new press of the other.
    Input::QueueKey(KeyCode::Minus, true);
    m_Host.RunFrames(1);
    EXPECT_EQ(sim().Brightness(), before + 1);
}

// A script file written line by line.
class ScriptTest : public SimulatorTest {
protected:
    // Appends, so that a later call adds lines behind those a running script has already read. The
    // stream is a temporary that closes at the end of the statement, which puts the text in the
    // file before the next RunFrame. Callers supply the line breaks themselves.
    void Write(const std::string& lines) {
        std::ofstream(m_Folder.path / "run.jsonl", std::ios::app) << lines;
    }
    // The path is valid to pass to a script before anything has been written: several tests never
    // call Write and use Apply alone.
    std::filesystem::path File() const { return m_Folder.path / "run.jsonl"; }
    engine::testing::TempFolder m_Folder;
};

TEST_F(ScriptTest, LinesWithAFrameWaitForIt) {
    // The line without a frame is due at once, and the line for frame 3 stands before those for
    // frame 2 on purpose: the frame decides when a line applies, not its place in the file.
    Write(R"({"glasses":"temperature","level":1}
{"frame":3,"glasses":"temperature","level":2}
{"frame":2,"glasses":"brightness_key","key":"down"}
{"frame":2,"glasses":"brightness_key","key":"down"}
)");
    SimulatorScript script(File(), sim(), nullptr);
    uint64_t control = 0;
    ASSERT_EQ(ZVGlassesControlCreate(&control), ZV_SUCCESS);
    int32_t level = -1;
    const int brightness = sim().Brightness();
    // RunFrame returns how many lines it applied. Of the four lines one goes now, which leaves the
    // three pending ones counted below.
    EXPECT_EQ(script.RunFrame(1), 1);
    ZVGlassesControlGetTemperatureLevel(control, &level);
    EXPECT_EQ(level, 1);
    EXPECT_EQ(script.pendingCount(), 3u);
    EXPECT_EQ(script.RunFrame(2), 2);
    // Two identical lines for one frame both apply, one brightness step each.
    EXPECT_EQ(sim().Brightness(), brightness - 2);
    EXPECT_EQ(script.RunFrame(3), 1);
    ZVGlassesControlGetTemperatureLevel(control, &level);
    EXPECT_EQ(level, 2);
    // Lines appended while the run goes on apply too.
    Write(R"({"frame":5,"glasses":"temperature","level":0})"
          "\n");
    // The new line was read from the file after the script had started, but it still waits for its
    // own frame 5.
    EXPECT_EQ(script.RunFrame(4), 0);
    EXPECT_EQ(script.RunFrame(5), 1);
    ZVGlassesControlGetTemperatureLevel(control, &level);
    EXPECT_EQ(level, 0);
}

// A wait holds the lines after it until the log shows its text and its frames after it have
// passed; the lines after it keep their distance in frames and glasses time from its end.
TEST_F(ScriptTest, AWaitHoldsTheLaterLinesUntilTheLogShowsItsText) {
    // The first wait needs its text twice and then two more frames; the second never gets its text
    // and runs out after three. The frame numbers are those of a run without waiting, and each
    // wait pushes back what follows it.
    Write(R"({"frame":1,"glasses":"pose","at":0,"position":[0,0,0]}
{"frame":2,"wait":"card ready","times":2,"after":2}
{"frame":3,"glasses":"temperature","level":2}
{"frame":3,"glasses":"pose","at":0.5,"position":[1,0,0]}
{"frame":4,"wait":"never said","frames":3}
{"frame":4,"glasses":"temperature","level":0}
)");
    SimulatorScript script(File(), sim(), nullptr);
    uint64_t control = 0;
    ASSERT_EQ(ZVGlassesControlCreate(&control), ZV_SUCCESS);
    int32_t level = -1;
    const uint64_t second = 1'000'000'000ull;
    // The clock is set before the first frame so that the pose keyframe at 0 falls on kClockStart,
    // from which the poses at the end are measured.
    sim().SetClock(Simulator::kClockStart);
    script.RunFrame(1);
    // Seen before its frame came: it counts.
    engine::Debug::Log("the card ready");
    // The wait begins at frame 2 with one match already counted, since "the card ready" contains
    // its text. One more is needed.
    script.RunFrame(2);
    EXPECT_TRUE(script.waiting());
    // Frames 3 to 9 are seven frames of one second each, which is where the seven seconds of
    // waiting come from. The lines for frame 3 are overdue all along and must not apply.
    for (int frame = 3; frame < 10; ++frame) {
        sim().AdvanceClock(second);
        EXPECT_EQ(script.RunFrame(frame), 0) << frame;
    }
    ZVGlassesControlGetTemperatureLevel(control, &level);
    EXPECT_NE(level, 2);
    engine::Debug::Log("card ready again");
    // The second match has come, but "after" asks for two frames more, so this frame still applies
    // nothing.
    EXPECT_EQ(script.RunFrame(10), 0);
    EXPECT_TRUE(script.waiting());
    // The frame after the wait's comes right after it ends.
    {
        engine::testing::LogCapture log;
        // The wait lasted 8 frames, from 2 to 10, so lines written for frame 3 move to 3 + 8 = 11.
        // Both the temperature and the pose line apply now.
        EXPECT_EQ(script.RunFrame(11), 2);
        EXPECT_TRUE(log.Contains(engine::LogType::Log, "[SimulatorScript] waited 8 frames at frame 2 for: card ready"));
    }
    EXPECT_FALSE(script.waiting());
    ZVGlassesControlGetTemperatureLevel(control, &level);
    EXPECT_EQ(level, 2);
    // Seven seconds were waited: the keyframe at 0.5 s stands 7.5 s into the run.
    EXPECT_NEAR(sim().RoomHeadPose(Simulator::kClockStart + 7 * second + second / 2).position.x, 1.0f, 1e-4f);
    // The pose moves evenly from x = 0 at 0 s to x = 1 at 7.5 s, so at 3 s it is 3 / 7.5 = 0.4.
    // With the keyframe left at 0.5 s it would already be 1.
    EXPECT_NEAR(sim().RoomHeadPose(Simulator::kClockStart + 3 * second).position.x, 0.4f, 1e-3f);

    // A text that never comes gives up after its frames, with an error, and the run goes on.
    engine::testing::LogCapture log;
    // The second wait moves from frame 4 to 4 + 8 = 12. The one line counted is the wait itself;
    // the temperature line behind it is held, although it has the same frame number.
    EXPECT_EQ(script.RunFrame(12), 1);
    // Frames 13, 14 and 15 are the three it may wait. Frame 16 gives up and applies the held line
    // in the same call, hence the level of 0 below.
    for (int frame = 13; frame < 16; ++frame) script.RunFrame(frame);
    EXPECT_TRUE(script.waiting());
    script.RunFrame(16);
    EXPECT_FALSE(script.waiting());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "gave up waiting after 3 frames for: never said"));
    ZVGlassesControlGetTemperatureLevel(control, &level);
    EXPECT_EQ(level, 0);
}

TEST_F(ScriptTest, GlassesCommandsReachTheSimulator) {
    SimulatorScript script(File(), sim(), nullptr);
    ASSERT_TRUE(script.Apply(R"({"glasses":"pose","at":0,"position":[0,1.6,0],"euler":[0,0,0]})"));
    ASSERT_TRUE(script.Apply(R"({"glasses":"pose","at":2,"position":[2,1.6,0],"euler":[0,90,0]})"));
    ASSERT_TRUE(script.Apply(R"({"glasses":"lost","from":3,"to":4,"reason":"INSUFFICIENT_FEATURES"})"));
    ASSERT_TRUE(script.Apply(R"({"glasses":"fail","function":"ZVTrackingStart","result":5,"times":"always"})"));
    const uint64_t second = 1'000'000'000ull;
    uint64_t tracking = 0, head = 0;
    ASSERT_EQ(ZVTrackingCreate(&tracking), ZV_SUCCESS);
    // Asked twice because "always" must outlast the first failing call. It holds until
    // ClearFailures, and only then can tracking start for the pose checks.
    EXPECT_EQ(ZVTrackingStart(tracking), ZV_GLASSES_DISCONNECT);
    EXPECT_EQ(ZVTrackingStart(tracking), ZV_GLASSES_DISCONNECT);
    sim().ClearFailures();
    ASSERT_EQ(ZVTrackingStart(tracking), ZV_SUCCESS);
    ASSERT_EQ(ZVHeadTrackingCreate(tracking, &head), ZV_SUCCESS);
    engine::Pose pose;
    int32_t reason = -1;
    // One second is halfway between the keyframes at 0 and 2 s: x is 1 of 2 metres, the yaw 45 of
    // 90 degrees, and the height stays at 1.6.
    ASSERT_EQ(PoseAt({tracking, head}, Simulator::kClockStart + second, pose, reason), ZV_SUCCESS);
    ExpectPoseNear(pose, {{1, 1.6f, 0}, engine::Quaternion::Euler(0, 45, 0)});
    // 3.5 s lies inside the lost span from 3 to 4. The call still succeeds; the loss shows in the
    // reason, not in the result code.
    ASSERT_EQ(PoseAt({tracking, head}, Simulator::kClockStart + 3 * second + second / 2, pose, reason), ZV_SUCCESS);
    EXPECT_EQ(reason, ZV_LOST_TRACKING_REASON_INSUFFICIENT_FEATURES);

    ASSERT_TRUE(script.Apply(R"({"glasses":"controller","euler":[0,45,0],"touch":[0.5,-0.5],"buttons":["trigger"]})"));
    ASSERT_TRUE(script.Apply(R"({"glasses":"main_display","width":2400,"height":1080})"));
    EXPECT_EQ(sim().MainDisplayResolution().width, 2400);
    ASSERT_TRUE(script.Apply(R"({"glasses":"unplug"})"));
    EXPECT_FALSE(sim().attached());
    ASSERT_TRUE(script.Apply(R"({"glasses":"plug"})"));
    EXPECT_TRUE(sim().attached());

    uint64_t control = 0;
    ASSERT_EQ(ZVGlassesControlCreate(&control), ZV_SUCCESS);
    // The same command that sets a level elsewhere sets readings here. The two numbers differ so
    // that swapped positions would show.
    ASSERT_TRUE(script.Apply(R"({"glasses":"temperature","forehead":50,"temple":61})"));
    int32_t forehead = 0, temple = 0;
    ZVGlassesControlGetTemperatureData(control, ZV_TEMPERATURE_POSITION_GLASSES_FOREHEAD, &forehead);
    ZVGlassesControlGetTemperatureData(control, ZV_TEMPERATURE_POSITION_GLASSES_TEMPLE, &temple);
    EXPECT_EQ(forehead, 50);
    EXPECT_EQ(temple, 61);
}

TEST_F(ScriptTest, MalformedLinesAreSkippedWithAReason) {
    // Made without a phone, which is what turns the otherwise well-formed battery event below into
    // a refused line.
    SimulatorScript script(File(), sim(), nullptr);
    // The entries cover broken JSON, JSON that is not an object, unknown commands and names,
    // missing fields, arrays of the wrong length, and values out of range, such as a lost span
    // that ends at 2 before it starts at 3.
    const char* bad[] = {
        "not json",
        "[1,2]",
        R"({"nothing":1})",
        R"({"glasses":"teleport"})",
        R"({"glasses":"pose","at":-1})",
        R"({"glasses":"pose","at":1,"position":[1,2]})",
        R"({"glasses":"lost","from":3,"to":2,"reason":2})",
        R"({"glasses":"lost","from":1,"to":2,"reason":"BORED"})",
        R"({"glasses":"fail","function":"rm -rf","result":5})",
        R"({"glasses":"fail","function":"ZVHMDCreate","result":5,"times":0})",
        R"({"glasses":"temperature","level":9})",
        R"({"glasses":"temperature"})",
        R"({"glasses":"temperature","temple":"hot"})",
        R"({"glasses":"brightness_key","key":"sideways"})",
        R"({"event":"battery","level":50})",  // no phone
        R"({"input":"key","key":"hyper","down":true})",
        R"({"input":"button","button":3,"down":true})",
        R"({"video":"rewind"})",
        R"({"wait":""})",
        R"({"wait":"ready","frames":0})",
    };
    for (const char* line : bad) {
        // A new capture for each line, so that the error of one cannot satisfy the check of the
        // next.
        engine::testing::LogCapture log;
        EXPECT_FALSE(script.Apply(line)) << line;
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "[SimulatorScript] skipped a malformed line")) << line;
    }
}

TEST_F(ScriptTest, ANumberPastItsRangeRefusesTheLineNamingTheFieldAndChangesNothing) {
    SimulatorScript script(File(), sim(), nullptr);
    // A single keyframe at 0 keeps the pose constant. The refused pose lines below place theirs at
    // 1 s, the very moment observed() samples, so a keyframe let in by mistake would change the
    // result.
    ASSERT_TRUE(script.Apply(R"({"glasses":"pose","at":0,"position":[0,1.6,0]})"));
    const Tracking tracking = StartTracking();
    uint64_t controller = 0, state = 0, control = 0;
    ASSERT_EQ(ZVControllerCreate(&controller), ZV_SUCCESS);
    ASSERT_EQ(ZVControllerStart(controller), ZV_SUCCESS);
    ASSERT_EQ(ZVControllerStateCreate(controller, 0, &state), ZV_SUCCESS);
    ASSERT_EQ(ZVGlassesControlCreate(&control), ZV_SUCCESS);
    // What the lines below would change, as the library hands it out.
    auto observed = [&] {
        engine::Pose pose;
        int32_t reason = 0, level = -1;
        uint32_t buttons = 0, touching = 0;
        ZVVector2f touch{};
        EXPECT_EQ(PoseAt(tracking, Simulator::kClockStart + 1'000'000'000ull, pose, reason), ZV_SUCCESS);
        // The update has to come before the getters, which read the controller state it refreshes.
        ZVControllerStateUpdate(state);
        ZVControllerStateGetButtonState(state, &buttons);
        ZVControllerStateTouchState(state, &touching);
        ZVControllerStateGetTouchPose(state, &touch);
        ZVGlassesControlGetTemperatureLevel(control, &level);
        const engine::Quaternion turn = sim().ControllerRotation();
        std::ostringstream out;
        // One string holds all the values, so a single comparison covers them and a mismatch
        // prints the lot. The pending count is included because a refused line must not stay
        // queued either.
        out << pose.position.x << ' ' << pose.position.y << ' ' << pose.rotation.x << ' ' << pose.rotation.w << ' '
            << buttons << ' ' << touching << ' ' << touch.X << ' ' << touch.Y << ' ' << turn.y << ' ' << level << ' '
            << sim().MainDisplayResolution().width << ' ' << script.pendingCount();
        return out.str();
    };
    const std::string before = observed();
    // A line to refuse and the quoted field name its error must give. 1e39 is a finite double but
    // too large for a float, whose limit is about 3.4e38; 1e300 is far beyond any 64-bit integer.
    // Some lines hold a good field before the bad one, like the euler of the controller lines,
    // which must not apply on its own.
    struct Case {
        const char* line;
        const char* field;
    } cases[] = {
        {R"({"frame":1e300,"glasses":"temperature","level":1})", "\"frame\""},
        {R"({"frame":99999999999999999999,"glasses":"temperature","level":1})", "\"frame\""},
        {R"({"glasses":"key","type":1,"function":2,"param":1e300})", "\"param\""},
        {R"({"glasses":"gray_camera","exposure":8000,"gain":1e300})", "\"gain\""},
        {R"({"glasses":"pose","at":1,"position":[1e39,0,0]})", "\"position\""},
        {R"({"glasses":"pose","at":1,"euler":[1e39,-1e39,1e39]})", "\"euler\""},
        {R"({"glasses":"pose","at":1,"rotation":[0,1e39,0,1]})", "\"rotation\""},
        {R"({"glasses":"controller","euler":[0,45,0],"touch":[1e39,-1e39]})", "\"touch\""},
        {R"({"glasses":"controller","euler":[0,45,0],"buttons":["trigger",4294967295]})", "\"buttons\""},
        {R"({"glasses":"temperature","level":-1e300})", "\"level\""},
        {R"({"glasses":"main_display","width":1e300,"height":1080})", "\"width\""},
        {R"({"glasses":"plane","id":1,"polygon":[0,0,1e39,0]})", "\"polygon\""},
        {R"({"glasses":"fail","function":"ZVTrackingStart","result":5,"times":1e300})", "\"times\""},
        {R"({"glasses":"hand","joints":[{"type":1e300}]})", "\"type\""},
        {R"({"glasses":"magnetic","field":[1e39,0,0]})", "\"field\""},
        {R"({"input":"scroll","notches":1e39})", "\"notches\""},
    };
    int frame = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        engine::testing::LogCapture log;
        // Goes through the file rather than Apply, so that "frame" is read where lines are
        // scheduled. Refused lines do not count in what RunFrame returns.
        Write(std::string(c.line) + "\n");
        EXPECT_EQ(script.RunFrame(++frame), 0);
        EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, std::string("[SimulatorScript] skipped a malformed line: ") + c.field));
        EXPECT_EQ(observed(), before);
    }
}

TEST_F(ScriptTest, OneFileDrivesThePhoneTheGlassesAndTheInput) {
    ASSERT_TRUE(Reset("Plover"));  // the phone is the controller
    std::random_device random;
    const auto phoneFolder = m_Folder.path / ("phone-" + std::to_string(random()));
    phone::PhoneOptions options;
    options.dataFolder = phoneFolder;
    phone::Phone simulated(options);
    Write(R"({"frame":2,"event":"controller","app":false,"touch":true,"home":false,"x":0.25,"y":0.5}
{"frame":2,"input":"key","key":"e","down":true}
{"frame":2,"input":"text","text":"o\n"}
{"frame":3,"glasses":"wear","on":false}
)");
    engine::Host host;
    // Shared, because the test keeps using the script after handing it to the host, to read its
    // pending count at the end.
    auto script = std::make_shared<SimulatorScript>(File(), sim(), &simulated.Control());
    SimulatorScript::Attach(host, script);
    DesktopHeadControl::Attach(host, sim());
    host.RunFrames(1);
    // Nothing is due at frame 1, and the phone screen has no buttons to report until the
    // controller event of frame 2.
    EXPECT_FALSE(simulated.Screen().Buttons().has_value());
    host.RunFrames(1);
    ASSERT_TRUE(simulated.Screen().Buttons().has_value());
    EXPECT_FLOAT_EQ(simulated.Screen().Buttons()->x, 0.25f);
    EXPECT_TRUE(Input::GetKey(KeyCode::E));  // the key applies in its own frame
    engine::KeyEvent typed;
    ASSERT_TRUE(Input::PopKeyEvent(typed));  // and so does the typing, for the field being edited
    EXPECT_EQ(typed.character, U'o');
    // The line break in "o\n" arrives as a Return key event, not as a character.
    ASSERT_TRUE(Input::PopKeyEvent(typed));
    EXPECT_EQ(typed.key, engine::KeyEvent::Key::Return);
    // E raises the head within the same frame that the script pressed it, so a script line passes
    // through the input to the head control without a frame of delay.
    EXPECT_GT(sim().LivePose().position.y, 0);
    host.RunFrames(1);
    EXPECT_EQ(script->pendingCount(), 0u);
}

TEST_F(ScriptTest, EventLinesTheAppTakesDoNotReachThePhone) {
    SimulatorScript script(File(), sim(), nullptr);
    std::vector<std::string> taken;
    // The return value says whether the handler took the line; "applied" is then what Apply
    // returns. A line it does not take goes on to the phone. So "known" is taken and succeeds,
    // "other" is taken and fails, and the battery event is not taken at all.
    script.SetEventHandler([&taken](const std::string& line, bool& applied) {
        if (line.find("open-window") == std::string::npos) return false;
        taken.push_back(line);
        applied = line.find("known") != std::string::npos;
        return true;
    });
    EXPECT_TRUE(script.Apply(R"({"event":"open-window","package":"known"})"));
    EXPECT_FALSE(script.Apply(R"({"event":"open-window","package":"other"})"));
    EXPECT_EQ(taken.size(), 2u);
    engine::testing::LogCapture log;
    EXPECT_FALSE(script.Apply(R"({"event":"battery","level":50})"));  // on to the phone, and none runs
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "no phone runs"));
}

TEST_F(ScriptTest, SkippingVideosSendsEachToItsEndOnceItIsReady) {
    engine::Host host;
    SimulatorScript script(File(), sim(), nullptr);
    // Asked for before any player is ready: it holds for the players that come.
    EXPECT_TRUE(script.Apply(R"({"video":"skip"})"));
    const auto player = [](bool looping) {
        engine::Ref<engine::VideoPlayer> video = engine::SceneObject::Create("Video")->AddComponent<engine::VideoPlayer>();
        // Without this a player could start by itself, and its time would no longer be 0 when the
        // skip is checked.
        video->SetPlayOnAwake(false);
        video->SetIsLooping(looping);
        video->SetUrl(std::string(DIRUDU_SOURCE_DIR) + "/data/video/sample.mp4");
        video->Prepare();
        return video;
    };
    engine::Ref<engine::VideoPlayer> once = player(false), looping = player(true);
    // Getting ready takes frames of the host. The script is not attached to that host, so the skip
    // cannot act before the explicit RunFrame below.
    ASSERT_TRUE(engine::testing::RunFramesUntil(host, [&] { return once->isPrepared() && looping->isPrepared(); }));
    // With a length of 0 the check that the time equals the length would hold without any skip.
    ASSERT_GT(once->lengthMs(), 0.0);
    script.RunFrame(1);
    EXPECT_DOUBLE_EQ(once->timeMs(), once->lengthMs());
    EXPECT_DOUBLE_EQ(looping->timeMs(), 0.0) << "a looping video has no end to skip to";
    // Sent once: a player taken back to its start afterwards plays from there.
    once->Seek(0.0);
    script.RunFrame(2);
    EXPECT_DOUBLE_EQ(once->timeMs(), 0.0);
}

TEST_F(ScriptTest, TheGlassesClockFollowsTheHostsFrames) {
    engine::Host host;
    FollowHostFrames(host, sim());
    host.RunFrames(1);
    EXPECT_EQ(sim().Now(), Simulator::kClockStart);
    host.RunFrames(9);
    // The first frame leaves the clock at its start, so ten frames move it by nine periods.
    EXPECT_EQ(sim().Now(), Simulator::kClockStart + 9 * sim().FramePeriod());
}

}  // namespace
}  // namespace zvsim::testing
