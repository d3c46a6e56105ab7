#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

class ThemesConfig;

// The theme sample: loads the themes of its asset when created; ChangeTheme switches by position.
class GameStart : public engine::Behaviour {
public:
    engine::Ref<ThemesConfig> themesConfig;

    void Awake() override;
    void ChangeTheme(int index);
};

}  // namespace dirudu
