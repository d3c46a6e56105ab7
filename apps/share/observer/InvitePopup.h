#pragma once
// The observer's invitation in front of the wearer: who asks to film, the invitation's remaining
// validity counting down each second, and agree and refuse. At most one exists; a new invitation
// reuses it. Main thread.
#include <memory>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace dirudu {
class ARInteractiveItem;
class ShareData;
}  // namespace dirudu

namespace dirudu::observer {

class InvitePopup : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE = "View/InvitePopup";
    static constexpr int kValiditySeconds = 60;

    engine::Ref<engine::Text> timeTxt;
    engine::Ref<engine::Text> descText;
    engine::Ref<ARInteractiveItem> agreeBtn;
    engine::Ref<ARInteractiveItem> refuseBtn;

    // The one pop-up, made from its template when none is open; none (logged) without the template.
    static engine::Ref<InvitePopup> Show();
    static void Close();
    static engine::Ref<InvitePopup> Current();

    void ShowPopup(const std::string& userId, const std::string& userName, const std::string& sessionKey, int elapseTime);
    void BindShareData(std::shared_ptr<ShareData> shareData) { mShareData = std::move(shareData); }
    void Recenter();
    void UpdateTime();
    void OnClickAgree();
    void OnClickRefuse();

    int Timer() const { return m_Timer; }
    const std::string& SessionKey() const { return mSessionKey; }

    // Before accepting: a running recording of the wearer's view is finished and the share
    // engine's channel left, so that the observer's channel can be made.
    static void AcceptPreProcessor();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void WatchItem(const engine::Ref<ARInteractiveItem>& item);

    std::string mUserId;
    std::string mUserName;
    std::string mSessionKey;
    int m_Timer = kValiditySeconds;
    std::shared_ptr<ShareData> mShareData;
    engine::EventToken mAgreeToken = 0;
    engine::EventToken mRefuseToken = 0;
    static inline engine::Ref<InvitePopup> gInstance;
};

}  // namespace dirudu::observer
