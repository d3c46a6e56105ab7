#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/applist/AppInfo.h"

namespace dirudu {

// A floating window of the home space holding one application entry; it may hang on a parent
// window and may be held by the laser (picked up) while the user places it.
class MovableWidget : public engine::Behaviour {
public:
    const AppInfo& appInfo() const { return m_AppInfo; }
    void SetAppInfo(const AppInfo& info) { m_AppInfo = info; }

    bool isPickedUp() const { return m_IsPickedUp; }
    void SetPickedUp(bool pickedUp) { m_IsPickedUp = pickedUp; }

    engine::Ref<MovableWidget> parentWidget() const { return m_ParentWidget; }
    void SetParentWidget(engine::Ref<MovableWidget> parent) { m_ParentWidget = parent; }

private:
    AppInfo m_AppInfo;
    bool m_IsPickedUp = false;
    engine::Ref<MovableWidget> m_ParentWidget;
};

}  // namespace dirudu
