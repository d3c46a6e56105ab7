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

// One person's head in the share bottom bar: the picture, and the sound state, which a click
// mutes or unmutes (the own head: the microphone).
class ChannelUserUI : public engine::Behaviour {
public:
    engine::Ref<engine::RawImage> m_HeadRawImage;
    engine::Ref<engine::Image> m_PermissionImage;
    // Picture names of the sound state.
    std::string m_MicOnTexture = "volume";
    std::string m_MicOffTexture = "volume_off";
    std::string m_SoundOnTexture = "volume";
    std::string m_SoundOffTexture = "volume_off";
    std::uint32_t Uid = 0;

    void Init(std::uint32_t uid, AccountUserDataPtr userData, bool isSelf);
    void OnButtonClick();
    void OnButtonHover();
    void Dispose();

    bool PermissionState() const { return m_PermissionState; }
    const std::string& ShownPermission() const { return m_ShownPermission; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetHeadIcon();
    void ShowPermission(const std::string& picture);

    engine::Ref<ARInteractiveItem> m_Interactive;
    bool m_IsSelf = false;
    AccountUserDataPtr m_UserData;
    bool m_PermissionState = true;
    std::string m_ShownPermission;
    HeadPicture m_Head;
};

}  // namespace dirudu
