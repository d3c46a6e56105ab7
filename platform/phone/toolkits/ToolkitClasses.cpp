// The application's toolkit classes of package ai.zelvo.android.toolkitsproxy (besides SQLite and bitmaps).
#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "intake/RegularFile.h"
#include "phone/Phone.h"
#include "phone/Registrations.h"
#include "phone/app/PackageRegistry.h"
#include "phone/app/SystemBridges.h"
#include "phone/android/CursorObject.h"
#include "phone/android/HandlerObject.h"
#include "phone/android/UriObject.h"
#include "phone/android/ValueMapObject.h"
#include "phone/app/Telephony.h"
#include "phone/content/ObserverAdapterObject.h"
#include "phone/os/Looper.h"

namespace phone {

namespace {

// Backs the application's helper classes for asynchronous content queries, content observers, raw
// sound playback and phone calls. A query handler checks its arguments on the calling thread, runs
// the operation on the query looper and posts the completion to the main looper, where the
// listener is read and called. A failed operation is logged and still completes, with a default
// result. Sound playback needs init first; it finds the resource file, decodes it to stereo floats
// and passes them to the bridges. The call helpers keep no state of their own and act on the
// phone's shared telephony object.
constexpr const char* kPackage = "ai.zelvo.android.toolkitsproxy.";

// Wall-clock time since the Unix epoch, handed to telephony with each accepted or ended call. It
// can jump when the system clock is set.
std::int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// An asynchronous query handler: operations run on the query worker thread, their completions are
// delivered to the listener on the phone's main thread, with the token (and cookie) echoed.
class QueryHandlerObject : public PhoneObject {
 public:
  QueryHandlerObject(const JavaClassInfo& cls, std::uint64_t id, JavaObject resolver)
      : PhoneObject(cls, id), m_Resolver(std::move(resolver)) {}

  void SetListener(JavaObject listener) {
    std::lock_guard lock(m_Mutex);
    m_Listener = std::move(listener);
  }
  // Returns a copy made under the lock, so the callback itself runs without holding it and may set
  // another listener.
  JavaObject Listener() const {
    std::lock_guard lock(m_Mutex);
    return m_Listener;
  }
  const JavaObject& Resolver() const { return m_Resolver; }

