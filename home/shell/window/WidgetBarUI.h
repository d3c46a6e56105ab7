#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "home/shell/window/WidgetComponentAdapter.h"

namespace dirudu {

// The window's default bar; its content shows once the part is initialised.
class WidgetBarUI : public WidgetComponentAdapter {
public:
    engine::Ref<engine::Transform> m_Content;

    void Init(const engine::Ref<MovableWidget>& widget) override;
    void ShowContent(bool visibility);
};

}  // namespace dirudu
