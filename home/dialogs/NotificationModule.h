#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "framework/modules/Module.h"

namespace dirudu {

// The home module's child module of the notification feature: while loaded, the notification view
// stands in the space: the list of notification cards, the call and message alerts, the network
// state and the analytics monitors' runner.
class NotificationModule : public Module {
public:
    static constexpr const char* VIEW_TEMPLATE = "Views/NotificationView";
    static constexpr const char* VIEW_NAME = "NotificationView";
    static constexpr const char* CELL_TEMPLATE = "Views/NotificationView/NotificationCell";

    // The view's and its card's templates, for the start-up.
    static void RegisterTemplates();

    const engine::Ref<engine::SceneObject>& view() const { return m_View; }

protected:
    void OnLoad() override;
    void OnUnload() override;

private:
    engine::Ref<engine::SceneObject> m_View;
};

}  // namespace dirudu
