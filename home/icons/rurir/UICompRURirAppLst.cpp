/*
 * Holds one list of the catalogue and lays its icons out over pages. FeedData takes an answer,
 * copies its records and starts InitIcons, which takes icons from the pool one per frame;
 * AddAppIcon and RefreshPanel put each on its page. While the list is enabled, package events
 * update the tags of the icon concerned. Clear undoes all this on closing, stopping the routine
 * before the icons go back to the pool. The compare functions give an order for icons: recommended
 * ones first, then by name.
 */
#include "home/icons/rurir/UICompRURirAppLst.h"

#include <algorithm>

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/templates/Templates.h"
#include "engine/ui/controls/Button.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/dialogs/MessageDialogService.h"
#include "framework/events/CallbackUtil.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/settings/Constant.h"
#include "home/icons/rurir/NotifyAppLstUpdate.h"
#include "home/icons/rurir/RURirAppIconPool.h"
#include "home/icons/rurir/RURirLocalization.h"
#include "home/icons/rurir/RURirMediator.h"
#include "home/icons/CultureCollator.h"
#include "home/icons/rurir/RURirModule.h"
#include "home/icons/rurir/UICompRURirAppIcon.h"
#include "mvc/Facade.h"
#include "ui/localization/Localization.h"
#include "ui/views/paging/MXPageView.h"

