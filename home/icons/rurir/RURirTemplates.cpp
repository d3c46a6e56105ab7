#include "home/icons/rurir/RURirTemplates.h"

#include "engine/core/SceneObject.h"
#include "engine/templates/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "home/icons/rurir/UICompAppDetail.h"
#include "home/icons/rurir/UICompRURir.h"
#include "home/icons/rurir/UICompRURirAppIcon.h"

namespace dirudu {

namespace {

// A view of the window's thousandth space: width and height in millimetres of the window.
template <class View>
engine::Ref<engine::SceneObject> MakeView(const char* name, float width, float height) {
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create(name);
    object->AddComponent<engine::RectTransform>()->SetSizeDelta({width, height});
    object->transform()->SetLocalScale(engine::Vector3::one * 0.001f);
    object->AddComponent<View>();
    return object;
}

engine::Ref<engine::RectTransform> Rect(const char* name, const engine::Ref<engine::Transform>& parent,
                                       engine::Vector2 position, engine::Vector2 size) {
    engine::Ref<engine::RectTransform> rect = engine::SceneObject::Create(name, parent)->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

engine::Ref<engine::Text> Label(const char* name, const engine::Ref<engine::Transform>& parent, engine::Vector2 position,
                                engine::Vector2 size, int fontSize) {
    engine::Ref<engine::Text> text = Rect(name, parent, position, size)->sceneObject()->AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetColor(engine::Color::white);
    text->SetAlignment(engine::TextAnchor::MiddleLeft);
    return text;
}

// A tag in the picture's top right corner, off until a feed switches it on.
engine::Ref<engine::SceneObject> Tag(const char* name, const engine::Ref<engine::Transform>& parent,
                                     engine::Vector2 position, const engine::Color& colour) {
    engine::Ref<engine::Image> image = Rect(name, parent, position, {48, 24})->sceneObject()->AddComponent<engine::Image>();
    image->SetColor(colour);
    image->SetRaycastTarget(false);
    image->sceneObject()->SetActive(false);
    return image->sceneObject();
}

// A catalogue icon: the moving root holds the picture button, the tags and the texts. The
// banner look is a wide picture with the name below it; the normal one a square picture with
// the name and description beside it. Sizes in thousandths of a metre.
engine::Ref<engine::SceneObject> MakeAppIcon(bool banner) {
    const char* name = banner ? RURirTemplates::UI_MR_LAB_APP_ICON_BANNER : RURirTemplates::UI_MR_LAB_APP_ICON;
    const engine::Vector2 size = banner ? engine::Vector2(560, 300) : engine::Vector2(360, 140);
    engine::Ref<engine::RectTransform> root = Rect(name, nullptr, {0, 0}, size);
    root->transform()->SetLocalScale(engine::Vector3::one * 0.001f);
    engine::Ref<UICompRURirAppIcon> icon = root->sceneObject()->AddComponent<UICompRURirAppIcon>();
    engine::Ref<engine::RectTransform> moving = Rect("IconRoot", root->transform(), {0, 0}, size);
    const engine::Vector2 picture = banner ? engine::Vector2(560, 240) : engine::Vector2(120, 120);
    const engine::Vector2 picturePosition = banner ? engine::Vector2(0, 30) : engine::Vector2(-110, 0);
    engine::Ref<engine::RectTransform> button = Rect("IconBtn", moving->transform(), picturePosition, picture);
    button->sceneObject()->AddComponent<engine::Image>()->SetColor(engine::Color(0.35f, 0.35f, 0.4f, 1.0f));
    icon->iconBtn = button->sceneObject()->AddComponent<engine::Button>();
    const engine::Vector2 corner(picturePosition.x + picture.x / 2 - 28, picturePosition.y + picture.y / 2 - 16);
    icon->installedTag = Tag("InstalledTag", moving->transform(), corner, engine::Color(0.2f, 0.7f, 0.3f, 1.0f));
    icon->updateTag = Tag("UpdateTag", moving->transform(), {corner.x, corner.y - 28}, engine::Color(0.95f, 0.6f, 0.1f, 1.0f));
    if (banner) {
        icon->txtName = Label("TxtName", moving->transform(), {0, -120}, {540, 40}, 26);
    } else {
        icon->txtName = Label("TxtName", moving->transform(), {70, 30}, {220, 40}, 26);
        icon->txtDesc = Label("TxtDesc", moving->transform(), {70, -20}, {220, 60}, 18);
    }
    icon->m_IconRoot = moving->transform();
    return root->sceneObject();
}

}  // namespace

void RURirTemplates::Register() {
    engine::Templates::Register(UI_MR_LAB_APP_ICON, [] { return MakeAppIcon(false); });
    engine::Templates::Register(UI_MR_LAB_APP_ICON_BANNER, [] { return MakeAppIcon(true); });
    engine::Templates::Register(UI_MR_LAB, [] { return MakeView<UICompRURir>(UI_MR_LAB, 1228.8f, 691.2f); });
    engine::Templates::Register(UI_MR_LAB_DETAIL_PANEL,
                                [] { return MakeView<UICompAppDetail>(UI_MR_LAB_DETAIL_PANEL, 600.0f, 540.0f); });
}

}  // namespace dirudu
