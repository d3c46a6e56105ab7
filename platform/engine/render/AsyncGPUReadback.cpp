/*
 * Reads texture levels back through a state object shared by the request handles and the render
 * system. Request() starts the backend's work and hands the state over for tracking;
 * AdvanceReadback() then polls or waits, marks it done and runs the callback once. Failures take
 * the same path with the error flag set. When the last owner lets go, the pixel buffer returns to
 * a small mutex-guarded pool for the next request of that size.
 */
#include "engine/render/AsyncGPUReadback.h"

#include "engine/app/Debug.h"
#include "engine/render/PixelStorage.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

namespace engine {

namespace {
std::atomic<bool> s_Supported{true};
std::atomic<int> s_FailingRequests{0};

// Memory of finished read-backs, for the next ones: a capture reads back one size every frame and
// would otherwise have fresh pages faulted in for each. Any thread drops its requests.
std::mutex s_SpareMutex;
std::vector<std::vector<uint8_t>> s_Spare;
constexpr std::size_t kSpareBuffers = 4;

// Only an exact size match is taken, and it leaves the pool, so no two read-backs share a buffer.
// Empty means none fitted.
std::vector<uint8_t> TakeSpare(std::size_t size)
{
    std::lock_guard lock(s_SpareMutex);
    for (auto it = s_Spare.begin(); it != s_Spare.end(); ++it)
        if (it->size() == size) {
            std::vector<uint8_t> spare = std::move(*it);
            s_Spare.erase(it);
            return spare;
        }
    return {};
}
} // namespace

detail::ReadbackState::~ReadbackState()
{
    if (data.empty()) return;
    std::lock_guard lock(s_SpareMutex);
    // The oldest buffer goes first, so sizes that are no longer requested drop out of the pool.
    if (s_Spare.size() >= kSpareBuffers) s_Spare.erase(s_Spare.begin());
    s_Spare.push_back(std::move(data));
}

bool AsyncGPUReadback::supported() { return s_Supported.load(); }

void AsyncGPUReadback::SetSupported(bool supported) { s_Supported.store(supported); }

void AsyncGPUReadback::FailRequests(int count) { s_FailingRequests.store(std::max(0, count)); }

bool detail::AdvanceReadback(const std::shared_ptr<ReadbackState>& state, bool wait)
{
    ReadbackState& s = *state;
    if (s.done) return true;
    if (s.pending) {
        bool failed = false;
        if (wait) {
            s.pending->Wait(s.data, failed);
        } else if (!s.pending->Poll(s.data, failed)) {
            return false;
        }
        s.error = s.error || failed;
        s.pending.reset();
    }
    if (s.error) s.data.clear();
    // Done is set and the callback moved out before the call, so a callback that calls Update() or
    // WaitForCompletion() on its request returns at once instead of running again. The move also
    // frees its captures afterwards.
    s.done = true;
    if (s.callback) {
        AsyncGPUReadback::Callback call = std::move(s.callback);
        s.callback = nullptr;
        AsyncGPUReadbackRequest request(state);
        try {
            call(request);
        } catch (...) {
            Debug::LogException(std::current_exception(), "in an AsyncGPUReadback callback");
        }
    }
    return true;
}

// A default-constructed request counts as done with an error, so a loop waiting for done() ends.
bool AsyncGPUReadbackRequest::done() const { return !m_State || m_State->done; }
bool AsyncGPUReadbackRequest::hasError() const { return !m_State || m_State->error; }
int AsyncGPUReadbackRequest::width() const { return m_State ? m_State->width : 0; }
int AsyncGPUReadbackRequest::height() const { return m_State ? m_State->height : 0; }

// The span points into the shared state and is valid only while a request or other owner keeps
// that alive.
std::span<const uint8_t> AsyncGPUReadbackRequest::GetData() const
{
    if (!m_State || !m_State->done || m_State->error) return {};
    return m_State->data;
}

void AsyncGPUReadbackRequest::Update()
{
    if (m_State) detail::AdvanceReadback(m_State, false);
}

void AsyncGPUReadbackRequest::WaitForCompletion()
{
    if (m_State) detail::AdvanceReadback(m_State, true);
}

AsyncGPUReadbackRequest AsyncGPUReadback::Request(const Ref<Texture>& source, int mipIndex, Callback callback)
{
    auto state = std::make_shared<detail::ReadbackState>();
    state->callback = std::move(callback);
    RenderSystem* system = RenderSystem::Current();
    if (!source || !system || mipIndex < 0 || mipIndex >= std::max(1, source->mipmapCount())) {
        Debug::LogError("AsyncGPUReadback.Request: no texture, no renderer or a bad mip level");
        state->error = true;
        if (system) {
            system->TrackReadback(state);
        } else {
            // With no renderer to track it, the request finishes here, so the callback runs before
            // Request() returns.
            detail::AdvanceReadback(state, false);
        }
        return AsyncGPUReadbackRequest(state);
    }
    int failing = s_FailingRequests.load();
    // Takes one from the count atomically; a failed exchange reloads it. At 1 the count drops to 0
    // while the local copy stays 1, so this request fails. At 0 nothing is changed.
    while (failing > 0 && !s_FailingRequests.compare_exchange_weak(failing, failing - 1)) {}
    if (failing > 0) {
        state->error = true;
        system->TrackReadback(state);
        return AsyncGPUReadbackRequest(state);
    }
    // Each level halves the size, but not below 1: level 3 of 256 x 4 is 32 x 1, which takes 128
    // bytes at 4 per pixel.
    state->width = std::max(1, source->width() >> mipIndex);
    state->height = std::max(1, source->height() >> mipIndex);
    state->data = TakeSpare(static_cast<std::size_t>(state->width) * static_cast<std::size_t>(state->height) * 4);
    state->pending = system->backend().StartReadback(*source.Get(), mipIndex, state->data, system->renderThread());
    if (!state->pending) state->error = true;
    system->TrackReadback(state);
    return AsyncGPUReadbackRequest(state);
}

} // namespace engine
