/*
 * Animates a menu icon from child objects that Start looks up by name, recording where each one
 * rests. The pointer events only set flags, play sounds and show or hide the selection; Update
 * then eases the parts towards the hovered or resting pose, measured from the recorded places.
 * Each part is optional, because the helpers pass over empty references. Hover drives the icon,
 * title and selection, while pressing drives only the icon's scale.
 */
#include "home/icons/launcher/IconController2.h"

#include <string>

#include "engine/app/Debug.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"

namespace dirudu {
namespace {

// Gives an empty reference when the parent has no child of that name, which Start takes as a part
// this icon does not have.
engine::Ref<engine::SceneObject> Child(const engine::Ref<engine::Transform>& parent, const char* name) {
    engine::Ref<engine::Transform> child = parent->Find(name);
    return child ? child->sceneObject() : engine::Ref<engine::SceneObject>();
}

void MoveTowards(const engine::Ref<engine::SceneObject>& object, const engine::Vector3& to, float t) {
    if (!object) return;
    object->transform()->SetLocalPosition(engine::Vector3::Lerp(object->transform()->localPosition(), to, t));
}

void ScaleTowards(const engine::Ref<engine::SceneObject>& object, float to, float t) {
    if (!object) return;
    object->transform()->SetLocalScale(
        engine::Vector3::Lerp(object->transform()->localScale(), engine::Vector3::one * to, t));
}

}  // namespace

// The children must already exist and stand at their resting places, since these are read only
// once.
void IconController2::Start() {
    const engine::Ref<engine::Transform> self = transform();
    if ((m_Bg = Child(self, "hoverBg"))) {
        if (engine::Ref<engine::MeshRenderer> renderer = m_Bg->GetComponent<engine::MeshRenderer>()) {
            m_AlphaColor = renderer->material()->color();
            m_AlphaColor.a = 0.0f;
            renderer->material()->SetColor(m_AlphaColor);
        }
        m_Bg->SetActive(false);
    }
    if ((m_Icon = Child(self, "IconSphere"))) m_OriginPos = m_Icon->transform()->localPosition();
    if ((m_Title = Child(self, "Title"))) m_OriginTitlePos = m_Title->transform()->localPosition();
    if ((m_Torus = Child(self, "SelectionTorus"))) {
        m_OriginTorusPos = m_Torus->transform()->localPosition();
        // Hidden until ShowSelection turns it on; if a box is found below, the torus stays hidden
        // for good.
        m_Torus->SetActive(false);
    }
    // With a box the torus is not animated, so the box's place takes the torus's.
    if ((m_Box = Child(self, "SelectionBox"))) {
        m_OriginTorusPos = m_Box->transform()->localPosition();
        m_Box->SetActive(false);
    }
}

void IconController2::ShowSelection(bool shown) {
    if (!m_Box) {
        if (m_Torus) m_Torus->SetActive(shown);
    } else {
        m_Box->SetActive(shown);
    }
}

void IconController2::OnPointerEnter(engine::PointerEventData&) {
    // Counts entries and is not lowered on exit, so it is no measure of whether the pointer is on
    // the icon now.
    ++m_MouseOnCount;
    engine::Debug::Log("OnPointerEnter: " + std::to_string(m_MouseOnCount));
    if (hoverSound) hoverSound->Play();
    m_Hover = true;
    ShowSelection(true);
}

void IconController2::OnPointerExit(engine::PointerEventData&) {
    m_Hover = false;
    ShowSelection(false);
}

void IconController2::OnPointerDown(engine::PointerEventData&) {
    engine::Debug::Log("NotImplementedException");
    if (clickSound) clickSound->Play();
    // Cleared by OnPointerUp and not by OnPointerExit, so the icon stays shrunk when the pointer
    // leaves it while held.
    m_Clicked = true;
}

void IconController2::OnPointerUp(engine::PointerEventData&) { m_Clicked = false; }

void IconController2::Update() {
    const float frameTime = engine::Time::deltaTime();
    // At 1/60 s each step covers a third of the remaining way; the clamp keeps a frame longer than
    // 0.05 s from overshooting.
    const float t = engine::Mathf::Clamp01(frameTime * 20.0f);
    if (m_Hover) {
        MoveTowards(m_Icon, m_OriginPos + engine::Vector3(0.0f, 0.0f, -0.05f), t);
        // The title comes further forward than the icon, 0.07 against 0.05, and drops a little.
        MoveTowards(m_Title, m_OriginTitlePos + engine::Vector3(0.0f, -0.018f, -0.07f), t);
        if (!m_Box) {
            MoveTowards(m_Torus, m_OriginTorusPos + engine::Vector3(0.0f, 0.0f, -0.03f), t);
            ScaleTowards(m_Torus, 0.15f, t);
        }
        // Does nothing for an icon with a torus. A box only grows and is not moved forward.
        ScaleTowards(m_Box, 0.1f, t);
    } else {
        MoveTowards(m_Icon, m_OriginPos, t);
        MoveTowards(m_Title, m_OriginTitlePos, t);
        if (!m_Box) {
            MoveTowards(m_Torus, m_OriginTorusPos, t);
            ScaleTowards(m_Torus, 0.14f, t);
        }
        ScaleTowards(m_Box, 0.08f, t);
    }
    // Runs at twice the rate of the other moves. The target is an absolute scale, so any other
    // scale the sphere was given is lost.
    ScaleTowards(m_Icon, m_Clicked ? 0.9f : 1.0f, engine::Mathf::Clamp01(frameTime * 40.0f));
}

}  // namespace dirudu
