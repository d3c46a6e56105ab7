#pragma once

#include <memory>
#include <vector>

#include "framework/account/IAccountResultListener.h"
#include "phone/JavaObject.h"
#include "phone/JavaProxy.h"

namespace dirudu {

// The bridge to the Android side's account manager: token requests, the sign-in screen and
// their answers, which arrive on the phone's threads and are posted to the main thread.
class NativeAccountManagerAdapter {
public:
    using TokenListeners = std::vector<IAccountResultListener*>;
    using LoginListeners = std::vector<IAccountLoginCallback*>;

    class NativeAccountResultListenerProxy : public phone::JavaProxy {
    public:
        explicit NativeAccountResultListenerProxy(std::shared_ptr<TokenListeners> listener);
        std::shared_ptr<TokenListeners> m_Listener;
    };
    class NativeAccountLoginCallbackProxy : public phone::JavaProxy {
    public:
        explicit NativeAccountLoginCallbackProxy(std::shared_ptr<LoginListeners> listener);
        std::shared_ptr<LoginListeners> m_Listener;
    };

    // Constructs "ai.zelvo.dirudu.bridge.AccountManager" with the current activity on first use.
    const phone::JavaObject& NativeAccountMan();
    static phone::JavaObject MainActivity();

    void Init();
    void Release();
    void AddTokenListener(IAccountResultListener* listener);
    void AddLoginListener(IAccountLoginCallback* listener);
    void RemoveTokenListener(IAccountResultListener* listener);
    void RemoveLoginListener(IAccountLoginCallback* listener);
    void GetToken();
    void Login();

private:
    phone::JavaObject m_NativeAccountMan;
    std::shared_ptr<TokenListeners> mAccountTokenListener = std::make_shared<TokenListeners>();
    std::shared_ptr<LoginListeners> mAccountLoginListener = std::make_shared<LoginListeners>();
    std::shared_ptr<NativeAccountResultListenerProxy> mAccountTokenProxy;
    std::shared_ptr<NativeAccountLoginCallbackProxy> mAccountLoginProxy;
};

}  // namespace dirudu
