#pragma once

#include <deque>
#include <mutex>

#include "sdk/core/camera/FrameRawData.h"

namespace dirudu {

// The frame records of one camera proxy, shared by the capture thread (which takes records to fill)
// and the main thread (which returns the records it no longer shows), so it locks. It starts with
// InitCount records and makes InitCount more whenever it runs empty; a returned record keeps its
// byte array, so captures of one size stop allocating.
class FrameRawDataPool {
public:
    static constexpr int InitCount = 10;

    FrameRawDataPool();
    // The oldest idle record.
    FrameRawData Get();
    void Put(FrameRawData frame);
    // Forgets every idle record; the next Get fills the pool again.
    void Clear();
    int IdleCount() const;

private:
    mutable std::mutex m_Lock;
    std::deque<FrameRawData> m_Idle;
};

}  // namespace dirudu
