#pragma once
#include <functional>
#include <memory>
#include <string>

namespace dirudu {

// What lower layers ask of the dialogs: a timed message dialog in the default container and whether
// a dialog is still there. The dialogs register theirs at start-up; without one, calls are logged
// and ignored. Main thread.
class MessageDialogService {
public:
    virtual ~MessageDialogService() = default;
    // Adds a message dialog that closes itself after aliveTimeout seconds (0 or less keeps it) to
    // the default container, shown by priority; → the id the container gave it.
    virtual int ShowMessage(const std::string& message, float aliveTimeout) = 0;
    // Whether the dialog with the id is current or waiting in the default container.
    virtual bool HasDialog(int id) const = 0;
    // The same with the text as it is shown, a label (none when empty), and calls when the dialog
    // shows and when it has closed; → its id. A service without labels refuses (-1, logged).
    virtual int ShowLabelledMessage(const std::string& text, float aliveTimeout, const std::string& label,
                                    std::function<void()> onShow, std::function<void()> onClose);
    // Whether a dialog of the label is current or waiting in the default container.
    virtual bool HasLabelledDialog(const std::string& label) const;

    static void Register(std::shared_ptr<MessageDialogService> service);
    // -1 when no container is registered.
    static int Show(const std::string& message, float aliveTimeout);
    static bool Has(int id);
    static int ShowLabelled(const std::string& text, float aliveTimeout, const std::string& label,
                            std::function<void()> onShow = {}, std::function<void()> onClose = {});
    static bool HasLabel(const std::string& label);
};

}  // namespace dirudu
