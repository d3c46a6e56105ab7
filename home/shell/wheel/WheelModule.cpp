/*
 * Assembles the wheel when the module loads and withdraws its commands when it unloads. OnLoad
 * registers the commands first, then instantiates the view template under the root view, and last
 * hands the view to a mediator. By the time a click can arrive through that mediator, the commands
 * are in place.
 */
#include "home/shell/wheel/WheelModule.h"

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/views/RootView.h"
#include "home/shell/wheel/WheelCommands.h"
#include "home/shell/wheel/WheelMediator.h"
#include "home/shell/wheel/WheelView.h"
#include "mvc/Facade.h"

namespace dirudu {

namespace {

// The eight commands, each made new for every notification of its name.
template <class... Commands>
struct CommandList {
    // The fold makes one call per listed type, in list order. Adding a type to WheelCommands
    // therefore covers both registration and removal.
    static void Register(mvc::Facade& facade) { (facade.RegisterCommand<Commands>(Commands::NAME), ...); }
    static void Remove(mvc::Facade& facade) { (facade.RemoveCommand(Commands::NAME), ...); }
};
using WheelCommands = CommandList<ResetLaserCommond, PinCommond, CollectCommond, SnapShotCommond, OpenHomeCommond,
                                  CloseAllCommond, GoBackCommond, RecordScreenCommond>;

}  // namespace

void WheelModule::OnLoad() {
    std::shared_ptr<mvc::Facade> facade = mvc::Facade::GetInstance(NAME);
    WheelCommands::Register(*facade);
    engine::Ref<RootView> root =
        RootView::GetOrLoad(RootView::ROOT_VIEW_FOLLOW_CAMERA_RESOURCE_PATH, RootView::ROOT_VIEW_FOLLOW_CAMERA_KEY);
    // If no root view is available, the template is instantiated with a null parent.
    engine::Ref<engine::SceneObject> object =
        engine::Templates::Instantiate(VIEW_TEMPLATE, root ? root->transform() : engine::Ref<engine::Transform>());
    engine::Ref<WheelView> view = object ? object->GetComponent<WheelView>() : engine::Ref<WheelView>();
    if (!view) {
        ZVLogger::Error("[WheelModule] the template \"WheelView\" holds no wheel view");
        return;
    }
    object->SetName("WheelView");
    facade->RegisterMediator(std::make_shared<WheelMediator>(view));
}

void WheelModule::OnUnload() {
    // Asked first, so that unloading does not create a facade just to remove commands from it.
    if (!mvc::Facade::HasCore(NAME)) return;
    WheelCommands::Remove(*mvc::Facade::GetInstance(NAME));
}

}  // namespace dirudu
