#pragma once
// Which threads may call into the phone. The system's main thread (the one that started the phone) and
// the phone's own threads are attached; any other thread attaches itself before its first call.
namespace phone {

class JavaVM {
 public:
  // Attach or detach the calling thread with the running phone; false when no phone runs.
  static bool AttachCurrentThread();
  static bool DetachCurrentThread();
  static bool IsCurrentThreadAttached();
};

// Attaches the calling thread for a scope, detaching it again unless it was attached before.
class ScopedJavaThread {
 public:
  ScopedJavaThread();
  ~ScopedJavaThread();
  ScopedJavaThread(const ScopedJavaThread&) = delete;
  ScopedJavaThread& operator=(const ScopedJavaThread&) = delete;

 private:
  bool m_Attached = false;
};

}  // namespace phone
