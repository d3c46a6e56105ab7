#pragma once

#include <string>
#include <vector>

#include "apps/share/home/MessagePopUpBaseUI.h"
#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

// An invitation pop-up in front of the wearer: who invites, and successive pop-ups stepping 0.1 m
// right and up so that none hides another. Cancel closes it; accept does nothing.
class InvitedPopPanelUI : public MessagePopUpBaseUI {
public:
    engine::Ref<engine::Button> m_CancelBtn;
    engine::Ref<engine::Button> m_AcceptBtn;
    engine::Ref<engine::Text> m_RemindText;
    std::string m_UserId;

    // The inviter's display name, its user id and the pop-up's index (0 when not a number).
    void Init(const std::vector<std::string>& arguments) override;

protected:
    void Start() override;
};

}  // namespace dirudu
