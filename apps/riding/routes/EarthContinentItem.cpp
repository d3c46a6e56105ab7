/*
 * Drives one continent marker: its texts, its size and its glow. Init collects the child widgets
 * and the resting scale, and Start hands the marker to EarthContinentItemMediator, which later
 * shows it and calls UpdateInfo. The globe then calls the entry and exit pair for size, and the
 * selected pair for halo and outline; the two pairs use separate tweens and can overlap. Each
 * frame the marker is turned again, because the globe moves beneath it.
 */
#include "apps/riding/routes/EarthContinentItem.h"

#include <algorithm>
#include <cctype>

#include "apps/riding/BicycleDataProxy.h"
#include "apps/riding/BicycleFacade.h"
#include "apps/riding/ConstantData.h"
#include "apps/riding/routes/EarthContinentItemMediator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/logging/ZVLogger.h"
#include "intake/AsciiCase.h"
#include "tween/TransformTweens.h"
#include "tween/UITweens.h"
#include "ui/localization/Localization.h"

namespace dirudu {

namespace {

std::shared_ptr<EarthContinentItemMediator> Markers() {
    std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance();
    return facade ? facade->RetrieveMediator<EarthContinentItemMediator>(EarthContinentItemMediator::NAME) : nullptr;
}

}  // namespace

void EarthContinentItem::Init() {
    // This is the size OnEntry multiplies and OnExit returns to, so Init must run while the marker
    // is at rest; run during a hover tween, it would take the enlarged size as the base.
    m_OrgScale = transform()->localScale();
    if (m_ContinentKey.empty()) m_ContinentKey = sceneObject()->name();
    // A missing child gives an empty reference, so the matching field stays empty and the methods
    // below skip that part.
    const auto child = [this](int index) {
        return index < transform()->childCount() ? transform()->GetChild(index) : engine::Ref<engine::Transform>();
    };
    if (engine::Ref<engine::Transform> halo = child(0); halo && !m_HaloIcon) m_HaloIcon = halo->sceneObject()->GetComponent<engine::Image>();
    if (engine::Ref<engine::Transform> outline = child(1); outline && !m_OutLineIcon)
        m_OutLineIcon = outline->sceneObject()->GetComponent<engine::Image>();
    if (engine::Ref<engine::Transform> name = child(2); name && !m_NameText) m_NameText = name->sceneObject()->GetComponent<engine::Text>();
    if (engine::Ref<engine::Transform> routes = child(3); routes && !m_RoutesText)
        m_RoutesText = routes->sceneObject()->GetComponent<engine::Text>();
}

void EarthContinentItem::Start() {
    // The mediator matches markers to routes by m_ContinentKey, so the key must be in place before
    // its list is sorted.
    if (std::shared_ptr<EarthContinentItemMediator> markers = Markers())
        markers->AddContinentItem(engine::Ref<EarthContinentItem>(this));
    else
        ZVLogger::Error("[bicycle] EarthContinentItemMediator==null!");
}

void EarthContinentItem::UpdateInfo() {
    // Lower case is used for the localization key alone; counting the routes below compares the
    // key as written.
    const std::string key = intake::ToLowerAscii(m_ContinentKey);
    if (m_NameText) m_NameText->SetText(Localization::GetText(ConstantData::ContinentKey + key));
    std::shared_ptr<EarthContinentItemMediator> markers = Markers();
    if (!markers || !m_RoutesText) return;
    std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance();
    // Without the catalogue the count would come back as 0, so the routes text is left as it was
    // instead of showing a false zero.
    if (!facade || !facade->RetrieveProxy<BicycleDataProxy>(BicycleDataProxy::NAME)) return;
    m_RoutesText->SetText(std::to_string(markers->GetAllBicycleDataByContinent(m_ContinentKey).size()) + " " +
                          Localization::GetText("bicycle_earth_continent_routes"));
}

void EarthContinentItem::Update() {
    if (!parent) return;
    // Read from outside the globe: a canvas is read along its forward, so that points to the centre.
    transform()->SetRotation(engine::Quaternion::LookRotation(parent->position() - transform()->position(), engine::Vector3::up));
}

void EarthContinentItem::OnEntry() {
    // The running tween is stopped first, or an unfinished OnExit would pull the same scale the
    // other way. With a resting scale of 1 and the default ratio 2.4, the marker grows to 2.4 over
    // half a second from whatever size it has now.
    m_Scale.Kill();
    m_Scale = tween::Scale(transform(), m_OrgScale * m_ScaleRatio, m_ScaleRate);
}

void EarthContinentItem::OnExit() {
    m_Scale.Kill();
    m_Scale = tween::Scale(transform(), m_OrgScale, m_ScaleRate);
}

void EarthContinentItem::OnSelected() {
    // Both fades are stopped before new ones start, so a quick change between selected and
    // unselected continues from the present alpha.
    m_Halo.Kill();
    m_OutLine.Kill();
    if (m_HaloIcon) m_Halo = tween::Fade(m_HaloIcon, 1.0f, m_AlphaDuration);
    if (m_OutLineIcon) m_OutLine = tween::Fade(m_OutLineIcon, 1.0f, m_AlphaDuration);
}

void EarthContinentItem::OnUnSelected() {
    m_Halo.Kill();
    m_OutLine.Kill();
    if (m_HaloIcon) m_Halo = tween::Fade(m_HaloIcon, 0.0f, m_AlphaDuration);
    if (m_OutLineIcon) m_OutLine = tween::Fade(m_OutLineIcon, 0.0f, m_AlphaDuration);
}

}  // namespace dirudu
