#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "ui/components/UIComponentBase.h"

namespace dirudu {

// Reveals part of its content by a percentage: the mask rectangle slides or shrinks while the
// content inside it moves and scales the opposite way, so the content itself stays still.
class UICompDynMask : public UIComponentBase {
public:
    // How a percentage p (clamped to -1..1) is applied.
    enum class MASK_TYPE {
        VERTICAL = 0,  // the mask slides along y by -p × height
        C_2_TB = 1,    // the mask's y scale is p, shrinking toward its pivot
        HORIZON = 2,   // the mask slides along x by p × width
        C_2_LR = 3,    // the mask's x scale is p
    };
    // The smallest scale of the mask, which keeps the content's inverse scale finite.
    static constexpr float MIN_SCALE = 0.000001f;

    engine::Ref<engine::RectTransform> m_Parent;
    engine::Ref<engine::RectTransform> m_Mask;
    engine::Ref<engine::RectTransform> m_Child;
    MASK_TYPE m_MaskType = MASK_TYPE::VERTICAL;

    void ChangeMaskValue(float percentage);
    // Re-applies the last percentage when the type changes.
    void ChangeMaskType(MASK_TYPE maskType);
    // The mask's offset (x, y) and scale (width, height) for the percentage at the current type.
    engine::Rect GetPercentageRect(float percentage);

    float curMaskPerc() const { return m_CurMaskPerc; }

protected:
    void OnCreate() override {}

private:
    engine::Ref<engine::RectTransform> OwnRect();

    float m_CurMaskPerc = 0.0f;
    engine::Vector2 m_InitSize;
    engine::Ref<engine::RectTransform> m_RectTransform;
};

}  // namespace dirudu
