#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "foundation/textures/SharedTexture.h"
#include "home/icons/IconTextureSource.h"

namespace engine {
class Material;
class MeshRenderer;
class TextMesh;
class Texture;
class Transform;
}  // namespace engine

namespace dirudu {

class AppInfo;
class Texture2DPart;

// The icon of an application entry in the home menu: its picture on a flat renderer and its label.
// A scene object carrying it counts as an application icon.
class AppIcon : public engine::Behaviour {
public:
    struct Configs {
        static constexpr const char* DEFAULT_MR_SQUARE_ICON_PATH = "Icons/MR/icon_mr_square";
    };

    // Pictures by package name, attached by the application list when it makes the icon; the
    // icon itself does not call it.
    IconTextureSource textureSource;

    // Parts of the icon, set by its template.
    engine::Ref<engine::Transform> m_CommonIconRoot;
    engine::Ref<engine::MeshRenderer> m_CommonIconRenderer;
    engine::Ref<engine::TextMesh> m_AppLabel;

    // Binds the icon to the entry and shows it; a missing entry is logged and changes nothing.
    void Init(std::shared_ptr<AppInfo> info);
    const std::shared_ptr<AppInfo>& GetAppInfo() const { return m_AppInfo; }
    const engine::Ref<engine::TextMesh>& AppLabel() const { return m_AppLabel; }

    // Whether the pointer can use the icon: switches its box collider (nothing when it has none).
    void SetInteractable(bool interactable);

    // The picture the common renderer shows and the region of it in texture coordinates.
    engine::Ref<engine::Texture> CommonIconTexture() const;
    engine::Rect CommonIconRect() const;

    void OnDestroy() override;

private:
    void Load();
    void UpdateLabel();
    void UpdateAPPIconTexture();
    void SetLocalIconTexture();
    void LoadCommonIconTexture();
    // Shows the region of the texture; keep holds the picture while it is shown.
    void ShowTexture(const engine::Ref<engine::Texture>& texture, const engine::Rect& rect, SharedTexture keep);
    engine::Ref<engine::Material> CommonMaterial();

    std::shared_ptr<AppInfo> m_AppInfo;
    SharedTexture m_ShownTexture;
    engine::Ref<engine::Material> m_CommonMaterial;
    // Raised by every Init, so that a picture of an earlier entry arriving late is dropped.
    int m_LoadSerial = 0;
};

}  // namespace dirudu
