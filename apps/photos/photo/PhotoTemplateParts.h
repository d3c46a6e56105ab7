#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/NewRect.h"
#include "engine/ui/Text.h"

namespace dirudu {
class ScrollViewFocusReceiver;
}

// What the photo windows' templates build alike: graphics and labels on new rects, the world-space
// canvas, the clipped scroll area with its touch-pad receiver, and the panel's selection frame.
namespace dirudu::photo {

template <class G>
engine::Ref<G> GraphicAt(const std::string& name, const engine::Ref<engine::Transform>& parent, engine::Vector2 position,
                         engine::Vector2 size, const engine::Color& colour) {
    engine::Ref<G> graphic = engine::NewRect(name, parent, position, size)->sceneObject()->template AddComponent<G>();
    graphic->SetColor(colour);
    return graphic;
}

// A white label the pointer passes through.
engine::Ref<engine::Text> TextAt(const std::string& name, const engine::Ref<engine::Transform>& parent, engine::Vector2 position,
                                 engine::Vector2 size, int fontSize, engine::TextAnchor alignment);

// The scroll rect of a viewport that clips its content.
engine::Ref<engine::ScrollRect> ClippedScroll(const engine::Ref<engine::RectTransform>& viewport);

// The touch pad scrolls the viewport's content while the laser is on the viewport's area.
engine::Ref<ScrollViewFocusReceiver> TouchPadScroll(const engine::Ref<engine::RectTransform>& viewport,
                                                    const engine::Ref<engine::ScrollRect>& scroll, engine::Vector2 area);

// The panel's hidden selection frame, a little larger than the panel, and its backing behind the content.
struct PanelBacking {
    engine::Ref<engine::Image> selectBox;
    engine::Ref<engine::Image> background;
};
PanelBacking AddPanelBacking(const engine::Ref<engine::Transform>& canvas, float width, float height);

}  // namespace dirudu::photo
