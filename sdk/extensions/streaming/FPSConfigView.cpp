/*
 * Wires two buttons and a hover region to callbacks, and changes the buttons' look only when an
 * answer comes back. Start connects everything; a press passes out through OnStreamBtnClicked or
 * OnRecordBtnClicked together with a response function, which leads back to the matching response
 * method. The two active flags live here and change nowhere else.
 */
#include "sdk/extensions/streaming/FPSConfigView.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "sdk/extensions/streaming/SettingRegionTrigger.h"

namespace dirudu {

namespace {

void Colour(const engine::Ref<engine::Button>& button, const engine::Color& color) {
    if (!button) return;
    if (engine::Ref<engine::Image> image = button->image()) image->SetColor(color);
}

void Show(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->sceneObject()->SetActive(shown);
}

}  // namespace

void FPSConfigView::Start() {
    // The lambdas hold this reference instead of a bare this, and test it before each use because
    // an answer may arrive much later.
    engine::Ref<FPSConfigView> self(this);
    if (m_StreamBtn)
        m_StreamBtn->onClick().AddListener([self] {
            if (self && self->OnStreamBtnClicked)
                self->OnStreamBtnClicked([self](bool result) {
                    if (self) self->OnStreamButtonResponse(result);
                });
        });
    if (m_RecordBtn)
        m_RecordBtn->onClick().AddListener([self] {
            if (self && self->OnRecordBtnClicked)
                self->OnRecordBtnClicked([self](bool result) {
                    if (self) self->OnRecordButtonResponse(result);
                });
        });
    if (m_TriggerRegion) {
        m_TriggerRegion->onPointerEnter = [self] {
            if (self) self->ShowPanel();
        };
        m_TriggerRegion->onPointerOut = [self] {
            if (self) self->HidePanel();
        };
    }
    HidePanel();
}

void FPSConfigView::ShowPanel() {
    if (m_PanelRoot) m_PanelRoot->sceneObject()->SetActive(true);
}

void FPSConfigView::HidePanel() {
    if (m_PanelRoot) m_PanelRoot->sceneObject()->SetActive(false);
}

void FPSConfigView::OnStreamButtonResponse(bool result) {
    if (!result) return;
    // True means the press took effect, not that streaming is on: the first true activates the
    // button, the second restores it.
    m_IsStreamButtonActive = !m_IsStreamButtonActive;
    Colour(m_StreamBtn, m_IsStreamButtonActive ? ActiveColor : NormalColor);
    // Hiding the other button keeps a second capture from being started through the panel.
    Show(m_RecordBtn, !m_IsStreamButtonActive);
    HidePanel();
}

void FPSConfigView::OnRecordButtonResponse(bool result) {
    if (!result) return;
    m_IsRecordButtonActive = !m_IsRecordButtonActive;
    Colour(m_RecordBtn, m_IsRecordButtonActive ? ActiveColor : NormalColor);
    Show(m_StreamBtn, !m_IsRecordButtonActive);
    HidePanel();
}

}  // namespace dirudu
