#pragma once

#include "apps/media/windows/ILiveWindowView.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace dirudu {

// The base of every media window.
class LiveWindowViewBase : public engine::Behaviour, public ILiveWindowView {
public:
    // Scale of a window under its layout slot, against the slot's own scale.
    static constexpr float SlotScale = 200.0f;

    void SetPosAndSize(const engine::Ref<engine::Transform>& trans, int index, LayoutType layout, bool isRot, int count,
                       bool isExitTheather) override;
    void SetUnParent() override;
    void CloseUI() override {}
    engine::Ref<engine::Transform> GetTrans() override;
    void CollectHandle() override {}
    void SetBtnState(bool isBlack, bool isClose) override {
        (void)isBlack;
        (void)isClose;
    }
    void SetTheatherBtnState(bool isTheather) override { (void)isTheather; }

    // The window's scale by the number of windows in the layout.
    void ResetPosAndRot(int index, int count);

    engine::Quaternion m_LiveResetQuaternion;
    engine::Vector3 m_LiveResetPos;
    bool m_IsReset = false;
    float m_ResetTime = 4.5f;
    bool m_IsSmartLayout = false;
    int m_Index = 0;
};

}  // namespace dirudu
