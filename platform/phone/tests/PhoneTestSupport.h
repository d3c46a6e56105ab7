#pragma once
// Shared pieces of the phone's tests: a phone in a fresh data folder per test, and a proxy that records
// the calls the phone makes on it.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "phone/JavaClass.h"
#include "phone/JavaObject.h"
#include "phone/JavaProxy.h"
#include "phone/Phone.h"

namespace phone::test {

struct RecordedCall {
  std::string method;
  JavaArgs args;
  std::thread::id thread;
  bool onPhoneThread;
};

// Implements an interface by recording every call; answers a fixed value per method when one is set.
class RecordingProxy : public JavaProxy {
 public:
  explicit RecordingProxy(std::string interfaceName) : JavaProxy(std::move(interfaceName)) {}

  // The OnCall action runs first, so a waiter sees its effects once the call is recorded.
  JavaValue Invoke(const std::string& method, const JavaArgs& args) override {
    if (m_OnCall) m_OnCall(method, args);
    Phone* phone = Phone::Current();
    JavaValue answer;
    {
      std::lock_guard lock(m_Mutex);
      m_Calls.push_back({method, args, std::this_thread::get_id(), phone && phone->IsPhoneThread()});
      if (auto it = m_Answers.find(method); it != m_Answers.end()) answer = it->second;
    }
    m_Changed.notify_all();
    return answer;
  }

  void Answer(const std::string& method, JavaValue value) {
    std::lock_guard lock(m_Mutex);
    m_Answers[method] = std::move(value);
  }
  void OnCall(std::function<void(const std::string&, const JavaArgs&)> fn) { m_OnCall = std::move(fn); }

  // Waits (generously) until at least count calls arrived.
  // The default limit only keeps a hang from holding the suite: a loaded machine is slow, not wrong.
  bool WaitFor(std::size_t count, std::chrono::seconds timeout = std::chrono::minutes(5)) {
    std::unique_lock lock(m_Mutex);
    return m_Changed.wait_for(lock, timeout, [&] { return m_Calls.size() >= count; });
  }
  std::vector<RecordedCall> Calls() const {
    std::lock_guard lock(m_Mutex);
    return m_Calls;
  }

 private:
  mutable std::mutex m_Mutex;
  std::condition_variable m_Changed;
  std::vector<RecordedCall> m_Calls;
  std::map<std::string, JavaValue> m_Answers;
  std::function<void(const std::string&, const JavaArgs&)> m_OnCall;
};

inline std::filesystem::path FreshFolder() {
  std::random_device random;
  auto folder = std::filesystem::temp_directory_path() / ("phone-test-" + std::to_string(random()));
  std::filesystem::create_directories(folder);
  return folder;
}

class PhoneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_Folder = FreshFolder();
    Start();
  }
  void TearDown() override {
    m_Phone.reset();
    std::error_code ec;
    std::filesystem::remove_all(m_Folder, ec);
  }
  void Start() {
    PhoneOptions options;
    options.dataFolder = m_Folder;
    Configure(options);
    m_Phone = std::make_unique<Phone>(options);
  }
  void Restart() {
    m_Phone.reset();
    Start();
  }
  virtual void Configure(PhoneOptions&) {}

  Phone& phone() { return *m_Phone; }
  JavaObject Activity() { return JavaClass(kPlayerClassName).GetStatic<JavaObject>("currentActivity"); }
  JavaObject Resolver() { return Activity().Call<JavaObject>("getContentResolver"); }
  static JavaObject Uri(const std::string& text) { return JavaClass("android.net.Uri").CallStatic<JavaObject>("parse", text); }

  std::filesystem::path m_Folder;
  std::unique_ptr<Phone> m_Phone;
};

// The Java exception a call raises, as its text ("" when it raises none).
template <class Fn>
std::string JavaError(Fn&& fn) {
  try {
    fn();
  } catch (const JavaException& e) {
    return e.what();
  }
  return "";
}

}  // namespace phone::test
