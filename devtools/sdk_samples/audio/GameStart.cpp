#include "devtools/sdk_samples/audio/GameStart.h"

#include <memory>
#include <vector>

#include "ui/themes/ThemeData.h"
#include "ui/themes/ThemeManager.h"
#include "ui/themes/ThemesConfig.h"

namespace dirudu {

void GameStart::Awake() {
    // Without an asset the manager loads the themes the application ships.
    ThemeManager::Instance().Load(themesConfig ? themesConfig->themeList : std::vector<std::shared_ptr<ThemeData>>{});
}

void GameStart::ChangeTheme(int index) { ThemeManager::Instance().SetTheme(index); }

}  // namespace dirudu
