/*
 * Passes page control on to the web service by Java method name: instance calls go to the wrapped
 * object, static ones to the class. Names and argument order are matched at run time, so the C++
 * compiler doesn't notice when the two sides differ.
 */
#include "android/web/NativeWebPresentation.h"

#include "android/web/NativeWebVolumeChangeListener.h"
#include "phone/JavaClass.h"

namespace dirudu {

namespace {
const phone::JavaClass& NativeClass() {
    static const phone::JavaClass s_NativeClass(NativeWebPresentation::NATIVE_CLASS_NAME);
    return s_NativeClass;
}
}  // namespace

void NativeWebPresentation::Search(const std::string& queryString, bool useMobileUserAgent) {
    m_NativeObject.Call("search", queryString, useMobileUserAgent);
}
bool NativeWebPresentation::CanGoBack() { return m_NativeObject.Call<bool>("canGoBack"); }
bool NativeWebPresentation::CanGoForward() { return m_NativeObject.Call<bool>("canGoForward"); }
void NativeWebPresentation::GoBack() { m_NativeObject.Call("goBack"); }
void NativeWebPresentation::GoForward() { m_NativeObject.Call("goForward"); }
void NativeWebPresentation::Refresh() { m_NativeObject.Call("refresh"); }
void NativeWebPresentation::UseMobileUserAgent(bool flag) { m_NativeObject.Call("setUseMobileUserAgent", flag); }

std::string NativeWebPresentation::GetPreferedUrl(const std::string& inputText) {
    return NativeClass().CallStatic<std::string>("getPreferedUrl", inputText);
}

// Java gets a new proxy around the listener. The proxy holds it weakly, so the caller must keep
// the listener alive for as long as it wants to hear keys.
void NativeWebPresentation::SetVolumeKeyListener(const std::shared_ptr<IVolumeKeyListener>& listener) {
    if (listener)
        NativeClass().CallStatic("setWebVolumeChangeListener", std::make_shared<NativeWebVolumeChangeListener>(listener));
    else
        NativeClass().CallStatic("setWebVolumeChangeListener", nullptr);
}

}  // namespace dirudu
