#pragma once

#include <cstdint>
#include <string>

#include "apps/share/ui/HeadPicture.h"
#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/account/AccountUserData.h"

namespace dirudu {

class ARInteractiveItem;

// The channel button of a shared window's own bottom bar: the owner's picture and the number of
// people in the channel; a click opens the share bar again.
class WidgetBottomChannelUI : public engine::Behaviour {
public:
    engine::Ref<ARInteractiveItem> m_ChannelBtn;
    engine::Ref<engine::RawImage> m_HeadRawImage;
    engine::Ref<engine::Text> m_ChannelNumText;

    void ChannelButtonOnClick();
    void OnChannelUserJoinEventHandle(std::uint32_t uid, AccountUserDataPtr userData, bool isMaster, bool isSelf);
    void OnChangeUserLeaveEventHandle(std::uint32_t uid, bool isMaster);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void RefreshNumber();
    void SetHeadIcon();

    HeadPicture m_Head;
    bool m_Subscribed = false;
};

}  // namespace dirudu
