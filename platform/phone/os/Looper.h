#pragma once
// One phone thread with its message queue, as Android's Looper and its Handler queue work.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace phone::os {

class Looper {
 public:
  using Task = std::function<void()>;
  using ErrorSink = std::function<void(const std::string& thread, const std::string& what)>;

  // Starts the thread at once. onError hears of a task that threw (the task is dropped, the thread goes on).
  Looper(std::string name, ErrorSink onError);
  ~Looper();
  Looper(const Looper&) = delete;
  Looper& operator=(const Looper&) = delete;

  const std::string& Name() const { return m_Name; }
  bool IsCurrentThread() const { return std::this_thread::get_id() == m_ThreadId; }
  std::thread::id ThreadId() const { return m_ThreadId; }

  // Queue a task; token lets RemoveCallbacks find it again. False once the looper has quit.
  bool Post(Task task, const void* token = nullptr);
  bool PostDelayed(Task task, std::chrono::milliseconds delay, const void* token = nullptr);
  void RemoveCallbacks(const void* token);

  // Waits until every task due now has run (not for delayed ones). True unless it timed out or quit.
  bool Sync(std::chrono::milliseconds timeout = std::chrono::seconds(10));

  // Stops the thread; tasks not yet run are dropped. Called by the destructor.
  void Quit();

 private:
  struct Message {
    std::chrono::steady_clock::time_point when;
    std::uint64_t sequence;
    Task task;
    const void* token;
  };
  void Run();

  std::string m_Name;
  ErrorSink m_OnError;
  std::mutex m_Mutex;
  std::condition_variable m_Wake;
  std::deque<Message> m_Queue;  // ordered by (when, sequence)
  std::uint64_t m_NextSequence = 0;
  bool m_Quitting = false;
  std::thread::id m_ThreadId;
  std::thread m_Thread;
};

}  // namespace phone::os
