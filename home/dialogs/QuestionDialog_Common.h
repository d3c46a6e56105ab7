#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "home/dialogs/BaseDialog.h"

namespace dirudu {

// The common design's confirm question.
class QuestionDialog_Common {
public:
    static constexpr const char* Kind = "QuestionDialog_Common";

    class Builder {
    public:
        // Texts, or localisation keys when isKey; an empty cancel shows no cancel button.
        Builder& SetTextContent(const std::string& content, const std::string& confirm, const std::string& cancel, bool isKey);
        Builder& SetOnConfirm(std::function<void()> onConfirm);
        Builder& SetLabel(const std::string& label);
        // Builds and shows the question in the default container; null without a running host.
        engine::Ref<BaseDialog> Create();

    private:
        std::string m_Content, m_Confirm, m_Cancel, m_Label;
        bool m_IsKey = false;
        std::function<void()> m_OnConfirm;
    };
};

}  // namespace dirudu
