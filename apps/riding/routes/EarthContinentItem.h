#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "tween/Tween.h"

namespace dirudu {

// A continent's marker on the globe: its name and number of routes, a halo and outline while it
// is the current continent, larger while it is the nearest one. It faces away from the globe.
// Unless given, its key is its object's name and its halo, outline, name and routes texts are its
// first four children.
class EarthContinentItem : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> parent;
    std::string m_ContinentKey;
    engine::Ref<engine::Image> m_HaloIcon, m_OutLineIcon;
    engine::Ref<engine::Text> m_NameText, m_RoutesText;
    float m_ScaleRatio = 2.4f;
    float m_ScaleRate = 0.5f;
    float m_AlphaDuration = 0.3f;

    void Init();
    void UpdateInfo();
    void OnEntry();
    void OnExit();
    void OnSelected();
    void OnUnSelected();

protected:
    void Awake() override { Init(); }
    void Start() override;
    void Update() override;

private:
    engine::Vector3 m_OrgScale = engine::Vector3::one;
    tween::Tween m_Scale, m_Halo, m_OutLine;
};

}  // namespace dirudu
