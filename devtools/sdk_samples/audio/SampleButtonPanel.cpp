/*
 * Registers one immediate-mode handler while the panel is enabled and removes it on disable. The
 * handler reads both lists anew on each call, so entries added after OnEnable appear as well.
 */
#include "devtools/sdk_samples/audio/SampleButtonPanel.h"

#include "engine/imgui/GUI.h"
#include "engine/math/Rect.h"
#include "engine/ui/controls/InputField.h"

namespace dirudu {

void SampleButtonPanel::OnEnable() {
    engine::GUI::AddHandler(engine::Ref<engine::Behaviour>(this), [this] {
        using engine::GUI;
        float top = 10;
        for (const auto& [label, field] : fields) {
            // A null field leaves no gap, because top advances only past drawn lines.
            if (!field) continue;
            GUI::BeginArea(engine::Rect(10, top, 160, GUI::kLineHeight));
            GUI::Label(label);
            GUI::EndArea();
            GUI::SetNextControlName(label);
            const std::string text = GUI::TextField(engine::Rect(170, top, 120, GUI::kLineHeight), field->text());
            // Only a changed text is written back, so an idle field isn't set on each pass.
            if (text != field->text()) field->SetText(text);
            top += GUI::kLineHeight + GUI::kSpacing;
        }
        const float height = static_cast<float>(buttons.size()) * (GUI::kLineHeight + GUI::kSpacing);
        GUI::BeginArea(engine::Rect(10, top, 280, height));
        for (const auto& [label, action] : buttons)
            if (GUI::Button(label) && action) action();
        GUI::EndArea();
    });
}

void SampleButtonPanel::OnDisable() { engine::GUI::RemoveHandlers(this); }

}  // namespace dirudu
