#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "framework/events/EventCenter.h"
#include "home/icons/rurir/RURirAppInfo.h"
#include "ui/components/UIComponentBase.h"

namespace dirudu {

class MXPageView;
class RURirAppIconPool;
class RURirMediator;
class UICompRURirAppIcon;

// One paged list of the catalogue (recommended, games, applications or search): the icons of its
// last successful update, spawned one per frame from the pool and laid out m_MaxPageItemCount to
// a page; an offline page with a refresh button after a failed one.
class UICompRURirAppLst : public UIComponentBase {
public:
    static constexpr int DEFAULT_PAGE_ITEMS = 21;
    static constexpr float INSTALLED_TIP_SECONDS = 2.0f;

    engine::Ref<MXPageView> m_MXPageView;
    int m_MaxPageItemCount = DEFAULT_PAGE_ITEMS;
    bool m_BigMode = false;
    std::string m_AppIconPrefab;
    engine::Ref<engine::SceneObject> m_OfflinePage;
    engine::Ref<engine::Button> m_BtnRefresh;

    void FeedData(const std::any& data) override;
    void OnOpen() override;
    void OnClose() override;
    void RefreshPanel();
    void AddAppIcon(const engine::Ref<UICompRURirAppIcon>& icon);
    void Clear();
    void OnClickRefresh();
    void OnPackageEvent(const std::any& sender, const EventCenter::Args& args);

    // The list's own template, activated; none for no record.
    engine::Ref<UICompRURirAppIcon> CreateAppIcon(const std::shared_ptr<RURirAppInfo>& info);
    void JumpToAppIconPage(const engine::Ref<UICompRURirAppIcon>& icon);
    int GetPageIndex(const engine::Ref<UICompRURirAppIcon>& icon) const;

    bool IsSuccess() const { return m_IsSuccess; }
    RURirAppLstType AppLstType() const { return m_AppLstType; }
    const std::string& SearchKeyword() const { return m_SearchKeyword; }
    const std::vector<engine::Ref<UICompRURirAppIcon>>& AppIconList() const { return m_AppIconList; }
    bool IsSpawning() const;

    // Icon order: recommended first by ascending priority (never equal), the others by label.
    static int CompareInfo(const engine::Ref<UICompRURirAppIcon>& a, const engine::Ref<UICompRURirAppIcon>& b);
    // Empty first; then other characters, letters, digits; then the culture's order.
    static int CompareLabel(const std::string& a, const std::string& b);
    static int GetCharScore(const std::string& text);

    ~UICompRURirAppLst() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine InitIcons();
    void StopSpawning();
    std::shared_ptr<RURirMediator> Mediator() const;

    std::shared_ptr<RURirAppIconPool> m_AppIconPool;
    std::vector<engine::Ref<UICompRURirAppIcon>> m_AppIconList;
    std::shared_ptr<std::vector<std::shared_ptr<RURirAppInfo>>> m_AppInfoList;
    RURirAppLstType m_AppLstType = RURirAppLstType::Unknown;
    std::string m_SearchKeyword;
    bool m_IsSuccess = false;
    engine::RoutineHandle m_InitCoroutine;
    std::weak_ptr<RURirMediator> m_Mediator;
    EventCenter::Handler m_PackageHandler{this, &UICompRURirAppLst::OnPackageEvent};
    bool m_Listening = false;
};

}  // namespace dirudu
