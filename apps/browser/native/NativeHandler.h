#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "engine/routine/Routine.h"
#include "phone/JavaException.h"
#include "phone/JavaObject.h"

namespace dirudu {

// Posts work to the looper of an Android thread (the Android main thread for the web views), in
// the order of posting, and lets a routine wait until a posted action has run.
class NativeHandler {
public:
    // Resumes the waiting routine in the first frame after the action has run on the looper's
    // thread, or at once when posting failed (the error in Exception()).
    class WaitForPostExecution : public engine::CustomYieldInstruction {
    public:
        WaitForPostExecution(std::function<void()> action, NativeHandler& host);
        bool KeepWaiting() override { return keepWaiting(); }
        bool keepWaiting() const;
        const std::optional<phone::JavaException>& Exception() const { return m_Exception; }

    private:
        std::function<void()> m_Action;
        NativeHandler* m_Host;
        // Written on the looper's thread, read on the engine's: shared with the posted step.
        std::shared_ptr<std::atomic<bool>> m_IsDone = std::make_shared<std::atomic<bool>>(false);
        std::optional<phone::JavaException> m_Exception;
    };

    // A handler on the calling thread's looper.
    NativeHandler();
    explicit NativeHandler(const phone::JavaObject& looper);

    const phone::JavaObject& JavaObject() const { return m_JavaObject; }
    // The action runs later on the handler's thread; what it throws is logged there.
    void Post(std::function<void()> action);
    std::shared_ptr<WaitForPostExecution> PostAsync(std::function<void()> action);

private:
    phone::JavaObject m_JavaObject;
};

}  // namespace dirudu
