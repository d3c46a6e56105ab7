// "ai.zelvo.videoplayer.ExoMediaPlayer": the application's video player, which draws a stream straight
// into a surface (a compositor layer's external surface). Each player decodes on a playback thread of
// its own with FFmpeg, shows each picture at its time and reports to its event proxy on that thread:
// prepared (10001) once the first picture is decoded, frame ready (10002) when it first reaches the
// surface, completed (10003) at the end and error (10004) for a source it cannot play. A loaded source
// starts playing by itself. There is no DRM module: a protected source is refused with 10004.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>

#include "engine/video/VideoDecoder.h"
#include "phone/ClassRegistry.h"
#include "phone/JavaException.h"
#include "phone/Phone.h"
#include "phone/Registrations.h"
#include "phone/android/SurfaceObject.h"
#include "phone/os/Looper.h"

namespace phone {

namespace {

constexpr const char* kPlayerClass = "ai.zelvo.videoplayer.ExoMediaPlayer";
constexpr const char* kProxyInterface = "ai.zelvo.videoplayer.IVideoPlayerEventProxy";
constexpr const char* kTag = "ExoMediaPlayer";

constexpr std::int32_t kPrepared = 10001;
constexpr std::int32_t kFrameReady = 10002;
constexpr std::int32_t kCompleted = 10003;
constexpr std::int32_t kError = 10004;

// Addresses the player reads: the web and the phone's own files, nothing FFmpeg's other protocols open.
bool Playable(const std::string& url) {
  for (const char* scheme : {"http://", "https://", "file://"})
    if (url.rfind(scheme, 0) == 0) return true;
  return !url.empty() && url[0] == '/';
}

// An address as the log shows it: without the user part, the query and the fragment, where
// tokens travel, and no longer than 200 characters.
std::string Shown(const std::string& url) {
  std::string shown = url.substr(0, url.find_first_of("?#"));
  if (const std::size_t scheme = shown.find("://"); scheme != std::string::npos) {
    const std::size_t host = scheme + 3;
    const std::size_t at = shown.find('@', host);
    if (at != std::string::npos && at < shown.find('/', host)) shown.erase(host, at + 1 - host);
  }
  return shown.substr(0, 200);
}

// A decoder's error with the address in it shown as above.
std::string ShownError(std::string error, const std::string& url) {
  if (url.empty()) return error;
  const std::string shown = Shown(url);
  for (std::size_t at = error.find(url); at != std::string::npos; at = error.find(url, at + shown.size()))
    error.replace(at, url.size(), shown);
  return error;
}

using Decoder = engine::video_detail::VideoDecoder;

// What the player object and its playback thread's tasks share; the object outlives no task, so the
// tasks hold this, never the object.
struct Playback {
  std::mutex lock;
  JavaObject proxy;
  std::shared_ptr<SurfaceObject> surface;
  bool initialised = false;
  bool playing = false;
  bool released = false;
  // A new load or a release ends the tasks of the one before.
  std::uint64_t generation = 0;
  // Each start of the frame steps (the load's, a play after a pause) ends the steps of the one before.
  std::uint64_t chain = 0;
  // Only the playback thread touches the decoder and the picture due next.
  std::unique_ptr<Decoder> decoder;
  engine::video_detail::DecodedFrame next;
  bool hasNext = false;
  bool firstShown = false;
  std::atomic<bool> interrupt{false};
};

class ExoPlayerObject : public PhoneObject {
 public:
  ExoPlayerObject(const JavaClassInfo& cls, std::uint64_t id, Phone& phone)
      : PhoneObject(cls, id), m_Phone(phone), m_State(std::make_shared<Playback>()) {
    m_Thread = std::make_unique<os::Looper>("ExoPlayer:Playback", [&phone](const std::string& thread, const std::string& what) {
      phone.Log().E(kTag, thread + ": " + what);
    });
    // The thread calls the home's event proxy.
    m_Thread->Post([&phone] { phone.Attach(std::this_thread::get_id()); });
  }
  ~ExoPlayerObject() override {
    m_State->interrupt = true;
    const std::thread::id thread = m_Thread->ThreadId();
    m_Thread->Quit();
    if (Phone* phone = Phone::Current(); phone != nullptr && phone->Id() == PhoneId()) phone->Detach(thread);
  }

