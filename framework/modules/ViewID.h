#pragma once

#include <string>

namespace dirudu {

// The views a module can open by id; each is the template "View/" + its name.
enum class ViewID { IconModuleView = 0 };

std::string ViewIDName(ViewID view);

} // namespace dirudu
