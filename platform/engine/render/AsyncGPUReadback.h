#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class PendingReadback;
class Texture;

namespace detail {
struct ReadbackState;
}

// A read-back of a texture level from the GPU. It completes in a later frame (or at
// WaitForCompletion); the data is RGBA32, rows from the bottom.
class AsyncGPUReadbackRequest {
public:
    AsyncGPUReadbackRequest() = default;
    explicit AsyncGPUReadbackRequest(std::shared_ptr<detail::ReadbackState> state) : m_State(std::move(state)) {}

    bool done() const;
    bool hasError() const;
    int width() const;
    int height() const;
    int layerCount() const { return 1; }
    // Empty until done, and on error.
    std::span<const uint8_t> GetData() const;
    // Checks for completion now.
    void Update();
    // Blocks until the data is there.
    void WaitForCompletion();

private:
    std::shared_ptr<detail::ReadbackState> m_State;
};

class AsyncGPUReadback {
public:
    using Callback = std::function<void(AsyncGPUReadbackRequest& request)>;
    // The callback runs on the main thread once the request is done (with or without error).
    // A null texture, a bad level or no running host gives a request that is done with an error.
    static AsyncGPUReadbackRequest Request(const Ref<Texture>& source, int mipIndex = 0, Callback callback = {});
    static bool supported();

    // For tests of the callers' fallbacks: supported() answers false until set back, and the next
    // `count` requests finish with an error (in a later frame, as a lost read-back would).
    static void SetSupported(bool supported);
    static void FailRequests(int count);
};

namespace detail {
struct ReadbackState {
    ReadbackState() = default;
    // Gives the data's memory back for a later read-back of the same size.
    ~ReadbackState();
    ReadbackState(const ReadbackState&) = delete;
    ReadbackState& operator=(const ReadbackState&) = delete;

    std::unique_ptr<PendingReadback> pending;
    // Already of the read-back's size when memory of an earlier one is reused, else empty.
    std::vector<uint8_t> data;
    int width = 0;
    int height = 0;
    bool done = false;
    bool error = false;
    AsyncGPUReadback::Callback callback;
};

// Polls (or waits); true once done. The callback runs when it finishes here.
bool AdvanceReadback(const std::shared_ptr<ReadbackState>& state, bool wait);
} // namespace detail

} // namespace engine
