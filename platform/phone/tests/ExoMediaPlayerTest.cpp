#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "phone/Jni.h"
#include "phone/android/SurfaceObject.h"
#include "phone/media/VideoFrames.h"
#include "phone/tests/PhoneTestSupport.h"

namespace phone::test {
namespace {

constexpr const char* kPlayer = "ai.zelvo.videoplayer.ExoMediaPlayer";
constexpr const char* kProxy = "ai.zelvo.videoplayer.IVideoPlayerEventProxy";

std::filesystem::path Clip() { return DefaultAssetsFolder() / "gallery" / "Camera" / "VID_20260701_120000.mp4"; }

// The gallery's two-second clip (60 pictures at 30 per second) on 127.0.0.1.
class ClipServer {
 public:
  ClipServer() {
    std::ifstream in(Clip(), std::ios::binary);
    m_Body.assign(std::istreambuf_iterator<char>(in), {});
    m_Server.Get("/clip.mp4", [this](const httplib::Request&, httplib::Response& response) {
      response.set_content(m_Body, "video/mp4");
    });
    m_Port = m_Server.bind_to_any_port("127.0.0.1");
    m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
    while (!m_Server.is_running()) std::this_thread::yield();
  }
  ~ClipServer() {
    m_Server.stop();
    m_Thread.join();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_Port) + path; }
  bool HasClip() const { return !m_Body.empty(); }

 private:
  std::string m_Body;
  httplib::Server m_Server;
  int m_Port = 0;
  std::thread m_Thread;
};

class ExoMediaPlayerTest : public PhoneTest {
 protected:
  void SetUp() override {
    PhoneTest::SetUp();
    ASSERT_TRUE(m_Clips.HasClip()) << Clip();
    m_Events = std::make_shared<RecordingProxy>(kProxy);
    m_Surface = phone().Make<SurfaceObject>("android.view.Surface", [this](const std::shared_ptr<const DisplayFrame>& p) {
      std::lock_guard lock(m_FirstLock);
      if (!m_First) {
        m_First = p;
        m_FirstAt = std::chrono::steady_clock::now();
      }
    });
    m_Player = JavaObject::New(kPlayer);
    m_Player.Call("init", Activity(), JavaObject(m_Events));
  }
  void TearDown() override {
    m_Player = JavaObject();
    PhoneTest::TearDown();
  }

  // setSurface as the home calls it: the raw method of that exact descriptor.
  void SetSurface(const JavaRef& surface) { SetSurfaceOf(m_Player, surface); }
  static void SetSurfaceOf(const JavaObject& player, const JavaRef& surface) {
    const JniClass cls = Jni::GetObjectClass(player.Ref());
    const JniMethodId id = Jni::GetMethodID(cls, "setSurface", "(Landroid/view/Surface;)V");
    ASSERT_NE(id, nullptr);
    const JniGlobalRef self = Jni::NewGlobalRef(player.Ref());
    Jni::CallMethodA(self, id, {JavaValue(surface)}, JavaKind::Void);
    Jni::DeleteGlobalRef(self);
    ASSERT_FALSE(Jni::ExceptionOccurred().has_value());
  }

  std::vector<std::int32_t> Codes() const { return CodesOf(*m_Events); }
  static std::vector<std::int32_t> CodesOf(const RecordingProxy& events) {
    std::vector<std::int32_t> codes;
    for (const RecordedCall& call : events.Calls()) {
      EXPECT_EQ(call.method, "OnEvent");
      codes.push_back(call.args.at(0).AsInt());
    }
    return codes;
  }
  // The limit only keeps a hang from holding the suite.
  bool WaitForCode(std::int32_t code) { return WaitForCodeOf(*m_Events, code); }
  static bool WaitForCodeOf(RecordingProxy& events, std::int32_t code) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    for (;;) {
      for (std::int32_t seen : CodesOf(events))
        if (seen == code) return true;
      if (std::chrono::steady_clock::now() > deadline) return false;
      events.WaitFor(events.Calls().size() + 1, std::chrono::seconds(1));
    }
  }
  // A second player of the clip measures the time a playing player takes: `started` runs once its
  // first picture is shown, and the call returns once it has played the whole clip.
  void PlayTheClipBeside(const std::function<void()>& started) {
    auto events = std::make_shared<RecordingProxy>(kProxy);
    auto surface = phone().Make<SurfaceObject>("android.view.Surface");
    JavaObject player = JavaObject::New(kPlayer);
    player.Call("init", Activity(), JavaObject(events));
    SetSurfaceOf(player, surface);
    player.Call("load", m_Clips.Url("/clip.mp4"), false);
    ASSERT_TRUE(WaitForCodeOf(*events, 10002));
    started();
    ASSERT_TRUE(WaitForCodeOf(*events, 10003)) << "the measuring player completed";
    player.Call("release");
  }

  ClipServer m_Clips;
  std::shared_ptr<RecordingProxy> m_Events;
  std::shared_ptr<SurfaceObject> m_Surface;
  JavaObject m_Player;
  std::mutex m_FirstLock;
  std::shared_ptr<const DisplayFrame> m_First;
  std::chrono::steady_clock::time_point m_FirstAt;
};

