/*
 * Gives its answer from the state at the moment of the call: a signed-out caller gets false
 * whatever the dialog leads to. The engine is looked up inside the login callback, since it may be
 * gone by then.
 */
#include "apps/share/ShareSignIn.h"

#include "apps/share/engine/AgoraEngine.h"
#include "framework/account/AccountManager.h"
#include "home/dialogs/QuestionDialog_Common.h"

namespace dirudu {

bool SignedInForShare() {
    if (AccountManager::Instance().IsLogined()) return true;
    QuestionDialog_Common::Builder()
        .SetTextContent("share_need_login_remind", "share_to_login_remind", "dialog_laser_lost_tip_confirm", true)
        .SetOnConfirm([] {
            AccountManager::Instance().Login([](bool success) {
                if (!success) return;
                if (engine::Ref<AgoraEngine> share = AgoraEngine::Instance()) share->TryInit();
            });
        })
        .Create();
    return false;
}

}  // namespace dirudu
