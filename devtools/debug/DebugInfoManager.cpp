/*
 * Draws a frame-rate text on a screen overlay that it builds itself. ShowDebugInfo makes the
 * canvas and sets isShowing; until then Update returns at once.
 */
#include "devtools/debug/DebugInfoManager.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextGenerationSettings.h"

namespace dirudu {

void DebugInfoManager::ShowDebugInfo() {
    // Built on the first call; a later call finds the canvas and makes no second one.
    if (!canvas) {
        engine::Ref<engine::SceneObject> root = engine::SceneObject::Create("DebugInfo");
        root->AddComponent<engine::RectTransform>();
        canvas = root->AddComponent<engine::Canvas>();
        canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
        engine::Ref<engine::SceneObject> label = engine::SceneObject::Create("Text", root->transform());
        engine::Ref<engine::RectTransform> rect = label->AddComponent<engine::RectTransform>();
        // Anchors and pivot share the top left corner, so position 0, 0 holds the text there at
        // any screen size.
        rect->SetAnchorMin({0, 1});
        rect->SetAnchorMax({0, 1});
        rect->SetPivot({0, 1});
        rect->SetAnchoredPosition({0, 0});
        text = label->AddComponent<engine::Text>();
        text->SetFont(engine::Font::Load("Arial"));
        text->SetFontSize(30);
        text->SetAlignment(engine::TextAnchor::UpperLeft);
        text->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
        text->SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
    }
    isShowing = true;
}

void DebugInfoManager::Update() {
    if (!isShowing) return;
    // The countdown starts at 0, so the first Update after showing writes the text without a
    // second's wait.
    update_interval -= engine::Time::deltaTime();
    if (update_interval > 0.0f) return;
    update_interval = UPDATE_INTERVAL;
    const float frame = engine::Time::smoothDeltaTime();
    // Truncated, not rounded: 0.017 s gives 58.8 and shows 58. A frame time of 0 shows 0 instead
    // of dividing by it.
    const int fps = frame > 0.0f ? static_cast<int>(1.0f / frame) : 0;
    if (text) text->SetText("FPS:" + std::to_string(fps) + "\n");
}

}  // namespace dirudu
