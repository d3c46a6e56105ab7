#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "home/dialogs/BaseDialog.h"

namespace dirudu {

// The alert that the glasses' RGB camera cannot be used.
class RGBCameraErrorAlertDialog {
public:
    static constexpr const char* Kind = "RGBCameraErrorAlertDialog";

    class Builder {
    public:
        Builder& SetTextContent(const std::string& content, const std::string& confirm, bool isKey);
        Builder& SetTitle(const std::string& title, bool isKey);
        // The icon template's path.
        Builder& SetIcon(const std::string& resourcePath);
        // Told true when the alert is confirmed.
        Builder& SetOnConfirm(std::function<void(bool)> onConfirm);
        Builder& SetOnClose(std::function<void()> onClose);
        // Builds and shows the alert in the default container; null without a running host.
        engine::Ref<BaseDialog> Create();

    private:
        std::string m_Content, m_Confirm, m_Title, m_Icon;
        bool m_TextIsKey = false;
        bool m_TitleIsKey = false;
        std::function<void(bool)> m_OnConfirm;
        std::function<void()> m_OnClose;
    };
};

}  // namespace dirudu
