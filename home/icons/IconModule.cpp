/*
 * Brings up the home icon pages in two stages: a coroutine waits frame by frame for the app list,
 * then one registration pass fills the icon facade with proxies and mediators and binds them to
 * views found through the cached transforms. The order of that pass matters, because the stored
 * groups have to begin loading before the link group is queued behind them. Unloading destroys the
 * icon page view's object and takes the names out of the facade again.
 */
#include "home/icons/IconModule.h"

#include <memory>

#include "engine/time/Time.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/utilities/CacheTransform.h"
#include "home/icons/FrameModuleLink.h"
#include "home/icons/IconGroupMediator.h"
#include "home/icons/IconPageMediator.h"
#include "home/icons/IconPageView.h"
#include "framework/settings/AppSettings.h"
#include "home/icons/bundles/BundleInfoProxy.h"
#include "home/icons/bundles/IconBundleSaveMediator.h"
#include "home/icons/links/RecommendLinkInfoProxy.h"
#include "home/icons/links/RecommendLinkMediator.h"
#include "home/icons/links/RecommendLinksDisplayView.h"
#include "home/icons/links/RecommendLinksGroupEntity.h"
#include "engine/core/SceneObject.h"
#include "home/icons/model/AppGroupProxy.h"
#include "home/icons/pages/GroupPageMediator.h"
#include "home/icons/pages/PageScrolleView.h"
#include "mvc/Facade.h"

namespace dirudu {

engine::Routine IconModule::LoadRoutine(const ModuleParameters&) { return Load(this); }

engine::Routine IconModule::Load(IconModule* self) {
    // The pages show the app list's groups: wait until the frame's app list has gathered them.
    const float start = engine::Time::unscaledTime();
    // Unscaled time keeps the limit in real seconds whatever the time scale is. When the limit
    // runs out the loop just ends and registration goes ahead.
    while (engine::Time::unscaledTime() - start < APP_LIST_WAIT_SECONDS) {
        // The frame module registers its mediator once its app list is gathered.
        if (FrameModuleLink::Get().AppListGathered()) break;
        co_await engine::NextFrame{};
    }
    self->Register();
}

bool IconModule::Register() {
    std::shared_ptr<mvc::Facade> facade = FacadeRefer::IconFacade();
    // A bundle proxy that is already registered is kept, since the same pointer goes to the bundle
    // save mediator further down.
    auto bundles = facade->RetrieveProxy<BundleInfoProxy>(BundleInfoProxy::NAME);
    if (!bundles) {
        bundles = std::make_shared<BundleInfoProxy>();
        facade->RegisterProxy(bundles);
    }
    if (!facade->HasProxy(AppGroupProxy::NAME)) facade->RegisterProxy(std::make_shared<AppGroupProxy>(AppGroupProxy::NAME));

    engine::Ref<CacheTransform> cache = CacheTransform::Instance();
    engine::Ref<PageScrolleView> pageView = cache ? cache->PageScrolleView.As<PageScrolleView>() : nullptr;
    // A missing cache also ends here, as it leaves pageView null; past this check the cache can be
    // used without another test.
    if (!pageView) {
        ZVLogger::Fatal("[IconModule] Can not find the groupPageView");
        return false;
    }
    facade->RegisterMediator(std::make_shared<GroupPageMediator>(pageView));

    auto pageMediator = std::make_shared<IconPageMediator>();
    engine::Ref<IconPageView> iconPageView = cache->IconPageView.As<IconPageView>();
    if (!iconPageView) {
        ZVLogger::Fatal("[IconModule] Can not find the iconPageView");
        return false;
    }
    engine::Ref<RecommendLinksGroupEntity> linksGroup = iconPageView->GetOrCreateRecommendLinksGroupEntity();
    engine::Ref<RecommendLinksDisplayView> linksView =
        linksGroup ? linksGroup->sceneObject()->GetComponentInChildren<RecommendLinksDisplayView>(true) : nullptr;
    if (!facade->HasProxy(RecommendLinkInfoProxy::NAME)) facade->RegisterProxy(std::make_shared<RecommendLinkInfoProxy>());
    if (!facade->HasMediator(RecommendLinkMediator::NAME)) {
        auto links = std::make_shared<RecommendLinkMediator>();
        links->BindView(linksView);
        facade->RegisterMediator(links);
    }
    if (linksView) linksView->OnLoad();
    // The view has to be bound before RefreshView, which returns at once without one.
    pageMediator->BindView({iconPageView});
    facade->RegisterMediator(pageMediator);
    // Runs the view's set-up now if its own Start has not done so yet; the second of the two calls
    // does nothing.
    iconPageView->Init();
    // Every icon member uses the one app list, the frame's, before the groups are built from it.
    if (IconGroupMediator* editing = iconPageView->GroupMediator()) editing->appInfoProxy = iconPageView->GetAppInfoProxy();
    // Raises the view's loading flag before returning, so the links asked for next are held until
    // the last stored group is in. With no stored groups the flag stays down and the links go in
    // at once.
    pageMediator->RefreshView();
    // After the stored groups, which have started loading, so that the links stand at the tail.
    iconPageView->LoadRecommendLinksGroup();
    // The component is optional. Both proxies are set before it registers, and without bundle
    // support it is switched off instead.
    if (engine::Ref<IconBundleSaveMediator> bundleSave = iconPageView->sceneObject()->GetComponent<IconBundleSaveMediator>()) {
        if (AppSettings::SupportBundle()) {
            bundleSave->appInfoProxy = iconPageView->GetAppInfoProxy();
            bundleSave->bundleInfoProxy = bundles;
            bundleSave->RegisterTo(facade);
        } else {
            bundleSave->SetEnabled(false);
        }
    }
    return true;
}

void IconModule::OnUnload() {
    ZVLogger::Info("IconModule: OnUnload");
    std::shared_ptr<mvc::Facade> facade = FacadeRefer::IconFacade();
    // The view is reached through its mediator, so this lookup comes before the removals.
    std::shared_ptr<IconPageMediator> mediator = facade->RetrieveMediator<IconPageMediator>(IconPageMediator::NAME);
    if (mediator && mediator->View()) engine::Object::Destroy(mediator->View()->sceneObject());
    facade->RemoveMediator(IconPageMediator::NAME);
    facade->RemoveMediator(GroupPageMediator::NAME);
    facade->RemoveProxy(AppGroupProxy::NAME);
    facade->RemoveProxy(BundleInfoProxy::NAME);
    facade->RemoveMediator(RecommendLinkMediator::NAME);
    facade->RemoveProxy(RecommendLinkInfoProxy::NAME);
}

}  // namespace dirudu