  void Init(JavaObject proxy) {
    std::lock_guard guard(m_State->lock);
    m_State->proxy = std::move(proxy);
    m_State->initialised = true;
  }
  void SetSurface(std::shared_ptr<SurfaceObject> surface) {
    std::lock_guard guard(m_State->lock);
    m_State->surface = std::move(surface);
  }
  void Load(const std::string& url, bool drm) {
    std::uint64_t generation = 0;
    {
      std::lock_guard guard(m_State->lock);
      if (!m_State->initialised) throw JavaException::IllegalState("load before init");
      if (m_State->released) throw JavaException::IllegalState("the player is released");
      generation = ++m_State->generation;
      m_State->playing = true;
    }
    m_State->interrupt = true;
    m_Thread->RemoveCallbacks(m_State.get());
    m_Thread->Post([state = m_State, phone = &m_Phone, thread = m_Thread.get(), url, drm, generation] {
      state->interrupt = false;
      Open(*phone, *thread, state, url, drm, generation);
    });
  }
  void Play() {
    std::uint64_t generation = 0;
    std::uint64_t chain = 0;
    {
      std::lock_guard guard(m_State->lock);
      if (m_State->released || m_State->playing) return;
      m_State->playing = true;
      generation = m_State->generation;
      chain = ++m_State->chain;
    }
    m_Thread->Post([state = m_State, phone = &m_Phone, thread = m_Thread.get(), generation, chain] {
      Tick(*phone, *thread, state, generation, chain);
    }, m_State.get());
  }
  void Pause() {
    std::lock_guard guard(m_State->lock);
    m_State->playing = false;
  }
  void Release() {
    {
      std::lock_guard guard(m_State->lock);
      if (m_State->released) return;
      m_State->released = true;
      m_State->playing = false;
      ++m_State->generation;
      m_State->surface.reset();
    }
    m_State->interrupt = true;
    m_Thread->RemoveCallbacks(m_State.get());
    m_Thread->Post([state = m_State] {
      state->decoder.reset();
      state->hasNext = false;
    });
  }

 private:
  static bool Current(Playback& state, std::uint64_t generation) {
    std::lock_guard guard(state.lock);
    return !state.released && state.generation == generation;
  }
  static void Event(Phone& phone, Playback& state, std::uint64_t generation, std::int32_t code) {
    JavaObject proxy;
    {
      std::lock_guard guard(state.lock);
      if (state.released || state.generation != generation) return;
      proxy = state.proxy;
    }
    if (proxy) phone.CallBack(proxy, "OnEvent", {JavaValue(code)}, kTag);
  }

  // The tasks run on the player's thread, which stops before the player goes.
  static void Open(Phone& phone, os::Looper& thread, const std::shared_ptr<Playback>& state, const std::string& url,
                   bool drm, std::uint64_t generation) {
    state->decoder.reset();
    state->hasNext = false;
    state->firstShown = false;
    if (!Current(*state, generation)) return;
    if (drm) {
      phone.Log().W(kTag, "no DRM module: the protected source " + Shown(url) + " cannot play");
      Event(phone, *state, generation, kError);
      return;
    }
    if (!Playable(url)) {
      phone.Log().W(kTag, "unsupported address: " + Shown(url));
      Event(phone, *state, generation, kError);
      return;
    }
    auto decoder = std::make_unique<Decoder>();
    Decoder::Options options;
    options.threads = 1;
    options.decodeAudio = false;
    options.interrupt = &state->interrupt;
    if (!decoder->Open(url, options) || decoder->NextFrame(state->next) != Decoder::Result::Frame) {
      if (!Current(*state, generation)) return;
      phone.Log().W(kTag, "cannot play " + Shown(url) + ": " + ShownError(decoder->error(), url));
      Event(phone, *state, generation, kError);
      return;
    }
    state->decoder = std::move(decoder);
    state->hasNext = true;
    phone.Log().I(kTag, "prepared " + Shown(url) + " (" + std::to_string(state->decoder->info().width) + "x" +
                            std::to_string(state->decoder->info().height) + ")");
    Event(phone, *state, generation, kPrepared);
    std::uint64_t chain = 0;
    {
      std::lock_guard guard(state->lock);
      chain = ++state->chain;
    }
    thread.Post([state, &phone, &thread, generation, chain] { Tick(phone, thread, state, generation, chain); },
                state.get());
  }

