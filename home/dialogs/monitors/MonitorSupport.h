#pragma once

#include <string>

namespace dirudu {

class BaseDialog;

namespace monitors {

// The analytics event, when an analytics system is there.
void LogEvent(const std::string& name);
// The dialog of the id is shown or waits in the default container.
bool IsDialogOpen(int id);
// The localised text of the key.
std::string Text(const std::string& key);

}  // namespace monitors
}  // namespace dirudu
