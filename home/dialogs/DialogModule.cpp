/*
 * Instantiates the dialog container's view on load, sets its follower for the common or the
 * classic design, and destroys the view on unload; without a view or a follower the set-up stops
 * early.
 */
#include "home/dialogs/DialogModule.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/templates/Templates.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/settings/AppSettings.h"
#include "ui/views/follow/CameraSmoothFollow.h"

namespace dirudu {

void DialogModule::OnLoad() {
    ZVLogger::Info("DialogModule: OnLoad");
    m_View = engine::Templates::Instantiate(ViewTemplate);
    if (!m_View) return;
    // sizeof counts the closing null, so 7 - 1 = 6 skips "Views/" and the object is named
    // "DialogContainerView".
    m_View->SetName(ViewTemplate + sizeof("Views/") - 1);
    engine::Ref<CameraSmoothFollow> follow = m_View->GetComponent<CameraSmoothFollow>();
    if (!follow) return;
    follow->SetDefaultDistance(1.5f);
    if (AppSettings::UseCommonDesign()) {
        follow->SetFollowMode(CameraSmoothFollow::FollowMode::BoundFollow2Dof);
        follow->SetDefaultRotation(engine::Vector2(0.0f, 15.0f));
        follow->SetAnchor(7);
    } else {
        follow->SetFollowMode(CameraSmoothFollow::FollowMode::Always);
        follow->SetAnchor(4);
    }
}

void DialogModule::OnUnload() {
    if (m_View) engine::Object::Destroy(m_View);
    m_View = nullptr;
}

}  // namespace dirudu
