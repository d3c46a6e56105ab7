#pragma once

#include <limits>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace dirudu {

class GroupBase;
class IconGroupPanel;
class IconMotionAnchor;

enum class AreaSideEnum { None = 0, Left = 1, Right = 2, Top = 3, Bottom = 4 };

// A narrow area beside an icon group: a carried icon resting on it for 0.3 s inserts a new group
// beside this one (at most one insert a second over all areas), or turns a full page from its
// last group. The left area is there only on a page's first group, the right one is twice as
// wide on a page's last. Main thread.
class IconGroupSideArea : public engine::Behaviour {
public:
    static constexpr float HOVER_DURATION = 0.3f;
    static constexpr float EXPAND_WIDTH_RATIO = 2.0f;
    static constexpr float MIN_INSERT_GROUP_INTERVAL = 1.0f;

    // Unscaled time of the last insert by any side area.
    static inline float m_LastInsertTime = std::numeric_limits<float>::lowest();

    // Template settings.
    engine::Ref<GroupBase> groupEntity;
    AreaSideEnum areaSide = AreaSideEnum::Right;

    // Once: reads the set-up width and collider size; a left area starts expanded.
    void Init();
    float AreaWidth() const { return m_OriginWidth; }
    bool IsExpanded() const { return m_IsExpanded; }
    void SetAreaExpand(bool expand);
    // A frame in which the carried icon's ray rests on the area.
    void OnHovering(const engine::Ref<IconMotionAnchor>& motionAnchor);
    void TryInsertGroup();
    void BindIconGroupPanel(const engine::Ref<IconGroupPanel>& panel) { m_IconGroupPanel = panel; }
    float HoverTimer() const { return m_HoverTimer; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    float m_HoverTimer = 0.0f;
    float m_OriginWidth = 0.0f;
    engine::Vector3 m_OriginColliderSize;
    bool m_IsExpanded = false;
    engine::Ref<engine::BoxCollider> m_Collider;
    bool m_Inited = false;
    int m_HoveringFlag = 0;
    engine::Ref<IconGroupPanel> m_IconGroupPanel;
};

}  // namespace dirudu