namespace dirudu {

// The routine runs on the CallbackUtil host and not on this object, so it would go on using the
// list after its end if it were not stopped.
UICompRURirAppLst::~UICompRURirAppLst() { StopSpawning(); }

void UICompRURirAppLst::OnCreate() {
    if (!m_BtnRefresh) return;
    engine::Ref<UICompRURirAppLst> self(this);
    m_BtnRefresh->onClick().AddListener([self] {
        if (self) self->OnClickRefresh();
    });
}

void UICompRURirAppLst::OnEnable() {
    // The flag keeps the handler from being added twice. Without an event bus it stays false, and
    // the next enabling tries again.
    if (m_Listening) return;
    if (engine::Ref<EventCenter> bus = EventCenter::Instance()) {
        bus->AddEventListener(Constant::Event_RURirPackageChange, m_PackageHandler);
        m_Listening = true;
    }
}

void UICompRURirAppLst::OnDisable() {
    if (!m_Listening) return;
    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
        bus->RemoveEventListener(Constant::Event_RURirPackageChange, m_PackageHandler);
    m_Listening = false;
}

std::shared_ptr<RURirMediator> UICompRURirAppLst::Mediator() const {
    // The mediator is held weakly, so the list does not keep it alive. Once it is gone it is
    // looked up again, and the result is null while the module has no core.
    if (std::shared_ptr<RURirMediator> mediator = m_Mediator.lock()) return mediator;
    if (!mvc::Facade::HasCore(RURirModule::NAME)) return nullptr;
    return FacadeRefer::RURirFacade()->RetrieveMediator<RURirMediator>(RURirMediator::NAME);
}

void UICompRURirAppLst::OnOpen() {
    m_Mediator = Mediator();
    RefreshPanel();
    // Before the first answer m_IsSuccess is false and RefreshPanel has just shown the offline
    // page. It is hidden again, since nothing has failed yet.
    if (m_OfflinePage) m_OfflinePage->SetActive(false);
}

void UICompRURirAppLst::OnClose() { Clear(); }

bool UICompRURirAppLst::IsSpawning() const {
    engine::Ref<CallbackUtil> host = CallbackUtil::Instance();
    return host && m_InitCoroutine && m_InitCoroutine.IsRunning();
}

void UICompRURirAppLst::StopSpawning() {
    if (engine::Ref<CallbackUtil> host = CallbackUtil::Instance(); host && m_InitCoroutine)
        host->StopCoroutine(m_InitCoroutine);
    // The handle is emptied even when there is no host left to stop it on.
    m_InitCoroutine = {};
}

void UICompRURirAppLst::FeedData(const std::any& data) {
    const auto* update = std::any_cast<NotifyAppLstUpdate>(&data);
    if (!update) return;
    // Without a mediator the pool from an earlier answer stays in use.
    if (std::shared_ptr<RURirMediator> mediator = Mediator()) m_AppIconPool = mediator->AppIconPool();
    m_IsSuccess = update->IsSuccess;
    m_AppLstType = update->AppLstType;
    // The type and the keyword are stored for a failed answer too, because OnClickRefresh needs
    // them to repeat the request.
    m_SearchKeyword = update->SearchKeyword;
    if (m_IsSuccess) {
        // A copy: later changes of the proxy's list do not reach a spawning in progress.
        m_AppInfoList = std::make_shared<std::vector<std::shared_ptr<RURirAppInfo>>>(
            update->LstApps ? *update->LstApps : std::vector<std::shared_ptr<RURirAppInfo>>());
        // Two routines at once would both fill m_AppIconList, so the old one ends before the new
        // one starts.
        StopSpawning();
        if (!CallbackUtil::Instance()) CallbackUtil::Init();
        if (engine::Ref<CallbackUtil> host = CallbackUtil::Instance()) m_InitCoroutine = host->StartCoroutine(InitIcons());
    }
    // After a failure this brings up the offline page; icons and records of an earlier answer are
    // kept. After a success it hides that page while the icons are still being added.
    RefreshPanel();
}

engine::Routine UICompRURirAppLst::InitIcons() {
    // The icons of the last answer go back first, so that the pool can hand them out again for the
    // new records.
    for (const engine::Ref<UICompRURirAppIcon>& icon : m_AppIconList)
        if (m_AppIconPool) m_AppIconPool->UnSpawnAppIcon(icon);
    m_AppIconList.clear();
    // Local owners keep the records and the pool alive across the frames, even if the members are
    // replaced or reset meanwhile.
    const std::shared_ptr<std::vector<std::shared_ptr<RURirAppInfo>>> records = m_AppInfoList;
    const std::shared_ptr<RURirAppIconPool> pool = m_AppIconPool;
    if (records && pool) {
        for (const std::shared_ptr<RURirAppInfo>& record : *records) {
            AddAppIcon(pool->SpawnAppIcon(record, m_BigMode));
            // One icon a frame spreads the cost of a long list: 40 records take at least 40
            // frames, and the first icons are visible early.
            co_await engine::NextFrame{};
        }
    }
    m_InitCoroutine = {};
}

void UICompRURirAppLst::AddAppIcon(const engine::Ref<UICompRURirAppIcon>& icon) {
    if (!icon || !icon->appInfo) return;
    // An icon already in the list is not added again, as it would take up two places on the pages.
    if (std::find(m_AppIconList.begin(), m_AppIconList.end(), icon) != m_AppIconList.end()) return;
    m_AppIconList.push_back(icon);
    RefreshPanel();
    // RefreshPanel has by now put the icon under its page, so these local values are relative to
    // that page.
    icon->transform()->SetLocalRotation(engine::Quaternion::identity);
    icon->transform()->SetLocalScale(engine::Vector3::one);
}

void UICompRURirAppLst::RefreshPanel() {
    if (!m_IsSuccess) {
        if (m_OfflinePage) m_OfflinePage->SetActive(true);
        return;
    }
    if (m_OfflinePage) m_OfflinePage->SetActive(false);
    // The page size is a divisor below, so zero or less must not get past this line.
    if (!m_MXPageView || m_MaxPageItemCount <= 0) return;
    for (std::size_t i = 0; i < m_AppIconList.size(); ++i) {
        const engine::Ref<UICompRURirAppIcon>& icon = m_AppIconList[i];
        if (!icon) continue;
        const int index = static_cast<int>(i);
        // The position in the list decides the page and the place on it. With 21 icons a page,
        // index 45 goes to page 45 / 21 = 2, counted from 0, at place 45 % 21 = 3.
        engine::Ref<engine::Transform> page = m_MXPageView->GetOrAddPage(index / m_MaxPageItemCount);
        if (!page) continue;
        icon->transform()->SetParent(page, false);
        icon->transform()->SetSiblingIndex(index % m_MaxPageItemCount);
    }
    // A shorter list can leave pages empty at the end. A single page is kept even if it has no
    // icons.
    if (m_MXPageView->TotalPageCount() >= 2) m_MXPageView->DeleteEmptyPages();
}

void UICompRURirAppLst::OnClickRefresh() {
    // The type is unknown until the first answer and again after Clear, so there is no request to
    // repeat.
    if (m_AppLstType == RURirAppLstType::Unknown) return;
    std::shared_ptr<RURirMediator> mediator = Mediator();
    if (!mediator) return;
    if (m_AppLstType == RURirAppLstType::Search)
        mediator->SendNotification(Constant::Command_RURir_SearchApps, m_SearchKeyword);
    else
        mediator->SendNotification(Constant::Command_RURir_PullApps, m_AppLstType);
}

void UICompRURirAppLst::OnPackageEvent(const std::any& sender, const EventCenter::Args& args) {
    (void)sender;
    const auto* change = std::any_cast<std::vector<std::string>>(&args.param);
    // The event carries the kind of change first and the package name second; anything shorter is
    // ignored.
    if (!change || change->size() < 2 || !m_AppInfoList) return;
    const auto record = std::find_if(m_AppInfoList->begin(), m_AppInfoList->end(),
                                     [&](const std::shared_ptr<RURirAppInfo>& r) { return r && r->packageName == (*change)[1]; });
    if (record == m_AppInfoList->end()) return;
    const auto icon = std::find_if(m_AppIconList.begin(), m_AppIconList.end(), [&](const engine::Ref<UICompRURirAppIcon>& i) {
        return i && i->appInfo && i->appInfo->id == (*record)->id;
    });
    // The record may be known while its icon is not there yet, because the routine is still adding
    // icons. FeedData of the icon reads the installed state itself when its turn comes.
    if (icon == m_AppIconList.end()) return;
    const auto tags = [&](bool installed) {
        if ((*icon)->installedTag) (*icon)->installedTag->SetActive(installed);
        // The update tag goes off for each of the three kinds, without comparing versions.
        if ((*icon)->updateTag) (*icon)->updateTag->SetActive(false);
    };
    const std::string& kind = (*change)[0];
    if (kind == "PACKAGE_ADDED") {
        tags(true);
        // Only a new installation shows a message; a replaced package just gets its tags set.
        MessageDialogService::Show(RURirLocalization::GetText("rurir_detail_install_down"), INSTALLED_TIP_SECONDS);
    } else if (kind == "PACKAGE_REMOVED") {
        tags(false);
    } else if (kind == "PACKAGE_REPLACED") {
        tags(true);
    }
}

void UICompRURirAppLst::Clear() {
    // The routine has to end first, or it would go on adding icons to the list emptied below.
    StopSpawning();
    for (const engine::Ref<UICompRURirAppIcon>& icon : m_AppIconList)
        if (m_AppIconPool) m_AppIconPool->UnSpawnAppIcon(icon);
    m_AppIconList.clear();
    m_AppInfoList.reset();
    // With the success mark gone, choosing the tab after reopening requests its applications
    // again.
    m_IsSuccess = false;
    m_AppLstType = RURirAppLstType::Unknown;
}

engine::Ref<UICompRURirAppIcon> UICompRURirAppLst::CreateAppIcon(const std::shared_ptr<RURirAppInfo>& info) {
    // The record is only checked here and not shown: the caller still has to feed it to the new
    // icon. The result is null without a record, a template name or an instance.
    if (!info || m_AppIconPrefab.empty()) return nullptr;
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(m_AppIconPrefab);
    if (!object) return nullptr;
    object->SetActive(true);
    return object->GetComponent<UICompRURirAppIcon>();
}

int UICompRURirAppLst::GetPageIndex(const engine::Ref<UICompRURirAppIcon>& icon) const {
    const auto it = std::find(m_AppIconList.begin(), m_AppIconList.end(), icon);
    // An icon that is not in the list leads to the first page. With 21 a page, the icon at index
    // 45 is on page 2.
    if (it == m_AppIconList.end() || m_MaxPageItemCount <= 0) return 0;
    return static_cast<int>(it - m_AppIconList.begin()) / m_MaxPageItemCount;
}

void UICompRURirAppLst::JumpToAppIconPage(const engine::Ref<UICompRURirAppIcon>& icon) {
    if (m_MXPageView) m_MXPageView->TurnToPage(GetPageIndex(icon), true);
}

int UICompRURirAppLst::CompareInfo(const engine::Ref<UICompRURirAppIcon>& a, const engine::Ref<UICompRURirAppIcon>& b) {
    const bool aRecommended = a && a->appInfo && a->appInfo->isRecommend;
    const bool bRecommended = b && b->appInfo && b->appInfo->isRecommend;
    // Negative puts a first. A recommended icon comes before one that is not, and among
    // recommended ones the lower recommendPriority leads.
    if (aRecommended != bRecommended) return aRecommended ? -1 : 1;
    if (aRecommended) return a->appInfo->recommendPriority <= b->appInfo->recommendPriority ? -1 : 1;
    // The names compared are those of the scene objects, not the names in the records.
    return CompareLabel(a ? a->sceneObject()->name() : std::string(), b ? b->sceneObject()->name() : std::string());
}

int UICompRURirAppLst::GetCharScore(const std::string& text) {
    if (text.empty()) return 0;
    UChar32 c = 0;
    std::int32_t at = 0;
    // Reads the first whole character and not just a byte, so an accented or Chinese letter is
    // recognised as a letter. Malformed UTF-8 gives a negative value and scores 0.
    U8_NEXT(reinterpret_cast<const std::uint8_t*>(text.data()), at, static_cast<std::int32_t>(text.size()), c);
    if (c < 0) return 0;
    if (u_isalpha(c)) return 1;
    if (u_isdigit(c)) return 2;
    return 0;
}

int UICompRURirAppLst::CompareLabel(const std::string& a, const std::string& b) {
    if (a.empty()) return -1;
    if (b.empty()) return 1;
    const int aScore = GetCharScore(a);
    const int bScore = GetCharScore(b);
    // The kind of the first character decides before the text does: signs (0), then letters (1),
    // then digits (2). So "#a" comes before "Zoo", and "Zoo" before "7up".
    if (aScore != bScore) return aScore < bScore ? -1 : 1;
    if (const icu::Collator* collator = CultureCollator()) {
        UErrorCode status = U_ZERO_ERROR;
        const UCollationResult result =
            collator->compare(icu::UnicodeString::fromUTF8(a), icu::UnicodeString::fromUTF8(b), status);
        if (U_SUCCESS(status)) return result == UCOL_LESS ? -1 : (result == UCOL_GREATER ? 1 : 0);
    }
    // Without a collator, or if it reports an error, the plain byte order decides.
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

}  // namespace dirudu
