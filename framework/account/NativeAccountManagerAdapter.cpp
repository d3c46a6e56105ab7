/*
 * Forwards token and sign-in requests to a Java object and spreads its answers to registered
 * receivers. A request hands Java a proxy; when Java calls the proxy, its handler copies the
 * arguments out and posts one main-thread task that walks the receiver list. Adapter, proxies and
 * posted tasks share each list through a shared_ptr, so a late answer still finds a valid list.
 * Java failures end in the log and do not reach the caller.
 */
#include "framework/account/NativeAccountManagerAdapter.h"

#include <algorithm>
#include <exception>
#include <string>

#include "foundation/android/natives/NativeActivity.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/events/CallbackUtil.h"
#include "phone/JavaVM.h"

namespace dirudu {
namespace {

// Walks the list by position against its current length, so receivers added meanwhile are seen.
template <class List, class F>
void PostToEach(const std::shared_ptr<List>& list, F call) {
    // The task holds its own reference to the list, so it can run after the adapter is gone. An
    // index is used because a receiver may add another during its call, and the growing vector
    // would invalidate iterators. No lock guards the list, so changes to it belong on the main
    // thread too.
    CallbackUtil::MainThreadCall(Action([list, call] {
        for (std::size_t i = 0; i < list->size(); ++i) call((*list)[i]);
    }));
}

template <class List, class T>
void AddUnique(List& list, T* item) {
    // Null is ignored, and a receiver added twice is still called once per answer.
    if (item != nullptr && std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

template <class List, class T>
void RemoveItem(List& list, T* item) {
    // Removing a receiver that is not in the list changes nothing. The list holds plain pointers
    // and owns none of them, so a receiver must be removed before it is destroyed.
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

NativeAccountManagerAdapter::NativeAccountResultListenerProxy::NativeAccountResultListenerProxy(
    std::shared_ptr<TokenListeners> listener)
    : JavaProxy("ai.zelvo.dirudu.bridge.AccountResultListener"), m_Listener(std::move(listener)) {
    // The handler captures m_Listener because the constructor parameter has already been moved
    // from. It captures the list rather than this, so it does not depend on the proxy's lifetime.
    // A missing or null token reaches the receivers as an empty string.
    On("onSuccess", [list = m_Listener](const phone::JavaArgs& args) {
        std::string token = args.size() > 0 && !args[0].IsNull() ? args[0].AsString() : std::string();
        PostToEach(list, [token](IAccountResultListener* r) { r->onSuccess(token); });
        return phone::JavaValue();
    });
    On("onFailure", [list = m_Listener](const phone::JavaArgs& args) {
        std::string msg = args.size() > 0 && !args[0].IsNull() ? args[0].AsString() : std::string();
        // Java passes the message first and the code second; without a second argument the code is
        // 0.
        int code = args.size() > 1 ? args[1].AsInt() : 0;
        PostToEach(list, [msg, code](IAccountResultListener* r) { r->onFailure(msg, code); });
        return phone::JavaValue();
    });
}

NativeAccountManagerAdapter::NativeAccountLoginCallbackProxy::NativeAccountLoginCallbackProxy(
    std::shared_ptr<LoginListeners> listener)
    : JavaProxy("ai.zelvo.dirudu.bridge.AccountLoginCallback"), m_Listener(std::move(listener)) {
    On("onLoginCallback", [list = m_Listener](const phone::JavaArgs&) {
        ZVLogger::Info("[NativeAccountLoginCallbackProxy]");
        PostToEach(list, [](IAccountLoginCallback* r) { r->onLoginCallback(); });
        return phone::JavaValue();
    });
}

phone::JavaObject NativeAccountManagerAdapter::MainActivity() { return NativeActivity::CurrentActivity(); }

const phone::JavaObject& NativeAccountManagerAdapter::NativeAccountMan() {
    // If the construction throws, the member stays null and the next call tries again. Callers
    // therefore keep this call inside their try blocks.
    if (m_NativeAccountMan.IsNull())
        m_NativeAccountMan = phone::JavaObject::New("ai.zelvo.dirudu.bridge.AccountManager", MainActivity());
    return m_NativeAccountMan;
}

void NativeAccountManagerAdapter::Init() {
    // The lists come before the proxies, which capture them when constructed. Each Init starts
    // with new, empty lists, so receivers have to be added after it; earlier ones stay in the old
    // lists, which only the old proxies and pending tasks still use.
    mAccountTokenListener = std::make_shared<TokenListeners>();
    mAccountLoginListener = std::make_shared<LoginListeners>();
    mAccountTokenProxy = std::make_shared<NativeAccountResultListenerProxy>(mAccountTokenListener);
    mAccountLoginProxy = std::make_shared<NativeAccountLoginCallbackProxy>(mAccountLoginListener);
    // The service starts on the phone that runs now: a bridge made before may belong to a phone
    // that has stopped since, which answers no call.
    m_NativeAccountMan = {};
    try {
        NativeAccountMan().Call("initService");
    } catch (const std::exception& error) {
        ZVLogger::Error(std::string("[NativeAccountManagerAdapter] initService: ") + error.what());
    }
}

void NativeAccountManagerAdapter::Release() {
    // Clearing the shared lists first means that answers already posted, or arriving during the
    // shutdown, find nobody to call.
    mAccountTokenListener->clear();
    mAccountLoginListener->clear();
    try {
        NativeAccountMan().Call("destroyService");
    } catch (const std::exception& error) {
        ZVLogger::Error(std::string("[NativeAccountManagerAdapter] destroyService: ") + error.what());
    }
}

void NativeAccountManagerAdapter::AddTokenListener(IAccountResultListener* listener) {
    AddUnique(*mAccountTokenListener, listener);
}
void NativeAccountManagerAdapter::AddLoginListener(IAccountLoginCallback* listener) {
    AddUnique(*mAccountLoginListener, listener);
}
void NativeAccountManagerAdapter::RemoveTokenListener(IAccountResultListener* listener) {
    RemoveItem(*mAccountTokenListener, listener);
}
void NativeAccountManagerAdapter::RemoveLoginListener(IAccountLoginCallback* listener) {
    RemoveItem(*mAccountLoginListener, listener);
}

void NativeAccountManagerAdapter::GetToken() {
    // Covers a request made before Init: the list exists from construction on, only the proxy may
    // be absent.
    if (!mAccountTokenProxy) mAccountTokenProxy = std::make_shared<NativeAccountResultListenerProxy>(mAccountTokenListener);
    try {
        // Keeps the calling thread attached to Java until the call is done. It sits inside the try
        // so that a failure to attach is logged as well. After a failure here the receivers hear
        // nothing, not even onFailure.
        phone::ScopedJavaThread attached;
        NativeAccountMan().Call("getUserToken", mAccountTokenProxy);
    } catch (const std::exception& error) {
        ZVLogger::Error(std::string("[NativeAccountManagerAdapter] getUserToken: ") + error.what());
    }
}

void NativeAccountManagerAdapter::Login() {
    if (!mAccountLoginProxy) mAccountLoginProxy = std::make_shared<NativeAccountLoginCallbackProxy>(mAccountLoginListener);
    try {
        phone::ScopedJavaThread attached;
        // Returns without a result; the close of the screen is reported later through the proxy to
        // the login receivers.
        NativeAccountMan().Call("toLogin", mAccountLoginProxy);
    } catch (const std::exception& error) {
        ZVLogger::Error(std::string("[NativeAccountManagerAdapter] toLogin: ") + error.what());
    }
}

}  // namespace dirudu
