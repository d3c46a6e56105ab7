#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/ui/events/EventInterfaces.h"

namespace dirudu {

// A 3D icon of the head-following menu whose parts, found by child name ("IconSphere", "Title",
// "SelectionTorus" or "SelectionBox", "hoverBg"), come forward while pointed at and whose sphere
// shrinks while pressed. Reacts to the engine's pointer events. Main thread.
class IconController2 : public engine::Behaviour,
                        public engine::IPointerDownHandler,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler,
                        public engine::IPointerUpHandler {
public:
    engine::Ref<engine::AudioSource> hoverSound;
    engine::Ref<engine::AudioSource> clickSound;

    int mouseOnCount() const { return m_MouseOnCount; }
    bool hover() const { return m_Hover; }
    bool clicked() const { return m_Clicked; }
    const engine::Ref<engine::SceneObject>& icon() const { return m_Icon; }
    const engine::Ref<engine::SceneObject>& title() const { return m_Title; }
    const engine::Ref<engine::SceneObject>& torus() const { return m_Torus; }
    const engine::Ref<engine::SceneObject>& box() const { return m_Box; }

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    void Start() override;
    void Update() override;

private:
    void ShowSelection(bool shown);

    int m_MouseOnCount = 0;
    bool m_Hover = false;
    bool m_Clicked = false;
    engine::Vector3 m_OriginPos;
    engine::Vector3 m_OriginTitlePos;
    engine::Vector3 m_OriginTorusPos;
    engine::Ref<engine::SceneObject> m_Icon;
    engine::Ref<engine::SceneObject> m_Title;
    engine::Ref<engine::SceneObject> m_Torus;
    engine::Ref<engine::SceneObject> m_Box;
    engine::Ref<engine::SceneObject> m_Bg;
    engine::Color m_AlphaColor;
};

}  // namespace dirudu
