#pragma once

#include <atomic>

#include "engine/routine/Routine.h"

namespace dirudu {

class NativeContentQueryHandler;

// A wait object for one asynchronous content-provider operation. Its completion arrives on a
// phone thread, which writes the results and then sets the done flag with release order; the
// main thread reads the flag with acquire order once per frame, so the results are visible to
// it as soon as IsDone reads true.
class ContentProviderBaseInstruction : public engine::CustomYieldInstruction {
public:
    ContentProviderBaseInstruction(int token, NativeContentQueryHandler& contentQueryHandler)
        : m_Token(token), m_ContentQueryHandler(&contentQueryHandler)
    {
    }

    int Token() const { return m_Token; }
    bool IsDone() const { return m_IsDone.load(std::memory_order_acquire); }
    bool KeepWaiting() override { return !IsDone(); }

protected:
    void SetDone() { m_IsDone.store(true, std::memory_order_release); }

    int m_Token;
    std::atomic<bool> m_IsDone{false};
    NativeContentQueryHandler* m_ContentQueryHandler;
};

} // namespace dirudu
