#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "home/dialogs/BaseDialog.h"
#include "home/dialogs/BaseDialogBuilder.h"

namespace dirudu {

// What the two designs' timed messages share: a view whose height follows the message's lines,
// optionally left-aligned or turned sideways for a phone held in landscape, closing itself a while
// after it became visible.
class TimedMessageDialog : public FadingDialog {
public:
    static constexpr float DEFAULT_ALIVE_TIMEOUT = 5.0f;

    engine::Ref<engine::Text> m_Message;
    // Seconds the dialog stays once visible; 0 or less keeps it until it is closed.
    float m_AliveTimeout = DEFAULT_ALIVE_TIMEOUT;

    // Lines as a line reader returns them: a final line break adds none, an empty text has none.
    static int GetLineNumber(const std::string& text);
    // Canvas units: 168, 235 and 256 for one to three lines, 276 for none or more.
    static float CalcPreferredHeight(int lines);

    // The height for the text's lines, then the text.
    void SetMessage(const std::string& message);
    // Left keeps the message's width to its text and aligns it left on the midline; false keeps the
    // template's alignment.
    void SetLeftAlignment(bool left);
    // Turned a quarter about the view axis.
    void SetLandscape();

    std::string MessageText() const override;

protected:
    void AfterEnter() override { CloseAfter(m_AliveTimeout); }
};

// The builder of both messages: fills the dialog, then adds it.
template <class TDialog, class TBuilder>
class TimedMessageBuilder : public BaseDialogBuilder<TDialog>, public DialogBuilderSettings<TBuilder> {
public:
    TimedMessageBuilder() : DialogBuilderSettings<TBuilder>(TimedMessageDialog::DEFAULT_ALIVE_TIMEOUT) {}

    TBuilder& SetLeftAlignment(bool left) {
        m_LeftAlignment = left;
        return Self();
    }
    TBuilder& SetLandscape() {
        m_Landscape = true;
        return Self();
    }

    engine::Ref<TDialog> Create(engine::Ref<DialogContainer> container = nullptr) override {
        engine::Ref<TDialog> dialog = BaseDialogBuilder<TDialog>::Create(container, false);
        if (!dialog) return nullptr;
        dialog->SetMessage(this->m_Message);
        dialog->SetPriority(this->m_Priority);
        dialog->m_AliveTimeout = this->m_AliveTimeout;
        dialog->SetLabel(this->m_Label);
        dialog->SetLeftAlignment(m_LeftAlignment);
        if (m_Landscape) dialog->SetLandscape();
        this->m_Container->Add(dialog);
        AfterAdd(dialog);
        return dialog;
    }
    using BaseDialogBuilder<TDialog>::Create;

protected:
    virtual void AfterAdd(const engine::Ref<TDialog>& /*dialog*/) {}
    TBuilder& Self() { return static_cast<TBuilder&>(*this); }

private:
    bool m_LeftAlignment = false;
    bool m_Landscape = false;
};

// The classic design's timed message dialog.
class MessageDialog : public TimedMessageDialog {
public:
    static constexpr const char* ClassName = "MessageDialog";
    class Builder;
};

class MessageDialog::Builder : public TimedMessageBuilder<MessageDialog, MessageDialog::Builder> {};

}  // namespace dirudu
