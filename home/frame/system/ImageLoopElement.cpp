/*
 * Cycles pictures over a set of planes by sliding them upwards. AddTexture collects the pages, and
 * BeginLoop must follow it to bind them to planes and dots and to start the timer that Update
 * advances. MoveNextPhoto then moves two planes at once and shifts the marked dot.
 */
#include "home/frame/system/ImageLoopElement.h"

#include "engine/time/Time.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "tween/Ease.h"
#include "tween/TransformTweens.h"

namespace dirudu {

void ImageLoopElement::AddTexture(const engine::Ref<engine::Texture2D>& texture, bool isDefault) {
    m_Textures.push_back(texture);
    // m_Owned runs parallel to m_Textures, so both must grow and be cleared together; OnDestroy
    // uses it to decide which textures to destroy.
    m_Owned.push_back(!isDefault);
    m_DefaultTex = isDefault;
}

void ImageLoopElement::BeginLoop() {
    for (const engine::Ref<engine::SceneObject>& plane : m_ViewObjects)
        if (plane) plane->SetActive(false);
    pageCount = static_cast<int>(m_Textures.size());
    if (m_IndexMarker)
        for (int k = 0; k < m_IndexMarker->childCount(); ++k) m_IndexMarker->GetChild(k)->sceneObject()->SetActive(k < pageCount);
    for (int k = 0; k < pageCount && k < static_cast<int>(m_ViewObjects.size()); ++k) {
        const engine::Ref<engine::SceneObject>& plane = m_ViewObjects[static_cast<std::size_t>(k)];
        if (!plane) continue;
        plane->SetActive(true);
        if (engine::Ref<engine::MeshRenderer> renderer = plane->GetComponent<engine::MeshRenderer>())
            if (engine::Ref<engine::Material> material = renderer->material())
                material->SetTexture("_MainTex", m_Textures[static_cast<std::size_t>(k)]);
        // The photos come mirrored: half a turn shows them the right way up.
        plane->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, m_DefaultTex ? 0.0f : -180.0f));
    }
    // A single page has nothing to follow it, so the timer stays off and the whole row of dots is
    // hidden.
    m_BeginLoop = pageCount > 1;
    if (!m_BeginLoop && m_IndexMarker) m_IndexMarker->sceneObject()->SetActive(false);
    UpdateIndexMarker(true);
}

void ImageLoopElement::Update() {
    if (!m_BeginLoop) return;
    if (m_Timer > m_LoopInterval) {
        MoveNextPhoto();
        m_Timer = 0.0f;
    } else {
        m_Timer += engine::Time::deltaTime();
    }
}

void ImageLoopElement::MoveNextPhoto() {
    if (pageCount <= 0 || m_ViewObjects.empty()) return;
    // Must come before m_Index changes, as it clears the mark of the page that is leaving.
    UpdateIndexMarker(false);
    if (engine::Ref<engine::SceneObject> leaving = m_ViewObjects[static_cast<std::size_t>(m_Index) % m_ViewObjects.size()]) {
        engine::Ref<engine::Transform> moved = leaving->transform();
        // The leaving plane rises out at the top and then jumps below, ready to slide up again.
        // With two pages it is needed again at the next move, so the slide of 1.5 seconds has to
        // stay shorter than the loop interval, 3 seconds by default.
        tween::LocalMoveY(moved, SLIDE_HEIGHT, SLIDE_SECONDS).SetEase(tween::Ease::OutCubic).OnComplete([moved] {
            if (moved) moved->SetLocalPosition(engine::Vector3(0.0f, -SLIDE_HEIGHT, 0.0f));
        });
    }
    // With three pages the index runs 0, 1, 2, 0.
    m_Index = m_Index + 1 >= pageCount ? 0 : m_Index + 1;
    if (engine::Ref<engine::SceneObject> coming = m_ViewObjects[static_cast<std::size_t>(m_Index) % m_ViewObjects.size()])
        tween::LocalMoveY(coming->transform(), 0.0f, SLIDE_SECONDS).SetEase(tween::Ease::OutCubic);
    UpdateIndexMarker(true);
}

void ImageLoopElement::UpdateIndexMarker(bool state) {
    // More pages than dots is allowed: a page without a dot simply has no mark.
    if (!m_IndexMarker || m_Index >= m_IndexMarker->childCount()) return;
    engine::Ref<engine::Transform> dot = m_IndexMarker->GetChild(m_Index);
    if (dot && dot->childCount() > 0) dot->GetChild(0)->sceneObject()->SetActive(state);
}

void ImageLoopElement::OnDestroy() {
    // The default picture belongs to the template.
    for (std::size_t k = 0; k < m_Textures.size(); ++k)
        if (m_Owned[k] && m_Textures[k]) engine::Object::Destroy(m_Textures[k]);
    m_Textures.clear();
    m_Owned.clear();
}

}  // namespace dirudu
