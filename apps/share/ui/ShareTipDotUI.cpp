#include "apps/share/ui/ShareTipDotUI.h"

#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace dirudu {

void ShareTipDotUI::Update() { Step(engine::Time::deltaTime()); }

void ShareTipDotUI::Step(float deltaTime) {
    if (image) image->SetColor(engine::Color(1.0f, 0.92f, 0.016f, m_Alpha));
    m_Alpha += deltaTime * m_Sign;
    if (m_Alpha > 1 || m_Alpha < 0) m_Sign = m_Alpha < 0 ? 1.0f : -1.0f;
}

}  // namespace dirudu
