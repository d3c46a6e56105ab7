#include "phone/app/ActivityState.h"

#include <unistd.h>

#include <cstdio>

#include "phone/Phone.h"
#include "phone/android/IntentObject.h"
#include "phone/os/Looper.h"

namespace phone {

ActivityState::ActivityState(Phone& phone) : m_Phone(phone), m_Pid(static_cast<int>(::getpid())) {}

JavaObject ActivityState::Activity() {
  std::lock_guard lock(m_Mutex);
  if (m_Activity.IsNull()) m_Activity = JavaObject(m_Phone.Make<PhoneObject>("android.app.Activity"));
  return m_Activity;
}

JavaObject ActivityState::Intent() {
  std::lock_guard lock(m_Mutex);
  if (m_Intent.IsNull()) {
    auto intent = m_Phone.Make<IntentObject>("android.content.Intent", "android.intent.action.MAIN");
    for (const auto& [key, value] : m_Phone.Options().launchExtras) intent->Extras().Put(key, value);
    for (const auto& [key, value] : m_LaunchExtras) intent->Extras().Put(key, value);
    m_Intent = JavaObject(intent);
  }
  return m_Intent;
}

bool ActivityState::SetLaunchExtra(const std::string& name, const std::string& value) {
  if (name.empty()) return false;
  std::lock_guard lock(m_Mutex);
  m_LaunchExtras[name] = value;
  if (!m_Intent.IsNull()) {
    if (auto* intent = dynamic_cast<IntentObject*>(m_Intent.Ref().get())) intent->Extras().Put(name, value);
  }
  return true;
}

void ActivityState::SetLifeCycleListener(JavaObject listener) {
  std::lock_guard lock(m_Mutex);
  m_LifeCycle = std::move(listener);
}

bool ActivityState::MoveTo(const std::string& state) {
  static const std::map<std::string, std::string> kMethods = {
      {"create", "onCreate"}, {"start", "onStart"}, {"restart", "onRestart"}, {"resume", "onResume"},
      {"pause", "onPause"},   {"stop", "onStop"},   {"destroy", "onDestroy"}, {"new_intent", "onNewIntent"}};
  auto it = kMethods.find(state);
  if (it == kMethods.end()) return false;
  JavaObject listener;
  {
    std::lock_guard lock(m_Mutex);
    listener = m_LifeCycle;
  }
  m_Phone.Log().I("ActivityThread", "activity " + state);
  if (listener.IsNull()) return true;
  std::string method = it->second;
  m_Phone.MainLooper().Post([this, listener, method] {
    JavaArgs args;
    if (method == "onNewIntent") args.push_back(Intent());
    m_Phone.CallBack(listener, method, args, "LifeCycleListener");
  });
  return true;
}

void ActivityState::SetSystemUiVisibility(int flags) {
  {
    std::lock_guard lock(m_Mutex);
    m_SystemUiVisibility = flags;
  }
  m_Phone.Log().I("View", "setSystemUiVisibility(0x" + [flags] {
    char text[16];
    std::snprintf(text, sizeof text, "%x", static_cast<unsigned>(flags));
    return std::string(text);
  }() + ")");
}

int ActivityState::SystemUiVisibility() const {
  std::lock_guard lock(m_Mutex);
  return m_SystemUiVisibility;
}

void ActivityState::Finish() {
  std::lock_guard lock(m_Mutex);
  m_Finished = true;
}

bool ActivityState::Finished() const {
  std::lock_guard lock(m_Mutex);
  return m_Finished;
}

void ActivityState::Kill(int pid) {
  if (pid != m_Pid) {
    m_Phone.Log().W("Process", "killProcess(" + std::to_string(pid) + ") of another process ignored");
    return;
  }
  m_Phone.Log().I("Process", "Sending signal. PID: " + std::to_string(pid) + " SIG: 9");
  {
    std::lock_guard lock(m_Mutex);
    m_Killed = true;
    m_Finished = true;
  }
  m_KilledChanged.notify_all();
}

bool ActivityState::Killed() const {
  std::lock_guard lock(m_Mutex);
  return m_Killed;
}

bool ActivityState::WaitKilled(std::chrono::milliseconds timeout) {
  std::unique_lock lock(m_Mutex);
  return m_KilledChanged.wait_for(lock, timeout, [this] { return m_Killed; });
}

void ActivityState::RequestHomeSpace() {
  std::lock_guard lock(m_Mutex);
  m_HomeSpaceRequested = true;
}

bool ActivityState::HomeSpaceRequested() const {
  std::lock_guard lock(m_Mutex);
  return m_HomeSpaceRequested;
}

void ActivityState::Clear() {
  std::lock_guard lock(m_Mutex);
  m_LifeCycle = JavaObject();
  m_Activity = JavaObject();
  m_Intent = JavaObject();
}

}  // namespace phone
