#pragma once

#include <string>

#include "home/dialogs/BaseDialog.h"

namespace dirudu {

// What the two designs' timed messages share: a panel whose height follows the message's lines,
// optionally left-aligned or turned sideways for a phone held in landscape.
class TimedMessageDialog : public BaseDialog {
public:
    // Lines as a line reader returns them: a final line break adds none, an empty text has none.
    static int GetLineNumber(const std::string& text);
    // Canvas units: 168, 235 and 256 for one to three lines, 276 for none or more.
    static float CalcPreferredHeight(int lines);

    bool leftAlignment = false;
    bool landscape = false;

protected:
    float PanelHeight() const override { return CalcPreferredHeight(GetLineNumber(message)); }
    void OnPanelBuilt(engine::Text& text) override;
};

// The builder of both messages.
template <class TDialog, class TBuilder>
class TimedMessageBuilder : public TimedDialogBuilder<TDialog, TBuilder> {
public:
    TBuilder& SetLeftAlignment(bool left) {
        this->m_Dialog->leftAlignment = left;
        return this->Self();
    }
    TBuilder& SetLandscape() {
        this->m_Dialog->landscape = true;
        return this->Self();
    }
};

// The classic design's timed message dialog.
class MessageDialog : public TimedMessageDialog {
public:
    class Builder;
};

class MessageDialog::Builder : public TimedMessageBuilder<MessageDialog, MessageDialog::Builder> {};

}  // namespace dirudu
