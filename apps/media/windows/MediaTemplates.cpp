/*
 * Registers builders for the media root and the main view under their template names, so that
 * later instantiation can find them. Register first lets LiveTemplates add its own templates, then
 * adds these two where the names are still free.
 */
#include "apps/media/windows/MediaTemplates.h"

#include "apps/media/windows/LiveProgramMainView.h"
#include "apps/media/windows/LiveTemplates.h"
#include "apps/media/windows/LiveWindowViewManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "ui/components/WindowRoot.h"

namespace dirudu {

namespace {

engine::Ref<engine::SceneObject> BuildRoot() {
    engine::Ref<engine::SceneObject> root = engine::SceneObject::Create("MediaPlayRoot");
    engine::Ref<WindowRoot> marker = root->AddComponent<WindowRoot>();
    // The inner object is a child of the root, and the marker component keeps the reference to it.
    marker->m_WindowRoot = engine::SceneObject::Create("WindowRoot", root->transform());
    return root;
}

engine::Ref<engine::SceneObject> BuildMainView() {
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("LiveProgramMainView");
    engine::Ref<LiveProgramMainView> view = object->AddComponent<LiveProgramMainView>();
    LiveTemplates::BuildMainViewCanvas(view);
    // Before the wearer, under the media root that stands at the head.
    object->transform()->SetLocalPosition(engine::Vector3(0, 0, LiveProgramMainView::DISTANCE));
    return object;
}

}  // namespace

void MediaTemplates::Register() {
    LiveTemplates::Register();
    // The existence check makes repeated calls harmless and lets a template already registered
    // under that name take precedence. The builder is passed as a function, not called here.
    if (!engine::Templates::Exists(LiveWindowViewManager::RootTemplate))
        engine::Templates::Register(LiveWindowViewManager::RootTemplate, BuildRoot);
    if (!engine::Templates::Exists(LiveProgramMainView::Template))
        engine::Templates::Register(LiveProgramMainView::Template, BuildMainView);
}

}  // namespace dirudu
