#pragma once

namespace dirudu {

// What is shared.
enum class ShareType { Web = 1, Cycling = 2, ThirdObserver = 3 };

// The screen share's model.
class ScreenShareProxy {
public:
    static constexpr const char* NAME = "ScreenShareProxy";
    // The kind of the current share; none (0) before the first.
    static inline ShareType k_ShareType = static_cast<ShareType>(0);
};

}  // namespace dirudu
