#pragma once

#include <string>

#include "ui/themes/ARThemeUIBase.h"

namespace dirudu {

// Sets a named colour property of its mesh renderer's material to a colour of the theme.
class ARThemeMaterialPropertyColor : public ARThemeUIBase {
public:
    std::string m_ColorKey;

    void UpdateUI() override;
};

}  // namespace dirudu
