/*
 * Writes the parameters a guide is placed with to the debug log as one JSON text and keeps
 * nothing.
 */
#include "home/dialogs/tutorial/TutorialPrefabBase.h"

#include <nlohmann/json.hpp>

#include "engine/app/Debug.h"

namespace dirudu {

void TutorialPrefabBase::ReceiveParam(const std::map<std::string, std::string>& param) {
    engine::Debug::Log("[TutorialPrefabBase] ReceiveParam:" + nlohmann::json(param).dump());
}

}  // namespace dirudu