  // Shows the picture due, decodes the one after and comes back at its time.
  static void Tick(Phone& phone, os::Looper& thread, const std::shared_ptr<Playback>& state, std::uint64_t generation,
                   std::uint64_t chain) {
    std::shared_ptr<SurfaceObject> surface;
    {
      std::lock_guard guard(state->lock);
      if (state->released || state->generation != generation || state->chain != chain || !state->playing) return;
      surface = state->surface;
    }
    if (!state->decoder || !state->hasNext) return;
    const int width = state->decoder->info().width;
    const int height = state->decoder->info().height;
    if (surface && width > 0 && height > 0 &&
        state->next.rgba.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
      // The decoder's rows run bottom up, a surface's top down.
      auto picture = std::make_shared<DisplayFrame>(width, height);
      const std::size_t row = static_cast<std::size_t>(width) * 4;
      for (int y = 0; y < height; ++y)
        std::memcpy(picture->rgba.data() + static_cast<std::size_t>(y) * row,
                    state->next.rgba.data() + static_cast<std::size_t>(height - 1 - y) * row, row);
      surface->Post(std::move(picture));
      if (!state->firstShown) {
        state->firstShown = true;
        Event(phone, *state, generation, kFrameReady);
      }
    }
    const double shownAt = state->next.time;
    const double shownFor = state->next.duration;
    switch (state->decoder->NextFrame(state->next)) {
      case Decoder::Result::Frame: break;
      case Decoder::Result::EndOfStream:
        state->hasNext = false;
        {
          std::lock_guard guard(state->lock);
          state->playing = false;
        }
        Event(phone, *state, generation, kCompleted);
        return;
      case Decoder::Result::Error:
        state->hasNext = false;
        if (!Current(*state, generation)) return;
        phone.Log().W(kTag, "decoding failed: " + state->decoder->error().substr(0, 400));
        Event(phone, *state, generation, kError);
        return;
    }
    double wait = state->next.time - shownAt;
    if (!(wait > 0.0)) wait = shownFor > 0.0 ? shownFor : 1.0 / 30.0;
    const auto delay = std::chrono::milliseconds(std::clamp(static_cast<int>(wait * 1000.0), 1, 200));
    thread.PostDelayed([state, &phone, &thread, generation, chain] { Tick(phone, thread, state, generation, chain); }, delay,
                       state.get());
  }

  Phone& m_Phone;
  std::shared_ptr<Playback> m_State;
  std::unique_ptr<os::Looper> m_Thread;
};

JavaValue Void() { return JavaValue(); }

}  // namespace

void RegisterVideoPlayerClasses(ClassRegistry& r) {
  r.Define(kProxyInterface);
  r.Define(kPlayerClass)
      .Constructor("()V",
                   [](JavaCall& c) { return JavaValue(c.phone().Make<ExoPlayerObject>(kPlayerClass, c.phone())); })
      .Method("init", "(Landroid/app/Activity;Lai/zelvo/videoplayer/IVideoPlayerEventProxy;)V",
              [](JavaCall& c) {
                if (c.IsNull(0)) throw JavaException::NullPointer("activity == null");
                if (c.IsNull(1)) throw JavaException::NullPointer("proxy == null");
                c.Self<ExoPlayerObject>().Init(c.Object(1));
                return Void();
              })
      .Method("setSurface", "(Landroid/view/Surface;)V",
              [](JavaCall& c) {
                std::shared_ptr<SurfaceObject> surface = c.As<SurfaceObject>(0);
                if (!c.IsNull(0) && !surface) throw JavaException::IllegalArgument("setSurface: not a surface");
                c.Self<ExoPlayerObject>().SetSurface(std::move(surface));
                return Void();
              })
      .Method("load", "(Ljava/lang/String;Z)V",
              [](JavaCall& c) {
                c.Self<ExoPlayerObject>().Load(c.RequireString(0, "url"), c.Bool(1));
                return Void();
              })
      .Method("play", "()V",
              [](JavaCall& c) {
                c.Self<ExoPlayerObject>().Play();
                return Void();
              })
      .Method("pause", "()V",
              [](JavaCall& c) {
                c.Self<ExoPlayerObject>().Pause();
                return Void();
              })
      .Method("release", "()V", [](JavaCall& c) {
        c.Self<ExoPlayerObject>().Release();
        return Void();
      });
}

}  // namespace phone
