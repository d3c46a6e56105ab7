#pragma once
// The application's activity on the phone: its launch intent, lifecycle listener, finishing and the
// process being killed.
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "phone/JavaObject.h"

namespace phone {

class Phone;

class ActivityState {
 public:
  // The action of the home space's own activity: an SDK application started over the home space
  // sends it on its way out to bring the home space back.
  static constexpr const char* HOME_SPACE_ACTION = "ai.zelvo.dirudu.start.MRAPP";

  explicit ActivityState(Phone& phone);

  // The running activity (android.app.Activity), made on first use.
  JavaObject Activity();
  JavaObject Intent();
  // A string extra of the launch intent, beside the phone options' own; false for an empty name.
  bool SetLaunchExtra(const std::string& name, const std::string& value);

  void SetLifeCycleListener(JavaObject listener);
  // Moves the activity to a lifecycle state ("create", "start", "restart", "resume", "pause", "stop",
  // "destroy") and tells the listener on the main thread; false for an unknown state.
  bool MoveTo(const std::string& state);

  // The content view's system UI flags (View.setSystemUiVisibility); 0 until set.
  void SetSystemUiVisibility(int flags);
  int SystemUiVisibility() const;

  void Finish();
  bool Finished() const;
  int Pid() const { return m_Pid; }
  // Process.killProcess of the app's own pid stops the simulated app.
  void Kill(int pid);
  bool Killed() const;
  // Waits until the app is killed; false on time-out.
  bool WaitKilled(std::chrono::milliseconds timeout);
  // The home space was asked to come back (its action started); the app's next start is the home
  // space's.
  void RequestHomeSpace();
  bool HomeSpaceRequested() const;
  void Clear();

 private:
  Phone& m_Phone;
  const int m_Pid;
  mutable std::mutex m_Mutex;
  std::condition_variable m_KilledChanged;
  JavaObject m_Activity;
  JavaObject m_Intent;
  std::map<std::string, std::string> m_LaunchExtras;
  JavaObject m_LifeCycle;
  bool m_Finished = false;
  int m_SystemUiVisibility = 0;
  bool m_Killed = false;
  bool m_HomeSpaceRequested = false;
};

}  // namespace phone
