#include "home/dialogs/DialogTemplates.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Image.h"
#include "sdk/core/notices/NoticeViews.h"

namespace dirudu {

void DialogTemplates::Register() {
    // A window sign: a round amber mark, 80 mm across.
    engine::Templates::Register(AppLimitIcon, [] {
        engine::Ref<engine::Image> icon = notices::Panel("AppLimit", nullptr, engine::Vector2(0, 0),
                                                         engine::Vector2(80, 80), engine::Color(1.0f, 0.75f, 0.2f, 1));
        icon->SetSprite(notices::RoundIcon(engine::Color(1.0f, 0.75f, 0.2f, 1)));
        return icon->sceneObject();
    });
}

}  // namespace dirudu
