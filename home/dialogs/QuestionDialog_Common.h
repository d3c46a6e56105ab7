#pragma once

#include "home/dialogs/AnswerDialog.h"

namespace dirudu {

// The common design's question: a message with a confirm and an optional cancel button; it stays
// until it is answered or closed.
class QuestionDialog_Common : public AnswerDialog {
public:
    static constexpr const char* ClassName = "QuestionDialog_Common";
    static constexpr const char* CONFIRM_BUTTON = "ConfirmButton";
    static constexpr const char* CANCEL_BUTTON = "CancelButton";

    DialogPriority Priority() const override { return m_OwnPriority; }
    void SetPriority(DialogPriority value) override { m_OwnPriority = value; }

    class Builder;

private:
    DialogPriority m_OwnPriority = DialogPriority::PRIORITY_7;
};

class QuestionDialog_Common::Builder : public AnswerDialogBuilder<QuestionDialog_Common, QuestionDialog_Common::Builder> {};

}  // namespace dirudu
