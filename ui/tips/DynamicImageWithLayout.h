#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"

namespace dirudu {

// A centred horizontal row in a cell of fixed width in which one element takes the width the
// other active children (and the spacing after each) leave over.
class DynamicImageWithLayout : public engine::HorizontalLayoutGroup {
public:
    float m_CellWidth = 100.0f;
    engine::Ref<engine::RectTransform> m_DynamicWidthElement;

    void OnEnable() override;
    void Update() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void FitDynamicElement();
};

}  // namespace dirudu
