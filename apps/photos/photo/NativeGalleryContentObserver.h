#pragma once

#include <memory>

#include "phone/JavaObject.h"

namespace dirudu::photo {

class IGalleryContentObserverListener;

// The phone side's content observer adapter of the gallery package, built on a new Android handler;
// the changes it hears reach the listener on the main thread.
class NativeGalleryContentObserver {
public:
    static constexpr const char* NATIVE_CLASS = "ai.zelvo.android.diruduspaceproxy.gallery.ContentObserverAdapter";
    static constexpr const char* LISTENER_INTERFACE = "ai.zelvo.android.diruduspaceproxy.gallery.ContentObserverListener";

    NativeGalleryContentObserver();
    // Changes still on their way to the main thread are dropped.
    ~NativeGalleryContentObserver();
    NativeGalleryContentObserver(const NativeGalleryContentObserver&) = delete;
    NativeGalleryContentObserver& operator=(const NativeGalleryContentObserver&) = delete;

    const phone::JavaObject& NativeObject() const { return m_NativeObject; }
    // None clears the listener on the phone side too.
    void SetContentObserverListener(IGalleryContentObserverListener* listener);

    // Shared with the listener proxy and the posted changes; cleared on the main thread.
    struct Target {
        IGalleryContentObserverListener* Listener = nullptr;
    };

private:
    phone::JavaObject m_NativeObject;
    std::shared_ptr<Target> m_Target;
};

}  // namespace dirudu::photo
