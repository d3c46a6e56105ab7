/*
 * Sizes a timed message by its line breaks and applies its optional alignment and rotation.
 * SetMessage passes the text through GetLineNumber and CalcPreferredHeight before showing it.
 */
#include "home/dialogs/MessageDialog.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/ContentSizeFitter.h"

namespace dirudu {

int TimedMessageDialog::GetLineNumber(const std::string& text) {
    if (text.empty()) return 0;
    int lines = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        ++lines;
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) break;
        // A carriage return with a line feed counts as one break. For "a\r\nb\n" the start moves
        // from 0 to 3 to 5, the text's end, giving 2 lines.
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

float TimedMessageDialog::CalcPreferredHeight(int lines) {
    switch (lines) {
        case 1: return 168.0f;
        case 2: return 235.0f;
        case 3: return 256.0f;
        default: return 276.0f;
    }
}

void TimedMessageDialog::SetMessage(const std::string& message) {
    if (engine::Ref<engine::RectTransform> view = rect())
        view->SetSizeDelta(engine::Vector2(view->sizeDelta().x, CalcPreferredHeight(GetLineNumber(message))));
    if (m_Message) m_Message->SetText(message);
}

void TimedMessageDialog::SetLeftAlignment(bool left) {
    // False changes nothing, so it does not undo an earlier left alignment.
    if (!left || !m_Message) return;
    engine::Ref<engine::ContentSizeFitter> fitter = m_Message->GetComponent<engine::ContentSizeFitter>();
    if (!fitter) fitter = m_Message->sceneObject()->AddComponent<engine::ContentSizeFitter>();
    fitter->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    m_Message->SetAlignment(engine::TextAnchor::MiddleLeft);
}

// Sets the rotation outright, so repeated calls do not turn the dialog further.
void TimedMessageDialog::SetLandscape() { transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, 90.0f)); }

std::string TimedMessageDialog::MessageText() const { return m_Message ? m_Message->text() : std::string(); }

}  // namespace dirudu
