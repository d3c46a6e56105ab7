#pragma once

#include <memory>

#include "phone/JavaObject.h"

namespace dirudu {

class IContentProviderObserver;

// The app's Android-side content observer, built on an Android handler, forwarding changes to
// one observer on the main thread.
class NativeContentObserverAdapter {
public:
    static constexpr const char* NATIVE_CLASS = "ai.zelvo.android.toolkitsproxy.ContentObserverAdapter";
    static constexpr const char* LISTENER_INTERFACE = "ai.zelvo.android.toolkitsproxy.ContentObserverListener";

    explicit NativeContentObserverAdapter(const phone::JavaObject& handler);
    // Detaches the observer: notifications still queued for the main thread are dropped.
    ~NativeContentObserverAdapter();
    NativeContentObserverAdapter(const NativeContentObserverAdapter&) = delete;
    NativeContentObserverAdapter& operator=(const NativeContentObserverAdapter&) = delete;

    void SetContentObserverListener(const phone::JavaObject& context, IContentProviderObserver* observer);

    const phone::JavaObject& NativeObject() const { return m_NativeObject; }
    IContentProviderObserver* Observer() const { return m_Observer; }

    // Shared with the listener and with posted notifications; cleared on the main thread.
    struct Target {
        IContentProviderObserver* Observer = nullptr;
    };

private:
    phone::JavaObject m_NativeObject;
    IContentProviderObserver* m_Observer = nullptr;
    std::shared_ptr<Target> m_Target;
};

} // namespace dirudu
