#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "home/dialogs/BaseDialog.h"
#include "home/dialogs/BaseDialogBuilder.h"
#include "home/dialogs/IconMessageDialogBase.h"

namespace dirudu {

class RectTransformChangeDetector;

// One alert entry: an icon (a template or an object), its text and whether the text is a key.
struct AlertDialogInfo {
    engine::Ref<engine::SceneObject> icon;
    bool isIconPrefab = false;
    std::string text;
    bool isLocalizationKey = false;
};

// The common design's alert: icon, title and message; it grows with its message and may close
// itself after a while.
class AlertDialog_Common : public IconMessageDialogBase {
public:
    static constexpr const char* ClassName = "AlertDialog_Common";

    engine::Ref<engine::Text> m_Title;

    void SetTitleText(const std::string& title);
    // Sets the text and lays it out at once, so that its new size is reported in this call.
    void SetMessage(const std::string& message);

    class Builder;

protected:
    // The acknowledgement buttons: the action, the close, then the confirm sound.
    void Acknowledge(const std::function<void()>& action);
};

// The builder of the common alerts: fills the alert, then adds it. TAlert is the alert's class,
// TBuilder the builder's own, so that its setters chain with these.
template <class TAlert, class TBuilder>
class AlertDialogBuilder : public BaseDialogBuilder<TAlert>, public DialogBuilderSettings<TBuilder> {
public:
    // An icon template under "Views/Dialogs/Icons/"; the alert needs one.
    TBuilder& SetIcon(std::string path) {
        m_IconPath = std::move(path);
        return Self();
    }
    TBuilder& SetTitle(std::string title) {
        m_Title = std::move(title);
        return Self();
    }

    engine::Ref<TAlert> Create(engine::Ref<DialogContainer> container = nullptr) override {
        engine::Ref<TAlert> dialog = BaseDialogBuilder<TAlert>::Create(container, false);
        if (!dialog) return nullptr;
        dialog->SetIcon(m_IconPath);
        dialog->m_AliveTimeout = this->m_AliveTimeout;
        dialog->SetTitleText(m_Title);
        dialog->SetMessage(this->m_Message);
        dialog->SetPriority(this->m_Priority);
        dialog->SetLabel(this->m_Label);
        SetActions(*dialog);
        this->m_Container->Add(dialog);
        return dialog;
    }
    using BaseDialogBuilder<TAlert>::Create;

protected:
    virtual void SetActions(TAlert& /*dialog*/) {}
    TBuilder& Self() { return static_cast<TBuilder&>(*this); }

private:
    std::string m_IconPath, m_Title;
};

class AlertDialog_Common::Builder : public AlertDialogBuilder<AlertDialog_Common, AlertDialog_Common::Builder> {};

// The laser-lost alert: its height stays; don't show again, or got it.
class LaserLostDialog_Common : public AlertDialog_Common {
public:
    static constexpr const char* ClassName = "LaserLostDialog_Common";
    static constexpr const char* DONT_SHOW_AGAIN_BUTTON = "DontShowAgainButton";
    static constexpr const char* GOT_IT_BUTTON = "GotItButton";

    std::function<void()> onDontShowAgainAction;
    std::function<void()> onGotItAction;

    void Message_OnSizeChanged() override {}
    void OnClickDontShowAgainButton() { Acknowledge(onDontShowAgainAction); }
    void OnClickGotItButton() { Acknowledge(onGotItAction); }

    class Builder;
};

class LaserLostDialog_Common::Builder : public AlertDialogBuilder<LaserLostDialog_Common, LaserLostDialog_Common::Builder> {
public:
    Builder& SetOnDontShowAgainAction(std::function<void()> action) {
        m_OnDontShowAgain = std::move(action);
        return *this;
    }
    Builder& SetOnGotItAction(std::function<void()> action) {
        m_OnGotIt = std::move(action);
        return *this;
    }

protected:
    void SetActions(LaserLostDialog_Common& dialog) override {
        dialog.onDontShowAgainAction = m_OnDontShowAgain;
        dialog.onGotItAction = m_OnGotIt;
    }

private:
    std::function<void()> m_OnDontShowAgain, m_OnGotIt;
};

// The common design's low-battery alert: its height stays; got it.
class LowBatteryDialog_Common : public AlertDialog_Common {
public:
    static constexpr const char* ClassName = "LowBatteryDialog_Common";
    static constexpr const char* GOT_IT_BUTTON = "GotItButton";

    std::function<void()> onGotItAction;

    void Message_OnSizeChanged() override {}
    void OnClickGotItButton() { Acknowledge(onGotItAction); }

    class Builder;
};

class LowBatteryDialog_Common::Builder
    : public AlertDialogBuilder<LowBatteryDialog_Common, LowBatteryDialog_Common::Builder> {
public:
    Builder& SetOnGotItAction(std::function<void()> action) {
        m_OnGotIt = std::move(action);
        return *this;
    }

protected:
    void SetActions(LowBatteryDialog_Common& dialog) override { dialog.onGotItAction = m_OnGotIt; }

private:
    std::function<void()> m_OnGotIt;
};

}  // namespace dirudu
