#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// A list item that recedes once it leaves the band between two bounds: above the top bound's
// height or below the bottom bound's its anchored depth is m_Attenuation times how far it is
// out. Within the band its depth is its own (the hover's lift stays); one that comes back from
// outside gets back the depth it had before it receded, so the laser meets it where it was.
class ViewportItemMoveZY : public engine::Behaviour {
public:
    float m_Attenuation = 500.0f;
    engine::Ref<engine::RectTransform> m_TopPointForZ, m_BottomPointForZ;

protected:
    void Update() override;

private:
    bool m_Receded = false;
    float m_DepthInBand = 0.0f;
};

}  // namespace dirudu
