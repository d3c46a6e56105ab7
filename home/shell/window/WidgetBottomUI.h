#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "home/shell/window/WidgetComponentAdapter.h"

namespace dirudu {

class MXTweenButton;
class WidgetLayoutSelector;

// The window's bottom bar with the back button; the content that handles going back sets
// OnExcuteBackEvent.
class WidgetBottomUI : public WidgetComponentAdapter {
public:
    engine::Ref<MXTweenButton> m_BackBtn;
    // Optional.
    engine::Ref<WidgetLayoutSelector> m_LayoutSelectUI;
    std::function<void()> OnExcuteBackEvent;

    void Init(const engine::Ref<MovableWidget>& widget) override;
    void SetEnabled(bool isEnabled);
    void TriggerBackButtonClick();

private:
    bool m_BackWired = false;
};

}  // namespace dirudu
