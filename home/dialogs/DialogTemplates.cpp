#include "home/dialogs/DialogTemplates.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Image.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/DialogFollowAdapter.h"
#include "sdk/core/notices/NoticeViews.h"
#include "ui/views/follow/CameraSmoothFollow.h"

namespace dirudu {

namespace {

// A round mark of the icon's colour, 80 mm across.
void RegisterIcon(const std::string& name, const engine::Color& colour) {
    engine::Templates::Register("Views/Dialogs/Icons/" + name, [name, colour] {
        engine::Ref<engine::Image> icon = notices::Panel(name, nullptr, engine::Vector2(0, 0), engine::Vector2(80, 80), colour);
        icon->SetSprite(notices::RoundIcon(colour));
        return icon->sceneObject();
    });
}

}  // namespace

void DialogTemplates::Register() {
    // The moving object carries the follower, its adapter and the default container; the dialogs'
    // panels go under its Content.
    engine::Templates::Register(ContainerView, [] {
        engine::Ref<engine::SceneObject> view = engine::SceneObject::Create("DialogContainerView");
        engine::Ref<engine::SceneObject> content = engine::SceneObject::Create("Content", view->transform());
        engine::Ref<CameraSmoothFollow> follow = view->AddComponent<CameraSmoothFollow>();
        engine::Ref<DialogFollowAdapter> adapter = view->AddComponent<DialogFollowAdapter>();
        adapter->m_SmoothFollow = follow;
        adapter->m_VisibleSize = engine::Vector2(0.5f, 0.16f);
        engine::Ref<DialogContainer> container = view->AddComponent<DialogContainer>();
        container->isDefault = true;
        container->Content = content->transform();
        return view;
    });
    const engine::Color amber(1.0f, 0.75f, 0.2f, 1), red(0.93f, 0.26f, 0.21f, 1), blue(0.26f, 0.6f, 0.96f, 1),
        green(0.3f, 0.8f, 0.45f, 1);
    for (const char* name : {"AppLimit", "GlassesTemperatureYellow", "BatteryYellow", "TrackingQualityIsLow"})
        RegisterIcon(name, amber);
    for (const char* name : {"GlassesTemperatureRed", "BatteryRed", "LaserLost"}) RegisterIcon(name, red);
    for (const char* name : {"TrackingResuming", "TrackingModeSwitching"}) RegisterIcon(name, blue);
    RegisterIcon("IncomingCall", green);
}

}  // namespace dirudu