 private:
  // Never changes after construction, so the query thread reads it without the mutex.
  const JavaObject m_Resolver;
  mutable std::mutex m_Mutex;
  JavaObject m_Listener;
};

// Reads count bytes, at most 4, as a little-endian number, starting from the highest byte: 44 AC
// 00 00 in hex gives 0xAC44, or 44100. The caller must have checked that the bytes exist. Without
// the unsigned char cast, bytes from 0x80 up would be sign-extended and spoil the higher bits.
std::uint32_t LE(const std::string& bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

// A 16-bit PCM WAV file (mono or stereo, any rate) as interleaved stereo at the engine's output rate,
// scaled by the volume; nothing for any other file.
std::optional<std::vector<float>> DecodeWav(const std::string& bytes, float volume) {
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return std::nullopt;
  int channels = 0, rate = 0, bits = 0;
  std::size_t data = 0, dataSize = 0;
  // Walks the RIFF chunks, each an id of 4 bytes, a size of 4 bytes and a body. Unknown chunks are
  // skipped, and fmt and data are accepted in either order because the checks on them wait until
  // after the loop.
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id = bytes.substr(at, 4);
    const std::size_t size = LE(bytes, at + 4, 4);
    const std::size_t body = at + 8;
    // The loop condition guarantees that body is within the file, so the subtraction cannot wrap.
    // A chunk that claims more bytes than remain rejects the whole file.
    if (size > bytes.size() - body) return std::nullopt;
    // The size test covers the furthest field read below, the two bytes at offset 14.
    if (id == "fmt " && size >= 16) {
      if (LE(bytes, body, 2) != 1) return std::nullopt;  // PCM only
      channels = static_cast<int>(LE(bytes, body + 2, 2));
      // A rate too large for int turns negative here and is then refused by the range check after
      // the loop.
      rate = static_cast<int>(LE(bytes, body + 4, 4));
      bits = static_cast<int>(LE(bytes, body + 14, 2));
    } else if (id == "data") {
      data = body;
      dataSize = size;
    }
    // RIFF pads chunks to an even length, and the size leaves the pad byte out: a body of 5 bytes
    // at 20 puts the next chunk at 26.
    at = body + size + (size & 1);
  }
  // A data offset of 0 can only mean that no data chunk was found, since a body starts at byte 20
  // at the earliest.
  if (bits != 16 || (channels != 1 && channels != 2) || rate < 1000 || rate > 192000 || data == 0) return std::nullopt;
  // Counts whole frames and drops an incomplete one at the end: 10 bytes of stereo make 2 frames
  // of 4 bytes.
  const std::size_t frames = dataSize / (2 * static_cast<std::size_t>(channels));
  auto sample = [&](std::size_t frame, int channel) {
    const std::size_t at = data + (frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)) * 2;
    // The cast to int16 restores the sign; dividing by 32768 maps -32768 to -1.0 and 32767 to just
    // under 1.0.
    return static_cast<float>(static_cast<std::int16_t>(LE(bytes, at, 2))) / 32768.0f;
  };
  constexpr int kOut = engine::audio_detail::AudioSystem::kOutputRate;
  // Multiplies before dividing to keep the precision: a file at half the output rate gets twice
  // the frames. An empty data chunk gives 0, so the loop does not run and frames - 1 below is
  // never computed from 0.
  const std::size_t outFrames = frames * kOut / static_cast<std::size_t>(rate);
  std::vector<float> out(outFrames * 2);
  for (std::size_t i = 0; i < outFrames; ++i) {
    // Linear interpolation between the file's frames.
    const double position = static_cast<double>(i) * rate / kOut;
    // Splits the position into a frame and a fraction. At half the output rate, output frame 3
    // lies at 1.5, an equal mix of file frames 1 and 2.
    const std::size_t first = static_cast<std::size_t>(position);
    // At the last frame there is no successor to blend with, so that frame is used twice.
    const std::size_t next = std::min(first + 1, frames - 1);
    const float weight = static_cast<float>(position - static_cast<double>(first));
    for (int c = 0; c < 2; ++c) {
      // For mono both output sides read channel 0; for stereo each side reads its own.
      const int channel = std::min(c, channels - 1);
      out[2 * i + static_cast<std::size_t>(c)] =
          volume * ((1.0f - weight) * sample(first, channel) + weight * sample(next, channel));
    }
  }
  return out;
}

// Called before anything is posted, so a missing Uri throws to the code that started the operation
// and not on the query thread.
JavaObject RequireUri(const JavaCall& c, std::size_t i) {
  auto uri = c.As<UriObject>(i);
  if (!uri) throw JavaException::NullPointer("uri == null");
  return JavaObject(uri);
}

// Holds only the flag that init sets, release clears and play requires. It is atomic because these
// calls may come from different threads.
class MediaActionObject : public PhoneObject {
 public:
  using PhoneObject::PhoneObject;
  std::atomic<bool> initialised{false};
};

}  // namespace

