/*
 * Puts images and texts on new rects for the browser's templates. Each helper makes the rect, adds
 * one component to its scene object and hands that component back, so a caller can go on styling
 * it.
 */
#include "apps/browser/BrowserTemplateParts.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/NewRect.h"
#include "engine/ui/RectTransform.h"
#include "ui/pictures/Picture.h"

namespace dirudu::browser_templates {

engine::Ref<engine::Image> ImageAt(const std::string& name, const engine::Ref<engine::Transform>& parent,
                                   const engine::Vector2& position, const engine::Vector2& size, const std::string& picture) {
    engine::Ref<engine::Image> image = engine::NewRect(name, parent, position, size)->sceneObject()->AddComponent<engine::Image>();
    // An empty name leaves the image without a picture, so the same call also serves plain areas.
    if (!picture.empty()) Picture::Show(image, picture);
    return image;
}

engine::Ref<engine::Text> TextAt(const std::string& name, const engine::Ref<engine::Transform>& parent,
                                 const engine::Vector2& position, const engine::Vector2& size, int fontSize,
                                 engine::TextAnchor alignment) {
    engine::Ref<engine::Text> text = engine::NewRect(name, parent, position, size)->sceneObject()->AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetAlignment(alignment);
    // With the raycast target off, a label over a button does not take the laser's hit from it.
    text->SetRaycastTarget(false);
    return text;
}

}  // namespace dirudu::browser_templates