TEST_F(ExoMediaPlayerTest, APlainSourcePlaysByItselfIntoTheSurfaceAndReportsEachStageOnItsOwnThread) {
  SetSurface(m_Surface);
  m_Player.Call("load", m_Clips.Url("/clip.mp4"), false);
  ASSERT_TRUE(WaitForCode(10002));
  // Quick pauses and plays leave one run of pictures at the clip's pace, not one per play.
  for (int i = 0; i < 3; ++i) {
    m_Player.Call("pause");
    m_Player.Call("play");
  }
  ASSERT_TRUE(WaitForCode(10003)) << "completed";
  const auto played = std::chrono::steady_clock::now() - m_FirstAt;
  EXPECT_GE(played, std::chrono::milliseconds(1700)) << "two seconds of pictures take at least about that long";
  EXPECT_EQ(Codes(), (std::vector<std::int32_t>{10001, 10002, 10003}));
  for (const RecordedCall& call : m_Events->Calls()) EXPECT_NE(call.thread, std::this_thread::get_id());
  // Every picture of the clip reached the surface, the right way up.
  EXPECT_GE(m_Surface->Frames(), 55u);
  EXPECT_LE(m_Surface->Frames(), 60u);
  std::optional<imaging::Image> expected = FirstVideoFrame(Clip(), 0, 0);
  ASSERT_TRUE(expected);
  std::lock_guard lock(m_FirstLock);
  ASSERT_TRUE(m_First);
  ASSERT_EQ(m_First->width, expected->width);
  ASSERT_EQ(m_First->height, expected->height);
  for (int y : {0, expected->height / 2, expected->height - 1}) {
    const std::size_t at = (static_cast<std::size_t>(y) * expected->width + expected->width / 5) * 4;
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(m_First->rgba[at + c], expected->pixels[at + c], 12) << "row " << y;
  }
}

TEST_F(ExoMediaPlayerTest, PauseHoldsThePictureAndPlayGoesOnToTheEnd) {
  SetSurface(m_Surface);
  m_Player.Call("play");  // before anything is loaded: nothing to play
  EXPECT_TRUE(Codes().empty());
  m_Player.Call("load", m_Clips.Url("/clip.mp4"), false);
  ASSERT_TRUE(WaitForCode(10002));
  m_Player.Call("pause");
  // While another player plays the whole clip: a player that went on would have finished.
  std::uint64_t held = 0;
  PlayTheClipBeside([&] { held = m_Surface->Frames(); });
  EXPECT_EQ(m_Surface->Frames(), held);
  EXPECT_EQ(Codes(), (std::vector<std::int32_t>{10001, 10002}));
  m_Player.Call("play");
  m_Player.Call("play");  // a second play changes nothing
  ASSERT_TRUE(WaitForCode(10003));
  EXPECT_GE(m_Surface->Frames(), 55u);
  EXPECT_LE(m_Surface->Frames(), 60u) << "each picture once";
}

// What the player cannot play is reported as an error and nothing reaches the surface.
TEST_F(ExoMediaPlayerTest, SourcesItCannotPlayAnswerErrorOnly) {
  SetSurface(m_Surface);
  const struct {
    std::string url;
    bool drm;
  } cases[] = {
      {m_Clips.Url("/clip.mp4"), true},      // a protected source: there is no DRM module
      {m_Clips.Url("/missing.mp4"), false},  // 404
      {"concat:" + Clip().string(), false},  // not an address the player reads
      // 404, with a user and a token in the address
      {"http://viewer:pa55word@127.0.0.1:" + m_Clips.Url("/private.mp4?token=s3cret").substr(17), false},
  };
  for (const auto& source : cases) {
    const std::size_t before = m_Events->Calls().size();
    m_Player.Call("load", source.url, source.drm);
    ASSERT_TRUE(m_Events->WaitFor(before + 1)) << source.url;
    EXPECT_EQ(m_Events->Calls().at(before).args.at(0).AsInt(), 10004) << source.url;
  }
  // The player's events come in order from its thread: once a playable source is prepared, every
  // failed load has told all it would, one error each.
  m_Player.Call("setSurface", JavaObject());
  m_Player.Call("load", m_Clips.Url("/clip.mp4"), false);
  ASSERT_TRUE(WaitForCode(10001));
  EXPECT_EQ(Codes(), (std::vector<std::int32_t>{10004, 10004, 10004, 10004, 10001}));
  EXPECT_EQ(m_Surface->Frames(), 0u);
  EXPECT_TRUE(phone().Log().Contains("cannot play http://127.0.0.1:")) << "the failure is logged";
  for (const char* secret : {"pa55word", "s3cret"}) EXPECT_FALSE(phone().Log().Contains(secret)) << secret;
}

TEST_F(ExoMediaPlayerTest, ReleaseStopsPlaybackForGoodAndCallsOutOfOrderAreRefused) {
  JavaObject fresh = JavaObject::New(kPlayer);
  EXPECT_NE(JavaError([&] { fresh.Call("load", m_Clips.Url("/clip.mp4"), false); }), "") << "load before init";
  EXPECT_NE(JavaError([&] { fresh.Call("init", Activity(), JavaObject()); }), "") << "no event proxy";
  EXPECT_NE(JavaError([&] { m_Player.Call("setSurface", Activity()); }), "") << "not a surface";

  SetSurface(m_Surface);
  m_Player.Call("load", m_Clips.Url("/clip.mp4"), false);
  ASSERT_TRUE(WaitForCode(10002));
  m_Player.Call("release");
  std::uint64_t shown = 0;
  PlayTheClipBeside([&] {
    shown = m_Surface->Frames();
    m_Player.Call("play");
  });
  EXPECT_EQ(m_Surface->Frames(), shown);
  EXPECT_EQ(Codes(), (std::vector<std::int32_t>{10001, 10002})) << "no completion after release";
  EXPECT_NE(JavaError([&] { m_Player.Call("load", m_Clips.Url("/clip.mp4"), false); }), "");
  m_Player.Call("release");  // twice is harmless
}

}  // namespace
}  // namespace phone::test
