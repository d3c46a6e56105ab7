#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "home/dialogs/BaseDialog.h"

namespace dirudu {

// The alert that the glasses' RGB camera cannot be used; it stays until it is confirmed.
class RGBCameraErrorAlertDialog : public BaseDialog {
public:
    std::string title;
    std::string confirmText;
    // Told true when the alert is confirmed.
    std::function<void(bool)> onConfirm;
    // Once, when the shown alert closes.
    std::function<void()> onClose;

    static constexpr const char* CONFIRM_BUTTON = "ConfirmButton";

    // Confirms, then closes the alert; later calls do nothing. The panel's button does it.
    void Confirm();
    void Hide() override;

    class Builder {
    public:
        Builder();
        Builder& SetTextContent(const std::string& content, const std::string& confirm, bool isKey);
        Builder& SetTitle(const std::string& title, bool isKey);
        // The icon template's path.
        Builder& SetIcon(const std::string& resourcePath);
        Builder& SetOnConfirm(std::function<void(bool)> onConfirm);
        Builder& SetOnClose(std::function<void()> onClose);
        // Adds the alert to the default container, which shows it when it may; null without one.
        std::shared_ptr<RGBCameraErrorAlertDialog> Create();

    private:
        std::shared_ptr<RGBCameraErrorAlertDialog> m_Dialog;
    };

protected:
    std::vector<Answer> Answers() override;

private:
    bool m_Confirmed = false;
    bool m_Closed = false;
};

}  // namespace dirudu
