#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/components/UIComponentBase.h"

namespace dirudu {

struct NotifyAppLstUpdate;
class UICompRURirAppLst;
class UICompRURirSearchBar;

// The catalogue view of mixed-reality applications (template "UIMRLab"): the recommended, games
// and applications tabs, the search bar and the four lists, one of them shown.
class UICompRURir : public UIComponentBase {
public:
    static constexpr float HOVER_Z = -0.02f;
    static constexpr float HOVER_SCALE = 1.05f;
    static constexpr float HOVER_DURATION = 0.1f;

    engine::Ref<engine::Toggle> m_toggleRecommend;
    engine::Ref<engine::Toggle> m_toggleGame;
    engine::Ref<engine::Toggle> m_toggleApp;
    engine::Ref<UICompRURirAppLst> m_recommendAppsComp;
    engine::Ref<UICompRURirAppLst> m_gameAppsComp;
    engine::Ref<UICompRURirAppLst> m_normalAppsComp;
    engine::Ref<UICompRURirAppLst> m_searchAppsComp;
    engine::Ref<UICompRURirSearchBar> m_searchBar;

    void OnOpen() override;
    void OnClose() override;
    void RefreshSubPanel(const NotifyAppLstUpdate& data);
    // None: the search list.
    void OnToggleTurnedOn(const engine::Ref<engine::Toggle>& toggle);
    void OnSearchSubmit(const std::string& keyword);
    static void AddHoverEffect(const engine::Ref<engine::Transform>& target);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::EventToken m_SubmitToken{};
    bool m_Subscribed = false;
};

}  // namespace dirudu
