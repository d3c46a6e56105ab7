#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace dirudu {

// The HOME button cycles the localisation through English, Chinese, Japanese, Korean and German.
class LanguageSwitchTest : public engine::Behaviour {
public:
    std::vector<std::string> m_LanguageTypeList;
    int m_CurrentIndex = 0;

    void Start() override;
    void Update() override;
    void SwitchToNextLanguage();
};

}  // namespace dirudu
