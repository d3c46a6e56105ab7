/*
 * Turns the web service's page reports into listener calls. The constructor registers a handler
 * for each Java method; the handler checks and copies its arguments on the calling thread, then
 * queues a step through OnMainThread. A bad argument throws before anything is queued, so the
 * listener isn't called with half a report.
 */
#include "android/web/NativeWebPresentationCallback.h"

#include "android/web/IWebPresentationListener.h"
#include "android/web/WebFavicon.h"
#include "framework/events/CallbackUtil.h"
#include "phone/JavaException.h"

namespace dirudu {

namespace {

// Null counts as an empty text, while a missing argument or another type throws. The size is
// tested first, so args is not read past its end.
std::string TextOf(const phone::JavaArgs& args, std::size_t index) {
    if (args.size() <= index) throw phone::JavaException::IllegalArgument("the report is missing an argument");
    if (args[index].IsNull()) return {};
    if (args[index].Kind() != phone::JavaKind::String)
        throw phone::JavaException::IllegalArgument("the report takes a string");
    return args[index].AsString();
}

}  // namespace

NativeWebPresentationCallback::NativeWebPresentationCallback(std::weak_ptr<IWebPresentationListener> listener)
    : JavaProxy(INTERFACE_NAME), m_Listener(std::move(listener)) {
    On("onReceivedTitle", [this](const phone::JavaArgs& args) {
        // The capture list is evaluated now, while args is still valid; the queued step works on
        // its own copies.
        OnMainThread([url = TextOf(args, 0), title = TextOf(args, 1)](IWebPresentationListener& listener) {
            listener.OnReceiveTitle(url, title);
        });
        return phone::JavaValue();
    });
    On("onReceivedIcon", [this](const phone::JavaArgs& args) {
        if (args.size() != 2 || args[1].IsNull() || args[1].Kind() != phone::JavaKind::Object)
            throw phone::JavaException::IllegalArgument("onReceivedIcon takes an address and a bitmap");
        // The bitmap travels as a Java object, and the favicon is made from it on the main thread.
        OnMainThread([url = TextOf(args, 0), bitmap = phone::JavaObject(args[1].AsRef())](IWebPresentationListener& listener) {
            listener.OnReceiveIcon(url, std::make_shared<WebFavicon>(bitmap));
        });
        return phone::JavaValue();
    });
    On("onPageStarted", [this](const phone::JavaArgs& args) {
        OnMainThread([url = TextOf(args, 0)](IWebPresentationListener& listener) { listener.OnPageStarted(url); });
        return phone::JavaValue();
    });
    On("onPageFinished", [this](const phone::JavaArgs& args) {
        OnMainThread([url = TextOf(args, 0)](IWebPresentationListener& listener) { listener.OnPageFinished(url); });
        return phone::JavaValue();
    });
    On("onProgressChanged", [this](const phone::JavaArgs& args) {
        if (args.size() != 1 || args[0].Kind() != phone::JavaKind::Int)
            throw phone::JavaException::IllegalArgument("onProgressChanged takes a number");
        OnMainThread([progress = args[0].AsInt()](IWebPresentationListener& listener) {
            listener.OnProgressChanged(progress);
        });
        return phone::JavaValue();
    });
}

template <class Step>
void NativeWebPresentationCallback::OnMainThread(Step step) {
    // The step captures the weak listener and not this, so it doesn't need the proxy when it runs.
    // A waiting step doesn't keep the window alive either; lock holds it just for the call.
    CallbackUtil::MainThreadCall(Action([listener = m_Listener, step = std::move(step)] {
        if (auto alive = listener.lock()) step(*alive);
    }));
}

}  // namespace dirudu
