/*
 * Holds a mutex-guarded queue of work posted from any thread, and the identity of the thread that
 * counts as the main one. Host claims that role through Reset, runs the queue once a frame through
 * Drain, and gives the role up through Release. Both Reset and Release discard queued work without
 * running it.
 */
#include "engine/host/MainThread.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/World.h"

namespace engine {

namespace {
std::mutex s_Mutex;
std::vector<std::function<void()>> s_Queue;
std::atomic<bool> s_HasOwner{false};
std::atomic<std::thread::id> s_Owner;
}  // namespace

void MainThread::Post(std::function<void()> work) {
    if (!work) return;
    std::lock_guard<std::mutex> lock(s_Mutex);
    s_Queue.push_back(std::move(work));
}

bool MainThread::IsMainThread() {
    // With no owner, every thread passes as the main one.
    if (!s_HasOwner.load(std::memory_order_acquire)) return true;
    return std::this_thread::get_id() == s_Owner.load(std::memory_order_acquire);
}

void MainThread::Reset() {
    // Outlives the lock below, so a discarded closure whose destructor posts again does not
    // deadlock.
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> lock(s_Mutex);
        dropped.swap(s_Queue);
    }
    s_Owner.store(std::this_thread::get_id(), std::memory_order_release);
    // Stored after the id, so a thread that sees the flag also sees its owner.
    s_HasOwner.store(true, std::memory_order_release);
}

void MainThread::Release() {
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> lock(s_Mutex);
        dropped.swap(s_Queue);
    }
    s_HasOwner.store(false, std::memory_order_release);
}

void MainThread::Drain() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard<std::mutex> lock(s_Mutex);
        // Work runs unlocked and may post more, which waits for the next Drain.
        work.swap(s_Queue);
    }
    for (auto& fn : work) {
        try {
            fn();
        } catch (...) {
            detail::World::ReportException(std::current_exception(), nullptr, "MainThread.Post");
        }
    }
}

std::size_t MainThread::pendingCount() {
    std::lock_guard<std::mutex> lock(s_Mutex);
    return s_Queue.size();
}

}  // namespace engine
