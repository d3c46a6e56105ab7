#pragma once

#include <cstdint>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "home/icons/storage/IAppIconHoveringReceiver.h"
#include "sdk/input/ARInteractiveItem.h"

namespace dirudu {

// A drop target of the recycle area: what a carried icon dropped on it means depends on its type
// and the icon's kind (decided by the icon-group editing). Its text may show only while hovered.
class AppIconRecycleButton : public ARInteractiveItem, public IAppIconHoveringReceiver {
public:
    enum class ButtonType : std::int32_t {
        OpenPanel = 0,
        ClosePanel = 1,
        HideAppIcon = 2,
        DeleteBundle = 3,
        RenameBundle = 4,
        DeleteWebView = 5,
    };

    ButtonType buttonType = ButtonType::HideAppIcon;
    engine::Ref<engine::Text> buttonTxt;
    bool activeTextOnHover = false;

    bool IsHoveringByAppIcon() const override { return m_IsHoveringByAppIcon; }
    void SetIsHoveringByAppIcon(bool value) override { m_IsHoveringByAppIcon = value; }

    void OnEnable() override;
    void OnDisable() override;
    bool Hover() override;
    bool Out() override;

private:
    void ShowText(bool show);

    bool m_IsHoveringByAppIcon = false;
    bool m_FirstEnabled = true;
};

}  // namespace dirudu
