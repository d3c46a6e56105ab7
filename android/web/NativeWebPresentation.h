#pragma once

#include <memory>
#include <string>

#include "phone/JavaObject.h"

namespace dirudu {

class IVolumeKeyListener;

// The page control of one web display: "ai.zelvo.chromiumdisplay.WebPresentation", called by name.
// Main thread.
class NativeWebPresentation {
public:
    static constexpr const char* NATIVE_CLASS_NAME = "ai.zelvo.chromiumdisplay.WebPresentation";

    explicit NativeWebPresentation(phone::JavaObject nativeObject) : m_NativeObject(std::move(nativeObject)) {}

    void Search(const std::string& queryString, bool useMobileUserAgent);
    bool CanGoBack();
    bool CanGoForward();
    void GoBack();
    void GoForward();
    void Refresh();
    void UseMobileUserAgent(bool flag);

    // The address to load for what the user typed (an address or a search).
    static std::string GetPreferedUrl(const std::string& inputText);
    // The volume keys pressed while a page has the focus, on the main thread; none clears the slot.
    static void SetVolumeKeyListener(const std::shared_ptr<IVolumeKeyListener>& listener);

private:
    phone::JavaObject m_NativeObject;
};

}  // namespace dirudu
