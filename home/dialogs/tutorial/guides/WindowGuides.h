#pragma once

#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "home/dialogs/tutorial/TutorialPrefabBase.h"

namespace dirudu {

// The add-app lesson's template reports that it was shown.
class AddAppFromDrawer : public engine::Behaviour {
public:
    void OnEnable() override;
};

// Hands the tutorial's group page the package it focuses: the node's "param".
class TutorialGroupPageOne : public TutorialPrefabBase {
public:
    std::string focusPackageName;

    void ReceiveParam(const std::map<std::string, std::string>& param) override;
};

}  // namespace dirudu
