#pragma once

#include <vector>

#include "mvc/ICommand.h"

namespace mvc {

// A command made of sub-commands, added by the subclass's constructor and run in the
// order added, each as a new object with the macro's key and the same notification.
class MacroCommand : public ICommand {
public:
    void Execute(const Notification& notification) final;

protected:
    void AddSubCommand(CommandFactory factory);

    template <class T>
    void AddSubCommand() {
        AddSubCommand([] { return std::make_unique<T>(); });
    }

private:
    std::vector<CommandFactory> m_SubCommands;
};

} // namespace mvc