void RegisterToolkitClasses(ClassRegistry& r) {
  std::string p = kPackage;
  r.Define(p + "ContentQueryListener");
  r.Define(p + "ContentObserverListener");
  r.Define(p + "PhoneCallListener");

  r.Define(p + "ContentValuesHelper")
      .StaticMethod("newContentValues", "()Landroid/content/ContentValues;",
                    [](JavaCall& c) { return JavaValue(c.phone().Make<ValueMapObject>("android.content.ContentValues")); })
      .StaticMethod("putInt", "(Landroid/content/ContentValues;Ljava/lang/String;I)V", [](JavaCall& c) {
        auto values = c.As<ValueMapObject>(0);
        if (!values) throw JavaException::NullPointer("values == null");
        // Stores the argument value as it came, without converting it.
        values->Values().Put(c.RequireString(1, "key"), c.args()[2]);
        return JavaValue();
      });

  r.Define(p + "ContentQueryHandler")
      .Constructor("(Landroid/content/ContentResolver;)V",
                   [](JavaCall& c) {
                     return JavaValue(c.phone().Make<QueryHandlerObject>(
                         "ai.zelvo.android.toolkitsproxy.ContentQueryHandler", c.Object(0)));
                   })
      .Method("setContentQueryListener",
              "(Landroid/content/Context;Lai/zelvo/android/toolkitsproxy/ContentQueryListener;)V",
              [](JavaCall& c) {
                c.Self<QueryHandlerObject>().SetListener(c.Object(1));
                return JavaValue();
              })
      .Method("startQuery",
              "(ILjava/lang/Object;Landroid/net/Uri;[Ljava/lang/String;Ljava/lang/String;[Ljava/lang/String;"
              "Ljava/lang/String;)V",
              [](JavaCall& c) {
                // Both posted tasks capture this reference, which keeps the handler alive until
                // its completion has been delivered, even if the application drops it meanwhile.
                auto self = c.SelfRef<QueryHandlerObject>();
                Phone& phone = c.phone();
                // Leaves out argument 1, the cookie: unlike the insert and update completions,
                // onQueryComplete gets only the token and the cursor.
                JavaArgs queryArgs{RequireUri(c, 2), c.args()[3], c.args()[4], c.args()[5], c.args()[6]};
                std::int32_t token = c.Int(0);
                phone.QueryLooper().Post([&phone, self, token, queryArgs] {
                  // Keeps its default value if the query throws, so the listener still hears that
                  // the query has finished.
                  JavaValue cursor;
                  try {
                    cursor = self->Resolver().CallWith("query", queryArgs, {JavaKind::Object, "android.database.Cursor"});
                  } catch (const std::exception& e) {
                    phone.Log().W("AsyncQuery", std::string("Exception thrown during handling EVENT_ARG_QUERY: ") + e.what());
                  }
                  // The listener is looked up when this task runs, so one set after startQuery but
                  // before delivery gets the result.
                  phone.MainLooper().Post([&phone, self, token, cursor] {
                    phone.CallBack(self->Listener(), "onQueryComplete", {token, cursor}, "ContentQueryHandler");
                  });
                });
                return JavaValue();
              })
      .Method("startInsert", "(ILjava/lang/Object;Landroid/net/Uri;Landroid/content/ContentValues;)V",
              [](JavaCall& c) {
                auto self = c.SelfRef<QueryHandlerObject>();
                Phone& phone = c.phone();
                JavaArgs insertArgs{RequireUri(c, 2), c.args()[3]};
                // Never read here, only carried through both tasks so that the listener can tell
                // which request has finished.
                JavaValue cookie = c.args()[1];
                std::int32_t token = c.Int(0);
                phone.QueryLooper().Post([&phone, self, token, cookie, insertArgs] {
                  JavaValue uri;
                  try {
                    uri = self->Resolver().CallWith("insert", insertArgs, {JavaKind::Object, "android.net.Uri"});
                  } catch (const std::exception& e) {
                    phone.Log().W("AsyncQuery", std::string("Exception thrown during handling EVENT_ARG_INSERT: ") + e.what());
                  }
                  phone.MainLooper().Post([&phone, self, token, cookie, uri] {
                    phone.CallBack(self->Listener(), "onInsertComplete", {token, cookie, uri}, "ContentQueryHandler");
                  });
                });
                return JavaValue();
              })
      .Method("startUpdate",
              "(ILjava/lang/Object;Landroid/net/Uri;Landroid/content/ContentValues;Ljava/lang/String;"
              "[Ljava/lang/String;)V",
              [](JavaCall& c) {
                auto self = c.SelfRef<QueryHandlerObject>();
                Phone& phone = c.phone();
                JavaArgs updateArgs{RequireUri(c, 2), c.args()[3], c.args()[4], c.args()[5]};
                JavaValue cookie = c.args()[1];
                std::int32_t token = c.Int(0);
                phone.QueryLooper().Post([&phone, self, token, cookie, updateArgs] {
                  // Also the answer after an exception, so the listener cannot tell a failed
                  // update from one that matched no rows; only the log shows the difference.
                  std::int32_t rows = 0;
                  try {
                    rows = self->Resolver().CallWith("update", updateArgs, {JavaKind::Int, {}}).AsInt();
                  } catch (const std::exception& e) {
                    phone.Log().W("AsyncQuery", std::string("Exception thrown during handling EVENT_ARG_UPDATE: ") + e.what());
                  }
                  phone.MainLooper().Post([&phone, self, token, cookie, rows] {
                    phone.CallBack(self->Listener(), "onUpdateComplete", {token, cookie, rows}, "ContentQueryHandler");
                  });
                });
                return JavaValue();
              });

  r.Define(p + "ContentObserverAdapter")
      .Extends("android.database.ContentObserver")
      .Constructor("(Landroid/os/Handler;)V",
                   [](JavaCall& c) {
                     // The handler given by the application goes to the adapter object, and the
                     // listener follows later through setContentObserverListener.
                     return JavaValue(c.phone().Make<ObserverAdapterObject>(
                         "ai.zelvo.android.toolkitsproxy.ContentObserverAdapter", c.As<HandlerObject>(0), "ContentObserver"));
                   })
      .Method("setContentObserverListener",
              "(Landroid/content/Context;Lai/zelvo/android/toolkitsproxy/ContentObserverListener;)V",
              [](JavaCall& c) {
                c.Self<ObserverAdapterObject>().SetListener(c.Object(1));
                return JavaValue();
              });

  r.Define(p + "MediaActionHelper")
      .Constructor("(Landroid/app/Activity;)V",
                   [](JavaCall& c) {
                     return JavaValue(c.phone().Make<MediaActionObject>("ai.zelvo.android.toolkitsproxy.MediaActionHelper"));
                   })
      .Method("init", "()V",
              [](JavaCall& c) {
                c.Self<MediaActionObject>().initialised = true;
                c.phone().Log().I("MediaActionHelper", "init");
                return JavaValue();
              })
      .Method("release", "()V",
              [](JavaCall& c) {
                c.Self<MediaActionObject>().initialised = false;
                c.phone().Log().I("MediaActionHelper", "release");
                return JavaValue();
              })
      .Method("play", "(IF)V", [](JavaCall& c) {
        // Also true after release, which clears the flag; init must then be called again.
        if (!c.Self<MediaActionObject>().initialised)
          throw JavaException::IllegalState("MediaActionHelper.play before init");
        // Needs 11 bytes: "0x", eight hex digits and the terminator.
        char id[16];
        std::snprintf(id, sizeof id, "0x%08x", static_cast<unsigned>(c.Int(0)));
        const float volume = c.Float(1);
        c.phone().Log().I("MediaActionHelper", std::string("play ") + id + " volume " + std::to_string(volume));
        // The helper plays the raw resources of the application's own package.
        const auto record = c.phone().Packages().Find(c.phone().Options().packageName);
        // An unknown package gives an empty path too, so the one check below covers both failures.
        const std::filesystem::path file = record ? c.phone().Packages().RawResourcePath(*record, c.Int(0)) : std::filesystem::path();
        if (file.empty()) {
          c.phone().Log().W("MediaActionHelper", std::string("play ") + id + ": no raw resource of that id");
          return JavaValue();
        }
        const intake::FileText wav = intake::ReadRegularFile(file);
        // Stays empty if the file cannot be read or DecodeWav refuses it; both end in the same
        // warning and no exception reaches the application.
        std::optional<std::vector<float>> samples;
        // Limits the volume to 0 to 1, so 1.5 plays like 1.0; the log line above shows the value
        // as requested.
        if (wav) samples = DecodeWav(wav.text, std::clamp(volume, 0.0f, 1.0f));
        if (!samples) {
          c.phone().Log().W("MediaActionHelper", std::string("play ") + id + ": " + file.string() + " is no 16-bit PCM WAV file");
          return JavaValue();
        }
        c.phone().Bridges().PlaySamples(*samples);
        // Two floats make a frame, so size / 2 counts frames. Multiplying by 1000 before the
        // integer division keeps the milliseconds, where dividing first would leave whole seconds.
        c.phone().Log().I("MediaActionHelper", "played " + file.filename().string() + ", " +
                                                   std::to_string(samples->size() / 2 * 1000 / engine::audio_detail::AudioSystem::kOutputRate) + " ms");
        return JavaValue();
      });

  r.Define(p + "PhoneCallHelper")
      .Constructor("(Landroid/app/Activity;)V",
                   [](JavaCall& c) {
                     // A plain PhoneObject is enough, because its methods work on the phone's
                     // telephony and keep nothing here.
                     return JavaValue(c.phone().Make<PhoneObject>("ai.zelvo.android.toolkitsproxy.PhoneCallHelper"));
                   })
      .Method("acceptRingingCall", "()V",
              [](JavaCall& c) {
                // A false result means that there was no ringing call to accept; it is logged as a
                // warning and the application sees a normal return.
                if (!c.phone().Phonecalls().AcceptRingingCall(NowMs()))
                  c.phone().Log().W("PhoneCallHelper", "acceptRingingCall: no call is ringing");
                return JavaValue();
              })
      .Method("endCall", "()V", [](JavaCall& c) {
        if (!c.phone().Phonecalls().EndCall(NowMs())) c.phone().Log().W("PhoneCallHelper", "endCall: no call");
        return JavaValue();
      });

  r.Define(p + "PhoneCallReceiver")
      .StaticMethod("setPhoneCallListener", "(Lai/zelvo/android/toolkitsproxy/PhoneCallListener;)V", [](JavaCall& c) {
        // The method is static, so there is no receiver object to hold the listener; telephony is
        // given it instead.
        c.phone().Phonecalls().SetListener(c.Object(0));
        return JavaValue();
      });
}

}  // namespace phone
