#pragma once

#include <functional>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "home/dialogs/BaseDialog.h"
#include "home/dialogs/BaseDialogBuilder.h"

namespace dirudu {

// The alert that the glasses' RGB camera cannot be used: title, message, icon and one confirm
// button; its close action runs after it faded out, however it was closed.
class RGBCameraErrorAlertDialog : public FadingDialog {
public:
    static constexpr const char* ClassName = "RGBCameraErrorAlertDialog";
    static constexpr const char* CONFIRM_BUTTON = "ConfirmButton";

    engine::Ref<engine::Text> m_Title;
    engine::Ref<engine::Text> m_ConfirmBtnTxt;
    engine::Ref<engine::Text> m_Message;
    engine::Ref<engine::Transform> m_IconAnchor;
    engine::Ref<engine::SceneObject> m_IconObject;
    std::string m_IconPath;
    // Seconds the alert stays once visible; 0 or less keeps it until it is closed.
    float m_AliveTimeout = 0.0f;
    std::function<void(bool)> onConfirmAction;

    // The icon template of the path, in place of one of another path.
    void SetIcon(const std::string& path);
    void SetMessage(const std::string& message);
    // Tells the action true, then closes, without a sound; nothing once no longer on show.
    void OnClickConfirmButton();

    std::string MessageText() const override;

    class Builder;

protected:
    void AfterEnter() override { CloseAfter(m_AliveTimeout); }
};

// Adds the alert, then fills it.
class RGBCameraErrorAlertDialog::Builder : public BaseDialogBuilder<RGBCameraErrorAlertDialog> {
public:
    // Texts, or localisation keys when isKey.
    Builder& SetTextContent(std::string message, std::string confirm, bool isKey);
    Builder& SetTitle(std::string title, bool isKey);
    Builder& SetIcon(std::string path);
    Builder& SetAliveTimeout(float seconds);
    Builder& SetOnConfirm(std::function<void(bool)> action);
    // Replaces the dialog's close action.
    Builder& SetOnClose(std::function<void()> action);

    engine::Ref<RGBCameraErrorAlertDialog> Create(engine::Ref<DialogContainer> container = nullptr) override;
    using BaseDialogBuilder<RGBCameraErrorAlertDialog>::Create;

private:
    std::string m_Message, m_Confirm, m_Title, m_IconPath;
    bool m_TextIsKey = false, m_TitleIsKey = false;
    float m_AliveTimeout = 0.0f;
    std::function<void(bool)> m_OnConfirm;
    std::function<void()> m_OnClose;
};

}  // namespace dirudu
