#pragma once

#include <cstdint>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

// The native multi-display module: the glasses' display beside the phone's own screen, which
// reports when the phone's main display changes size. Every result goes through the error check
// under this class's name: a failing create or start becomes a typed error (a High one is also
// thrown), every other failure is only logged. Main thread.
class NativeMultiDisplay {
public:
    // The phone's main display changed size (pixels); called on the library's thread.
    using ResolutionCallback = void (*)(std::int32_t width, std::int32_t height);

    NativeMultiDisplay() = default;
    NativeMultiDisplay(const NativeMultiDisplay&) = delete;
    NativeMultiDisplay& operator=(const NativeMultiDisplay&) = delete;

    // Makes the native module; true on success.
    bool Create();
    void InitColorSpace();
    // True on success.
    bool Start();
    void ListenMainScrResolutionChanged(ResolutionCallback callback);
    void Stop();
    bool UpdateHomeScreenTexture(const engine::Ref<engine::RenderTexture>& renderTexture);
    bool Pause();
    bool Resume();
    // Destroys the native module; the handle reads 0 afterwards.
    bool Destroy();

    std::uint64_t MultiDisplayHandle() const { return m_MultiDisplayHandle; }

private:
    std::uint64_t m_MultiDisplayHandle = 0;
};

}  // namespace dirudu
