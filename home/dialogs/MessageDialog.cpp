#include "home/dialogs/MessageDialog.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Text.h"

namespace dirudu {

int TimedMessageDialog::GetLineNumber(const std::string& text) {
    if (text.empty()) return 0;
    int lines = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        ++lines;
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) break;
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

void TimedMessageDialog::OnPanelBuilt(engine::Text& text) {
    if (leftAlignment) text.SetAlignment(engine::TextAnchor::MiddleLeft);
    if (landscape) text.transform()->parent()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, 90.0f));
}

}  // namespace dirudu
