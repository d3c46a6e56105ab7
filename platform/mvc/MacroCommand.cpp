/*
 * Stores sub-command factories and calls them only at execution, so no command object outlives its
 * turn; empty factories are dropped on adding.
 */
#include "mvc/MacroCommand.h"

#include "mvc/Notification.h"

namespace mvc {

void MacroCommand::AddSubCommand(CommandFactory factory) {
    if (factory)
        m_SubCommands.push_back(std::move(factory));
}

void MacroCommand::Execute(const Notification& notification) {
    for (const CommandFactory& factory : m_SubCommands) {
        std::unique_ptr<ICommand> command = factory();
        if (!command)
            continue;
        // Must come before Execute, as sending with an empty key throws.
        command->InitializeNotifier(m_MultitonKey);
        command->Execute(notification);
    }
}

} // namespace mvc
