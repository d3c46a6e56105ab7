#pragma once

#include <any>
#include <memory>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "foundation/textures/SharedTexture.h"
#include "framework/events/EventCenter.h"
#include "home/icons/AppIconLook.h"
#include "home/icons/IconTextureSource.h"
#include "sdk/input/ARInteractiveItem.h"
#include "tween/Tween.h"

namespace dirudu {

class AppInfo;
class IconMotionAnchor;

// The pointable 3D icon of an application entry on the home pages, in groups and bundles: its
// picture flat, in two layers or as a small animated model, its label, kind mark, the
// not-supported tip and a hover preview, darkened while the entry cannot be used. A click opens
// the entry through the home frame, a long press asks for edit mode, and in edit mode a press
// picks the icon up; in edit mode it shakes. It owns its motion anchor, preview and model.
// Pictures that arrive late for an earlier entry are dropped. Main thread.
class AppIcon : public ARInteractiveItem, public AppIconLook {
public:
    static constexpr const char* EVENT_PICKUP_ICON = "EVENT_PICKUP_ICON";
    static constexpr const char* EVENT_DROP_ICON = "EVENT_DROP_ICON";
    static constexpr const char* EVENT_LONG_PRESS_ICON = "EVENT_LONG_PRESS_ICON";
    static constexpr const char* EVENT_DELETE_APP_ICON = "EVENT_DELETE_APP_ICON";
    static constexpr const char* EVENT_PICKUP_RAW_ICON = "EVENT_PICKUP_RAW_ICON";
    static constexpr const char* EVENT_DROP_TO_RAW_ICON = "EVENT_DROP_TO_RAW_ICON";
    static constexpr const char* EVENT_ADD_RAW_ICON = "EVENT_ADD_RAW_ICON";
    static constexpr const char* EVENT_DELETE_RAW_ICON = "EVENT_DELETE_RAW_ICON";
    // Touch-pad distance above which a press is no click.
    static constexpr float JUDGE_TOUCH_MOVED_DISTANCE = 0.03f;
    static constexpr float LONG_PRESS_INTERVAL = 0.8f;
    static constexpr float SHAKE_ANGLE = 3.0f;
    static constexpr float SHAKE_STEP_SECONDS = 0.08f;
    // A web entry's label grows while hovered.
    static constexpr float WEB_LABEL_HEIGHT = 5.0f;
    static constexpr float WEB_LABEL_HOVER_HEIGHT = 6.0f;
    static constexpr const char* HOVER_SOUND = "APP_hover_sound.wav";
    static constexpr const char* CLICK_SOUND = "APP_iconclick.wav";
    static constexpr const char* NOT_SUPPORT_TIP_KEY = "dialog_device_not_support_this_mr_app";

    struct Configs {
        static constexpr const char* FRONT_ICON_TEXTURE_PATH = "IconMultiLayerTextures/front_icon_texture";
        static constexpr const char* BACK_ICON_TEXTURE_PATH = "IconMultiLayerTextures/back_icon_texture";
        static constexpr const char* ICON_FRONT_MODEL_PATH = "Icons/FrontModels/icon_front_model";
        static constexpr const char* DEFAULT_MR_SQUARE_ICON_PATH = "Icons/MR/icon_mr_square";
        static constexpr const char* MR_ICON_PREVIEW_PATH = "Icons/Preview/";
        static constexpr const char* ICON_VIDEO_PREVIEW_PREFAB_NAME = "app_icon_video_preview";
    };

    // Pictures by package name, attached by the application list when it makes the icon; the
    // icon itself does not call it.
    IconTextureSource textureSource;

    // Parts of the icon besides its look's, set by its template.
    engine::Ref<engine::Sprite> m_AppMarkMRSprite;
    engine::Ref<engine::Sprite> m_AppMarkWebSprite;

    // The anchor the icon hangs under while arranged; made by GetOrCreateMotionAnchor.
    engine::Ref<IconMotionAnchor> motionAnchor;

    AppIcon();

    // Binds the icon to the entry and shows it; a missing entry is logged and changes nothing.
    void Init(std::shared_ptr<AppInfo> info);
    const std::shared_ptr<AppInfo>& GetAppInfo() const { return m_AppInfo; }
    const engine::Ref<engine::TextMesh>& AppLabel() const { return m_AppLabel; }
    bool IsPickedUp() const { return m_IsPickedUp; }
    void SetIsPickedUp(bool value) { m_IsPickedUp = value; }
    const tween::Tween& ShakeTween() const { return m_ShakeTween; }

    engine::Ref<IconMotionAnchor> GetOrCreateMotionAnchor();
    // Whether the pointer can use the icon: switches its box collider (nothing when it has none).
    void SetInteractable(bool interactable);

    // The picture the flat renderer shows and the region of it in texture coordinates.
    engine::Ref<engine::Texture> CommonIconTexture() const;
    engine::Rect CommonIconRect() const;

    // Look.
    void UpdateLabel();
    void UpdateMRMark();
    void UpdateAPPIconTexture();
    void SetLocalIconTexture();
    void SetHoverMarkEnabled(bool isEnabled);

    // Edit mode and dragging.
    void OnEnterEditorMode();
    void OnExitEditorMode();
    void SetIconShakingEnabled(bool enabled);
    void OnPickedUp();
    void OnDrop();
    void PlayHoverSound();
    void PlayClickSound();

    // Pointer operations, in the base's order.
    bool Hover() override;
    bool Out() override;
    bool Click() override;
    bool Up() override;
    bool Down() override;
    void LongPress() override;

    void OnEnable() override;
    void OnDestroy() override;

private:
    void Load();
    void CheckShakeTween();
    // Shows the region of the texture on the flat renderer; keep holds the picture while shown.
    void ShowCommonTexture(const engine::Ref<engine::Texture>& texture, const engine::Rect& rect, SharedTexture keep);
    engine::Ref<engine::Material> CommonMaterial() override;
    void ShowLoadedCommonTexture(const SharedTexture& texture) override;
    void PickUpByMediator();

    engine::Ref<engine::SceneObject> m_PresetPreview;
    bool m_PresetTaken = false;
    tween::Tween m_ShakeTween;
    engine::Vector2 m_PressDownTouch;
    bool m_IsPickedUp = false;
};

}  // namespace dirudu
