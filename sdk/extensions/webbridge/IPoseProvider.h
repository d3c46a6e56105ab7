#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace dirudu {

// What a web view on the Android side pulls to render a page in stereo. Called on the web view's
// own threads.
class IPoseProvider {
public:
    virtual ~IPoseProvider() = default;
    virtual std::int64_t getRecommendedTimeNanos() = 0;
    // The head pose for that time as a column-major 4 x 4 matrix in the native convention.
    virtual std::array<float, 16> getHeadPose(std::int64_t nanos) = 0;
    // Eye 0 is the left eye, any other value the right.
    virtual std::array<float, 16> getEyePoseFromHead(std::int32_t eye) = 0;
    // Tangents left, right, bottom, top.
    virtual std::array<float, 4> getEyeFov(std::int32_t eye) = 0;
    virtual std::vector<std::uint8_t> getControllerData() = 0;
};

// Told when a web view starts and ends drawing a frame of the given time. Web view's drawing thread.
class IDrawListener {
public:
    virtual ~IDrawListener() = default;
    virtual void onDrawBegin(std::int64_t nanos) = 0;
    virtual void onDrawEnd(std::int64_t nanos) = 0;
};

}  // namespace dirudu
