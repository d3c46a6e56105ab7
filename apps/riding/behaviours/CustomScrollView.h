#pragma once

#include "engine/ui/controls/ScrollRect.h"

namespace dirudu {

// A scroll list that the pointer cannot drag: it moves only by what sets its position.
class CustomScrollView : public engine::ScrollRect {
public:
    void OnBeginDrag(engine::PointerEventData& eventData) override { (void)eventData; }
    void OnDrag(engine::PointerEventData& eventData) override { (void)eventData; }
    void OnEndDrag(engine::PointerEventData& eventData) override { (void)eventData; }
};

}  // namespace dirudu
