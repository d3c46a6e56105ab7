#include "apps/media/windows/MediaTemplates.h"

#include "apps/media/windows/LiveProgramMainView.h"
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
    marker->m_WindowRoot = engine::SceneObject::Create("WindowRoot", root->transform());
    return root;
}

engine::Ref<engine::SceneObject> BuildMainView() {
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("LiveProgramMainView");
    engine::Ref<LiveProgramMainView> view = object->AddComponent<LiveProgramMainView>();
    auto child = [&object](const char* name, const engine::Ref<engine::SceneObject>& parent = nullptr) {
        return engine::SceneObject::Create(name, (parent ? parent : object)->transform());
    };
    view->m_MoveBarUIView = child("MoveBarUIView");
    view->m_WatchNowMoveBarUIView = child("WatchNowMoveBarUIView");
    view->m_ChannelObj = child("ChannelObj");
    view->m_YoutubeChannelObj = child("YoutubeChannelObj");
    view->m_LivingRootView = child("LivingRootView");
    view->m_TvRootView = child("TvRootView");
    view->m_YoutubeRootView = child("YoutubeRootView");
    view->m_WatchnowView = child("WatchnowView");
    view->m_VodProgramRoot = child("VodProgramRoot", view->m_TvRootView);
    view->m_CategoryItemRoot = child("CategoryItemRoot", view->m_TvRootView);
    view->m_TrandCategoryItemRoot = child("TrandCategoryItemRoot", view->m_TvRootView);
    view->m_ProgramRoot = child("ProgramRoot", view->m_TvRootView);
    view->m_CategoryMaskObj = child("CategoryMaskObj", view->m_TvRootView);
    view->m_CateScrollBarObj = child("CateScrollBarObj", view->m_TvRootView);
    view->m_NoNetObj = child("NoNetObj");
    return object;
}

}  // namespace

void MediaTemplates::Register() {
    if (!engine::Templates::Exists(LiveWindowViewManager::RootTemplate))
        engine::Templates::Register(LiveWindowViewManager::RootTemplate, BuildRoot);
    if (!engine::Templates::Exists(LiveProgramMainView::Template))
        engine::Templates::Register(LiveProgramMainView::Template, BuildMainView);
}

}  // namespace dirudu
