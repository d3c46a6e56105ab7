/*
 * Builds the corner marks, watermark sprites and photo panel of the capture views, and presents a
 * finished picture to the wearer. BuildCorners and SetUpCorners work as a pair, joined by the
 * object name "Corners": the first creates the marks, the second finds, scales and hides them.
 * DropPicture clones the panel's picture, places it before the head and then hands it to the save
 * dialog.
 */
#include "apps/photos/tools/CaptureViewParts.h"

#include <memory>
#include <vector>

#include "apps/photos/tools/PhotoItem.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "home/dialogs/PictureSaveDialog.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVDeviceSubsystem.h"

namespace dirudu {

// Visits the object before its children and goes through the whole subtree, so children added
// later need another call.
void CaptureViewParts::SetLayerRecursively(const engine::Ref<engine::SceneObject>& object, int layer) {
    object->SetLayer(layer);
    const engine::Ref<engine::Transform> transform = object->transform();
    for (int i = 0; i < transform->childCount(); ++i) SetLayerRecursively(transform->GetChild(i)->sceneObject(), layer);
}

engine::Ref<engine::Sprite> CaptureViewParts::LogoSprite(const engine::Color& colour) {
    auto texture = engine::Object::New<engine::Texture2D>(64, 16);
    // One colour for each of the 64 * 16 = 1024 pixels; the count has to follow the texture's
    // size.
    texture->SetPixels(std::vector<engine::Color>(64 * 16, colour));
    texture->Apply();
    return engine::Sprite::Create(texture, engine::Rect(0, 0, 64, 16));
}

// The marks sit at ±700 and ±400 around the centre, framing an area 1400 wide and 800 high. With a
// null tint they are bare rects that only mark positions.
void CaptureViewParts::BuildCorners(const engine::Ref<engine::Transform>& root, const engine::Color* tint) {
    engine::Ref<engine::SceneObject> corners = engine::SceneObject::Create("Corners", root);
    corners->transform()->SetLocalPosition(engine::Vector3(0, 0, 1500));
    const struct {
        const char* name;
        float x, y;
    } marks[] = {{"TopLeft", -700, 400}, {"TopRight", 700, 400}, {"BottomLeft", -700, -400}, {"BottomRight", 700, -400}};
    for (const auto& mark : marks) {
        engine::Ref<engine::SceneObject> corner = engine::SceneObject::Create(mark.name, corners->transform());
        corner->AddComponent<engine::RectTransform>()->SetSizeDelta({40, 40});
        if (tint) corner->AddComponent<engine::Image>()->SetColor(*tint);
        corner->transform()->SetLocalPosition(engine::Vector3(mark.x, mark.y, 0));
    }
}

engine::Ref<PhotoItem> CaptureViewParts::BuildPhotoRenderer(const engine::Ref<engine::Transform>& root) {
    engine::Ref<PhotoItem> photo = PhotoItem::Build(root);
    photo->transform()->SetLocalPosition(engine::Vector3(0, 0, 1500));
    photo->transform()->SetLocalScale(engine::Vector3(5, 5, 5));
    return photo;
}

// Without a device subsystem the answer is false, so callers use their ordinary sizes.
bool CaptureViewParts::IsPlover() {
    std::shared_ptr<ZVDeviceSubsystem> device = ZVDevice::Subsystem();
    return device && device->GetDeviceType() == ZVDeviceType::ZelvoPlover;
}

engine::Ref<engine::SceneObject> CaptureViewParts::SetUpCorners(const engine::Ref<engine::Transform>& view) {
    engine::Ref<engine::Transform> found = view->Find("Corners");
    if (!found) return {};
    engine::Ref<engine::SceneObject> corners = found->sceneObject();
    corners->transform()->SetLocalScale(IsPlover() ? engine::Vector3(0.9f, 0.9f, 0.9f) : engine::Vector3::one);
    // Hidden here, so the caller has to activate the returned object to show the frame.
    corners->SetActive(false);
    return corners;
}

engine::Ref<engine::SceneObject> CaptureViewParts::DropPicture(const engine::Ref<PhotoItem>& picture,
                                                               const engine::Vector3& scale, int layer, float distance,
                                                               const char* titleKey, const char* messageKey,
                                                               float alertSeconds) {
    if (!picture) return {};
    // Built under the picture's own parent, so the given scale is relative to the same parent as
    // the original's.
    engine::Ref<PhotoItem> copy = PhotoItem::Build(picture->transform()->parent());
    copy->transform()->SetLocalScale(scale);
    // Passes on the texture reference rather than new pixels. PhotoItem::ClearTexture on the
    // original destroys the texture it shows, so that matters while the copy is on display.
    copy->SetTexture(picture->m_RawImage ? picture->m_RawImage->texture() : engine::Ref<engine::Texture>());
    copy->sceneObject()->SetActive(true);
    SetLayerRecursively(copy->sceneObject(), layer);
    // Without a main camera the copy stays at the place where it was built, and the dialog still
    // opens.
    if (engine::Ref<engine::Camera> head = engine::Camera::main()) {
        const engine::Ref<engine::Transform> pose = head->transform();
        // A head at (0, 1.6, 0) looking along (0, 0, 1) with a distance of 2 puts the copy at (0,
        // 1.6, 2). It takes the head's rotation once and does not follow later movement through
        // this code.
        copy->transform()->SetPosition(pose->position() + pose->forward() * distance);
        copy->transform()->SetRotation(pose->rotation());
    }
    // Comes last, so the preview already has its texture, layer and pose when the dialog receives
    // it.
    PictureSaveDialog::Builder()
        .SetLanguageKey(true)
        .SetTitle(titleKey)
        .SetMessage(messageKey)
        .SetAliveTimeout(alertSeconds)
        .SetPriority(DialogPriority::PRIORITY_7)
        .SetPreview(copy->sceneObject())
        .Create();
    return copy->sceneObject();
}

}  // namespace dirudu
