#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "foundation/textures/SharedTexture.h"

namespace dirudu::photo {

class ImageInstructionExecutor;

// One picture load, shared by every wait object (ImageLoadMonitorInstruction) that watches it and run
// by an executor that starts at most a fixed number at once. Main thread.
class ImageLoadInstruction : public engine::CustomYieldInstruction,
                             public std::enable_shared_from_this<ImageLoadInstruction> {
public:
    // SUCCESSFUL is never set: completion is seen through keepWaiting turning false.
    enum class StateEnum { CREATED = 0, RUNNING = 1, SUCCESSFUL = 2, ABORTED = 3, FAILED = 4 };

    ImageLoadInstruction(std::string uri, std::string cacheName);
    ~ImageLoadInstruction() override;

    bool KeepWaiting() override { return keepWaiting(); }
    // True until the load ends; the base ends only when aborted or failed.
    virtual bool keepWaiting() { return m_State != StateEnum::ABORTED && m_State != StateEnum::FAILED; }
    virtual const std::string& Uri() const { return m_Uri; }
    // Empty until loaded, and after a failed load.
    virtual SharedTexture Texture() const { return m_Texture; }
    virtual const std::string& CacheName() const { return m_CacheName; }
    ImageInstructionExecutor* Executor() const;
    void SetExecutor(ImageInstructionExecutor* executor);
    virtual void Start() { m_State = StateEnum::RUNNING; }

    // Aborts a load that has not started and that no wait object watches any more: it leaves its
    // executor's queue and ends with no texture.
    void TryAbort();
    // Ends a load that has not started whoever still watches it: its executor went away.
    void Abort();
    void IncReferenceCount() { ++m_RefCount; }
    void DecReferenceCount() { --m_RefCount; }
    int RefCount() const { return m_RefCount; }
    StateEnum State() const { return m_State; }

protected:
    void SetState(StateEnum state) { m_State = state; }
    void SetTexture(SharedTexture texture) { m_Texture = std::move(texture); }

private:
    int m_RefCount = 0;
    StateEnum m_State = StateEnum::CREATED;
    std::string m_Uri;
    std::string m_CacheName;
    SharedTexture m_Texture;
    engine::Ref<ImageInstructionExecutor> m_Executor;
};

}  // namespace dirudu::photo
