#pragma once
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

    static void Register(std::shared_ptr<MessageDialogService> service);
    // -1 when no container is registered.
    static int Show(const std::string& message, float aliveTimeout);
    static bool Has(int id);
};

}  // namespace dirudu
