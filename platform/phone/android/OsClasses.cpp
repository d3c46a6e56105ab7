// android.os: Handler and Looper, AsyncTask, Process, Bundle; the vibrator and the display.
#include "phone/Phone.h"
#include "phone/Registrations.h"
#include "phone/android/HandlerObject.h"
#include "phone/android/ValueMapObject.h"
#include "phone/app/ActivityState.h"
#include "phone/app/DeviceState.h"
#include "phone/app/PhoneScreen.h"
#include "phone/os/Looper.h"

namespace phone {

namespace {

// A Java face for a looper it refers to but does not own, so the looper must outlive it. Looper
// calls make a new wrapper each time, so two different Java objects can stand for the same looper.
class LooperObject : public PhoneObject {
 public:
  LooperObject(const JavaClassInfo& cls, std::uint64_t id, os::Looper& looper) : PhoneObject(cls, id), m_Looper(looper) {}
  os::Looper& Looper() const { return m_Looper; }

 private:
  os::Looper& m_Looper;
};

// The coordinates are atomic because Java code may touch a point from several threads. Each is
// atomic by itself, not the two as a pair.
class PointObject : public PhoneObject {
 public:
  using PhoneObject::PhoneObject;
  std::atomic<std::int32_t> x{0};
  std::atomic<std::int32_t> y{0};
};

// The looper of the calling thread; a thread of the system binds to the phone's main looper.
os::Looper& CallerLooper(Phone& phone) {
  // Asks each of the phone's four loopers whether the calling thread is its own.
  for (os::Looper* l : {&phone.MainLooper(), &phone.AsyncTaskLooper(), &phone.BinderLooper(), &phone.QueryLooper()})
    if (l->IsCurrentThread()) return *l;
  return phone.MainLooper();
}

// The shared body of post and postDelayed, where post is simply a delay of 0. What PostDelayed
// returns becomes the Java boolean.
JavaValue PostRunnable(JavaCall& c, std::chrono::milliseconds delay) {
  auto& handler = c.Self<HandlerObject>();
  JavaObject runnable = c.Object(0);
  // Checked before queueing, so the exception reaches the thread that posts and not the looper's
  // thread later.
  if (runnable.IsNull()) throw JavaException::NullPointer("runnable == null");
  Phone& phone = c.phone();
  // The task holds its own copy of the runnable, which keeps the reference while the task waits.
  // The phone is captured by reference and must outlive the queued task. The raw pointer at the
  // end is the token by which removeCallbacks finds the task again.
  return handler.Looper().PostDelayed(
      [&phone, runnable] { phone.CallBack(runnable, "run", {}, "Handler"); }, delay, runnable.Ref().get());
}

}  // namespace

void RegisterOsClasses(ClassRegistry& r) {
  r.Define("android.os.Looper")
      .StaticMethod("getMainLooper", "()Landroid/os/Looper;",
                    [](JavaCall& c) {
                      return JavaValue(c.phone().Make<LooperObject>("android.os.Looper", c.phone().MainLooper()));
                    })
      .StaticMethod("myLooper", "()Landroid/os/Looper;", [](JavaCall& c) {
        Phone& p = c.phone();
        // The same search as CallerLooper, but a thread that has none of these loopers gets null
        // here and not the main looper, as Java code uses myLooper to find out whether it has one.
        for (os::Looper* l : {&p.MainLooper(), &p.AsyncTaskLooper(), &p.BinderLooper(), &p.QueryLooper()})
          if (l->IsCurrentThread()) return JavaValue(p.Make<LooperObject>("android.os.Looper", *l));
        return JavaValue();
      });

  r.Define("android.os.Handler")
      .Constructor("()V",
                   [](JavaCall& c) { return JavaValue(c.phone().Make<HandlerObject>("android.os.Handler", CallerLooper(c.phone()))); })
      .Constructor("(Landroid/os/Looper;)V",
                   [](JavaCall& c) {
                     auto looper = c.As<LooperObject>(0);
                     // A looper passed explicitly has to exist. Only the constructor without
                     // arguments falls back on the calling thread's looper.
                     if (!looper) throw JavaException::NullPointer("looper == null");
                     return JavaValue(c.phone().Make<HandlerObject>("android.os.Handler", looper->Looper()));
                   })
      .Method("post", "(Ljava/lang/Runnable;)Z", [](JavaCall& c) { return PostRunnable(c, std::chrono::milliseconds(0)); })
      .Method("postDelayed", "(Ljava/lang/Runnable;J)Z",
              [](JavaCall& c) { return PostRunnable(c, std::chrono::milliseconds(c.Long(1))); })
      .Method("removeCallbacks", "(Ljava/lang/Runnable;)V",
              [](JavaCall& c) {
                // Uses the same object pointer that PostRunnable gave as the token, so the very
                // same runnable must be passed; an equal but separate one doesn't match. Null
                // removes nothing.
                if (!c.IsNull(0)) c.Self<HandlerObject>().Looper().RemoveCallbacks(c.args()[0].AsRef().get());
                return JavaValue();
              })
      .Method("getLooper", "()Landroid/os/Looper;", [](JavaCall& c) {
        return JavaValue(c.phone().Make<LooperObject>("android.os.Looper", c.Self<HandlerObject>().Looper()));
      });

  // AsyncTask.execute(Runnable) hands the runnable to the serial executor: one at a time, in order.
  // AsyncTask.THREAD_POOL_EXECUTOR runs runnables side by side on the phone's pool.
  r.Define("android.os.AsyncTask")
      .StaticMethod("execute", "(Ljava/lang/Runnable;)V",
                    [](JavaCall& c) {
                      JavaObject runnable = c.Object(0);
                      if (runnable.IsNull()) throw JavaException::NullPointer("runnable == null");
                      Phone& phone = c.phone();
                      // Returns once the runnable is queued, so it may run after execute has
                      // returned. Unlike a handler's post, no token goes with it.
                      phone.AsyncTaskLooper().Post([&phone, runnable] { phone.CallBack(runnable, "run", {}, "AsyncTask"); });
                      return JavaValue();
                    })
      .StaticField("THREAD_POOL_EXECUTOR", "Ljava/util/concurrent/Executor;", [](JavaCall& c) {
        // The executor needs no state because its execute method, defined below, reaches the pool
        // through the phone. A new object for each read of the field is therefore enough.
        return JavaValue(c.phone().Make<PhoneObject>("java.util.concurrent.Executor"));
      });
  r.Define("java.util.concurrent.Executor").Method("execute", "(Ljava/lang/Runnable;)V", [](JavaCall& c) {
    JavaObject runnable = c.Object(0);
    if (runnable.IsNull()) throw JavaException::NullPointer("runnable == null");
    Phone& phone = c.phone();
    // The captures follow the same rule as in PostRunnable: the runnable is held by copy, and the
    // phone must outlive the task.
    phone.ExecuteOnAsyncTaskPool([&phone, runnable] { phone.CallBack(runnable, "run", {}, "AsyncTask"); });
    return JavaValue();
  });

  r.Define("android.os.Process")
      .StaticMethod("myPid", "()I", [](JavaCall& c) { return JavaValue(c.phone().Activity().Pid()); })
      .StaticMethod("killProcess", "(I)V", [](JavaCall& c) {
        c.phone().Activity().Kill(c.Int(0));
        return JavaValue();
      });

  // One body serves all the put methods, since the value arrives as a JavaValue that carries its
  // own kind and is stored as it is. Only the name and the descriptor differ, so a further type
  // needs just one more line below.
  auto putter = [&](JavaClassInfo& cls, const char* name, const char* descriptor) {
    cls.Method(name, descriptor, [](JavaCall& c) {
      c.Self<ValueMapObject>().Values().Put(c.RequireString(0, "key"), c.args()[1]);
      return JavaValue();
    });
  };
  // The reference is kept because the methods are added in separate statements, all to this one
  // class.
  auto& bundle = r.Define("android.os.Bundle").Constructor("()V", [](JavaCall& c) {
    return JavaValue(c.phone().Make<ValueMapObject>("android.os.Bundle"));
  });
  putter(bundle, "putString", "(Ljava/lang/String;Ljava/lang/String;)V");
  putter(bundle, "putInt", "(Ljava/lang/String;I)V");
  putter(bundle, "putLong", "(Ljava/lang/String;J)V");
  putter(bundle, "putFloat", "(Ljava/lang/String;F)V");
  putter(bundle, "putDouble", "(Ljava/lang/String;D)V");
  putter(bundle, "putBoolean", "(Ljava/lang/String;Z)V");
  bundle.Method("size", "()I", [](JavaCall& c) { return JavaValue(c.Self<ValueMapObject>().Values().Size()); })
      .Method("containsKey", "(Ljava/lang/String;)Z", [](JavaCall& c) {
        // Asks whether there is an entry, not what it holds, so a null stored under the key still
        // counts as present.
        return JavaValue(c.Self<ValueMapObject>().Values().Get(c.RequireString(0, "key")).has_value());
      });

  r.Define("android.os.Vibrator")
      .Method("vibrate", "()V",
              [](JavaCall& c) {
                c.phone().Device().RecordVibration("vibrate");
                return JavaValue();
              })
      .Method("vibrate", "(J)V",
              [](JavaCall& c) {
                // Vibrations are recorded as text on the device state, so vibrate(50) leaves
                // "vibrate 50 ms".
                c.phone().Device().RecordVibration("vibrate " + std::to_string(c.Long(0)) + " ms");
                return JavaValue();
              })
      .Method("vibrate", "([JI)V",
              [](JavaCall& c) {
                if (c.IsNull(0)) throw JavaException::NullPointer("pattern == null");
                const auto& pattern = c.args()[0].AsLongArray();
                int repeat = c.Int(1);
                // The repeat value is the index in the pattern to restart from, and Android uses
                // -1 for no repeat, so only the upper end is checked. With the pattern 0, 100, 50
                // a repeat of 2 passes and 3 throws. An empty pattern accepts -1 but not 0.
                if (repeat >= static_cast<int>(pattern.size()))
                  throw JavaException("java.lang.ArrayIndexOutOfBoundsException",
                                      "length=" + std::to_string(pattern.size()) + "; index=" + std::to_string(repeat));
                std::string text = "vibrate pattern";
                for (auto ms : pattern) text += " " + std::to_string(ms);
                // The pattern 0, 100, 50 with repeat -1 is recorded as "vibrate pattern 0 100 50
                // repeat -1".
                c.phone().Device().RecordVibration(text + " repeat " + std::to_string(repeat));
                return JavaValue();
              })
      .Method("cancel", "()V",
              [](JavaCall& c) {
                c.phone().Device().RecordVibration("cancel");
                return JavaValue();
              })
      .Method("hasVibrator", "()Z", [](JavaCall&) { return JavaValue(true); });

  r.Define("android.graphics.Point")
      .Constructor("()V", [](JavaCall& c) { return JavaValue(c.phone().Make<PointObject>("android.graphics.Point")); })
      .Field(
          "x", "I", [](JavaCall& c) { return JavaValue(c.Self<PointObject>().x.load()); },
          [](JavaCall& c, const JavaValue& v) { c.Self<PointObject>().x = v.AsInt(); })
      .Field(
          "y", "I", [](JavaCall& c) { return JavaValue(c.Self<PointObject>().y.load()); },
          [](JavaCall& c, const JavaValue& v) { c.Self<PointObject>().y = v.AsInt(); });

  r.Define("android.hardware.display.DisplayManager")
      .Method("getDisplay", "(I)Landroid/view/Display;", [](JavaCall& c) {
        if (c.Int(0) != 0) return JavaValue();  // the phone has its built-in display only
        return JavaValue(c.phone().Make<PhoneObject>("android.view.Display"));
      });
  r.Define("android.view.Display")
      .Method("getRealSize", "(Landroid/graphics/Point;)V", [](JavaCall& c) {
        auto point = c.As<PointObject>(0);
        // The size goes back through the caller's point, so without one there is nowhere to write
        // it.
        if (!point) throw JavaException::NullPointer("outSize == null");
        const auto [width, height] = c.phone().Screen().DisplaySize();
        // Two separate stores, so another thread reading the point meanwhile can see the new width
        // with the old height.
        point->x = width;
        point->y = height;
        return JavaValue();
      });
}

}  // namespace phone
