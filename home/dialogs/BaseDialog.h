#pragma once
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"

namespace dirudu {

// One dialog of the default container: a panel object carrying its texts, its label and its id.
// A dialog with an alive timeout closes itself once that time has passed; closing destroys the
// panel. Main thread.
class BaseDialog : public engine::Behaviour {
public:
    int id = -1;
    std::string label;
    // What the panel shows, already resolved from localisation keys where the builder was told so.
    std::string title;
    std::string message;
    std::string confirmText;
    std::string cancelText;
    std::string icon;
    // Seconds; 0 or less keeps the dialog until it is answered.
    float aliveTimeout = 0.0f;

    // The user's answers; each closes the dialog after its callback.
    void Confirm();
    void Cancel();
    // Closes without an answer; the close callback runs once.
    void Close();
    bool IsClosed() const { return m_Closed; }

    std::function<void()> onConfirm;
    std::function<void()> onCancel;
    std::function<void()> onClose;

    void Start() override;

private:
    bool m_Closed = false;
};

}  // namespace dirudu
