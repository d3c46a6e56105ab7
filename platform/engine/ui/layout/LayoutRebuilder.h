#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/ICanvasElement.h"

namespace engine {

class RectTransform;

// Runs the layout passes over a layout root: calculate horizontal (children first), set
// horizontal (parents first, self controllers before groups), then the same vertically.
class LayoutRebuilder : public ICanvasElement {
public:
    explicit LayoutRebuilder(const Ref<RectTransform>& root);

    // Queues the outermost layout group above rect (or rect itself when it has a controller)
    // for the next canvas update. Ignored for inactive rectangles.
    static void MarkLayoutForRebuild(const Ref<RectTransform>& rect);
    // Runs the passes on this rectangle's subtree now.
    static void ForceRebuildLayoutImmediate(const Ref<RectTransform>& layoutRoot);

    void Rebuild(CanvasUpdate executing) override;
    Transform* canvasElementTransform() const override;
    void LayoutComplete() override {}
    void GraphicUpdateComplete() override {}
    bool IsDestroyed() const override { return !m_ToRebuild; }
    const Ref<RectTransform>& root() const { return m_ToRebuild; }

private:
    Ref<RectTransform> m_ToRebuild;
};

} // namespace engine
