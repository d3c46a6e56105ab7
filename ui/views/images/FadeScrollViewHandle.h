#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"

namespace dirudu {

// A list item whose opacity follows its distance, in x and y, from a reference point: opaque
// while 1 − d × OffsetDistance stays above CriticalValue, then 1 − d × OffsetAlpha.
class ContentItem : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> m_StandardTrans;
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    int index = 0;
    float OffsetDistance = 0.39f;
    float OffsetAlpha = 0.68f;
    float CriticalValue = 0.55f;

    void SetIndex(int value) { index = value; }
    static float AlphaAt(float distance, float offsetDistance, float offsetAlpha, float criticalValue);

protected:
    void Update() override;
};

// Fills its content with ten items cloned from the template, indexed 0 to 9.
class FadeScrollViewHandle : public engine::Behaviour {
public:
    static constexpr int kItemCount = 10;
    engine::Ref<engine::Transform> m_Content;
    // Template path of the item.
    std::string m_ContentItem;

protected:
    void Start() override;
};

}  // namespace dirudu
