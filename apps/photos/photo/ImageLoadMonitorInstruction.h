#pragma once

#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "foundation/textures/SharedTexture.h"

namespace dirudu::photo {

class ImageLoadInstruction;

// The wait object the photo views get for a picture: it waits while the load it watches does and then
// gives the load's texture; one made for a cache hit holds the texture and never waits. Users Recycle
// it when done, which cancels a load nobody else watches that has not started, and returns it to a
// small pool so that scrolling grids allocate none. Main thread.
class ImageLoadMonitorInstruction : public engine::CustomYieldInstruction,
                                    public std::enable_shared_from_this<ImageLoadMonitorInstruction> {
public:
    static constexpr int MAX_POOL_SIZE = 16;

    static std::shared_ptr<ImageLoadMonitorInstruction> Obtain();
    static std::shared_ptr<ImageLoadMonitorInstruction> Obtain(std::string uri, SharedTexture texture);
    static std::shared_ptr<ImageLoadMonitorInstruction> Obtain(std::string uri,
                                                               std::shared_ptr<ImageLoadInstruction> target);
    void Init(std::string uri, SharedTexture texture);
    void Init(std::string uri, std::shared_ptr<ImageLoadInstruction> target);

    bool KeepWaiting() override { return keepWaiting(); }
    bool keepWaiting() const;
    SharedTexture Texture() const;
    const std::string& Uri() const { return m_Uri; }
    const std::shared_ptr<ImageLoadInstruction>& Target() const { return m_Target; }

    // Drop the handle afterwards; a pooled monitor comes back from a later Obtain.
    void Recycle();

    static int PoolSize() { return s_PoolSize; }
    // Empties the pool (tests).
    static void ClearPool();

    std::shared_ptr<ImageLoadMonitorInstruction> Next;

private:
    std::string m_Uri;
    SharedTexture m_Texture;
    std::shared_ptr<ImageLoadInstruction> m_Target;
    bool m_InPool = false;

    static std::shared_ptr<ImageLoadMonitorInstruction> s_Pool;
    static int s_PoolSize;
};

}  // namespace dirudu::photo
