#pragma once

#include <functional>

#include "apps/riding/IWidgetUI.h"
#include "engine/math/Vector3.h"
#include "tween/Tween.h"

namespace dirudu {

// A riding panel that registers with the panel manager when it is made and opens and closes with
// a scale animation: from a thousandth to its open scale, and back, after which it switches itself
// off unless it was opened again meanwhile.
class TweenScaleWidget : public IWidgetUI {
public:
    float m_TweenScaleDuration = 0.5f;
    bool m_DisableWithClose = true;
    std::function<void()> openCompleteAction;
    std::function<void()> closeCompleteAction;
    engine::Vector3 m_OpenedScale = engine::Vector3::one;

    bool IsOpen() const override { return _isOpen; }
    engine::Ref<engine::Transform> SelfTransform() override;
    void Open() override { OnOpen(); }
    void Close() override { OnClose(); }
    void Dispose() override { OnDispose(); }

protected:
    virtual void OnAwake(IWidgetUI& widgetUI);
    virtual void OnOpen();
    virtual void OnClose();
    virtual void OnDispose() {}
    // A panel that moves its own scale afterwards stops the open or close animation first.
    void KillScaleTween() { m_Tween.Kill(); }

    bool _isOpen = false;

private:
    tween::Tween m_Tween;
};

}  // namespace dirudu
