/*
 * Runs posted tasks one at a time on a thread of its own. Callers insert messages into a queue
 * sorted by due time under m_Mutex and signal m_Wake; Run sleeps until the front one is due, takes
 * it out and runs it unlocked.
 */
#include "phone/os/Looper.h"

#include <algorithm>
#include <exception>
#include <future>

namespace phone::os {

Looper::Looper(std::string name, ErrorSink onError) : m_Name(std::move(name)), m_OnError(std::move(onError)) {
  std::promise<std::thread::id> started;
  auto id = started.get_future();
  m_Thread = std::thread([this, &started] {
    started.set_value(std::this_thread::get_id());
    Run();
  });
  // Waiting for the id here makes IsCurrentThread right from the first Post on.
  m_ThreadId = id.get();
}

Looper::~Looper() { Quit(); }

bool Looper::Post(Task task, const void* token) { return PostDelayed(std::move(task), std::chrono::milliseconds(0), token); }

bool Looper::PostDelayed(Task task, std::chrono::milliseconds delay, const void* token) {
  {
    std::lock_guard lock(m_Mutex);
    if (m_Quitting) return false;
    Message message{std::chrono::steady_clock::now() + std::max(delay, std::chrono::milliseconds(0)),
                    m_NextSequence++, std::move(task), token};
    // Equal due times fall back to the sequence number, so tasks run in the order they were
    // posted.
    auto at = std::upper_bound(m_Queue.begin(), m_Queue.end(), message, [](const Message& a, const Message& b) {
      return a.when < b.when || (a.when == b.when && a.sequence < b.sequence);
    });
    m_Queue.insert(at, std::move(message));
  }
  m_Wake.notify_all();
  return true;
}

void Looper::RemoveCallbacks(const void* token) {
  if (token == nullptr) return;
  std::lock_guard lock(m_Mutex);
  std::erase_if(m_Queue, [token](const Message& m) { return m.token == token; });
}

bool Looper::Sync(std::chrono::milliseconds timeout) {
  if (IsCurrentThread()) return true;  // everything before this point on our own thread has run
  // Shared with the task, because after a timeout the task may still run when this call has
  // returned.
  auto done = std::make_shared<std::promise<void>>();
  auto future = done->get_future();
  if (!Post([done] { done->set_value(); })) return false;
  return future.wait_for(timeout) == std::future_status::ready;
}

void Looper::Quit() {
  {
    std::lock_guard lock(m_Mutex);
    m_Quitting = true;
    m_Queue.clear();
  }
  m_Wake.notify_all();
  // A task may call Quit, and a thread cannot join itself.
  if (m_Thread.joinable() && !IsCurrentThread()) m_Thread.join();
}

void Looper::Run() {
  std::unique_lock lock(m_Mutex);
  while (!m_Quitting) {
    if (m_Queue.empty()) {
      m_Wake.wait(lock);
      continue;
    }
    auto when = m_Queue.front().when;
    if (when > std::chrono::steady_clock::now()) {
      // An earlier message or Quit may wake this, so the loop looks at the queue again.
      m_Wake.wait_until(lock, when);
      continue;
    }
    Message message = std::move(m_Queue.front());
    m_Queue.pop_front();
    // Unlocked so that the task can post or remove messages itself.
    lock.unlock();
    try {
      message.task();
    } catch (const std::exception& e) {
      if (m_OnError) m_OnError(m_Name, e.what());
    } catch (...) {
      if (m_OnError) m_OnError(m_Name, "unknown exception");
    }
    message.task = nullptr;  // release captures off the lock
    lock.lock();
  }
}

}  // namespace phone::os
