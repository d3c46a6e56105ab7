#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/events/EventCenter.h"
#include "mvc/Mediator.h"

namespace dirudu {

class AndroidIntentCallbackProxy;
class IconPageView;

// Joins the icon page view to the phone: it fills the view with the app list's groups when the
// view loads, and on a package intent or when the home comes back to the foreground it asks for
// the changed packages and adds or removes their icons. Main thread.
class IconPageMediator : public mvc::Mediator {
public:
    static constexpr const char* NAME = "IconPageMediator";

    IconPageMediator();
    ~IconPageMediator() override;

    // The first view when it is an icon page view; an empty list is refused.
    void BindView(const std::vector<engine::Ref<IconPageView>>& views);
    // Hands the app list's groups to the view.
    void RefreshView();
    void OnIntent(const std::string& name, const std::string& data);
    void RefreshChangedApps();
    void OnRemove() override;

    const engine::Ref<IconPageView>& View() const { return m_IconPageView; }

private:
    void OnAppPaused(const std::any& sender, const EventCenter::Args& args);
    void ListenPause(bool on);

    std::shared_ptr<AndroidIntentCallbackProxy> m_IntentProxy;
    engine::EventToken m_IntentToken = 0;
    engine::Ref<IconPageView> m_IconPageView;
    bool m_ListeningPause = false;
    std::shared_ptr<int> m_Life = std::make_shared<int>(0);
};

}  // namespace dirudu
