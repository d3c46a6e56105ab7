#pragma once

#include "apps/riding/IWidgetUI.h"
#include "engine/math/Vector3.h"
#include "tween/Tween.h"

namespace dirudu {

// The panel that holds the route cards' preview views on the home page: it slides in to its
// place in the window and out to the left, hiding every preview once out.
class PreviewViewWidget : public IWidgetUI {
public:
    float m_MoveDuration = 0.5f;

    int ID() const override { return static_cast<int>(EActionType::PreviewViewWidget); }
    bool IsOpen() const override { return _isOpen; }
    engine::Ref<engine::Transform> SelfTransform() override;
    void Open() override;
    void Close() override;
    void Dispose() override {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool _isOpen = false;
    engine::Vector3 m_OriginPos;
    tween::Tween m_Move;
};

}  // namespace dirudu
