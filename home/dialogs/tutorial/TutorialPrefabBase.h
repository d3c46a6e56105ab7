#pragma once

#include <map>
#include <string>

#include "engine/core/Behaviour.h"

namespace dirudu {

// The root component of a guide template: it receives the parameters of the node that placed it.
class TutorialPrefabBase : public engine::Behaviour {
public:
    virtual void ReceiveParam(const std::map<std::string, std::string>& param);
};

}  // namespace dirudu
