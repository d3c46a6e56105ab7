#pragma once

#include "apps/media/windows/ILiveWindowView.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "ui/buttons/MXTweenButton.h"
#include "ui/components/Subscriptions.h"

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
    // Opens the window by trans: from a programme view at its exact pose and x scale, otherwise
    // `distance` along its forward at `scale`, turned as it is.
    void PlaceBy(const engine::Ref<engine::Transform>& trans, CreateLivingWindow creatLiving, float distance, float scale);

    engine::Quaternion m_LiveResetQuaternion;
    engine::Vector3 m_LiveResetPos;
    bool m_IsReset = false;
    float m_ResetTime = 4.5f;
    bool m_IsSmartLayout = false;
    int m_Index = 0;

protected:
    // Calls the window's handler on each click of the button while the window lives.
    template <class Window>
    static void BindClick(Subscriptions& subscriptions, Window* window, const engine::Ref<MXTweenButton>& button,
                          void (Window::*handler)()) {
        engine::Ref<Window> self(window);
        subscriptions.Add(button, &MXTweenButton::OnClick, [self, handler] {
            if (self) (self.Get()->*handler)();
        });
    }
};

}  // namespace dirudu
