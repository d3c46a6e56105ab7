#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "foundation/textures/SharedTexture.h"
#include "framework/events/EventCenter.h"
#include "home/frame/views/FrameViewBase.h"
#include "home/icons/AppIconLook.h"
#include "tween/Tween.h"

namespace dirudu {

class AppInfo;

// The wall's frame of one application entry (phone or MR application, widget, web bookmark or
// bundle): its icon flat, in two layers or as a small animated model, its label and type mark, a
// hover preview, a close button for bookmarks in edit mode, darkened while the entry cannot be
// used; a click asks the frame mediator to open the entry. Pictures that arrive late from the
// network are dropped once the view was fed another entry. Main thread.
class FrameViewAppIcon : public FrameViewBase, public AppIconLook {
public:
    static constexpr const char* FRONT_ICON_TEXTURE_PATH = "IconMultiLayerTextures/front_icon_texture";
    static constexpr const char* BACK_ICON_TEXTURE_PATH = "IconMultiLayerTextures/back_icon_texture";
    static constexpr const char* ICON_FRONT_MODEL_PATH = "Icons/FrontModels/icon_front_model";
    static constexpr const char* MR_ICON_PREVIEW_PATH = "Icons/Preview/";
    static constexpr const char* ICON_VIDEO_PREVIEW_PREFAB_NAME = "app_icon_video_preview";
    static constexpr const char* BOOKMARK_BACKGROUND_PATH = "Sprites/Bookmarks_Bg";
    static constexpr const char* NOT_SUPPORT_TIP_KEY = "dialog_device_not_support_this_mr_app";
    static constexpr float LONG_PRESS_INTERVAL = 0.8f;
    static constexpr float WEB_ICON_SCALE = 14.4f;
    static constexpr int LABEL_FONT_SIZE = 12;
    static constexpr float CLOSE_BUTTON_SECONDS = 0.2f;

    // Template settings besides the look's.
    engine::Ref<ARInteractiveItem> m_CloseBtn;

    FrameViewAppIcon();

    engine::Ref<engine::TextMesh> AppLabel() const { return m_AppLabel; }
    const std::shared_ptr<AppInfo>& appInfo() const { return m_AppInfo; }
    engine::Ref<engine::SceneObject> PreviewEffect() const { return m_PreviewEffect; }

    void OnFeedData() override;
    void Load();

    bool Hover() override;
    bool Out() override;
    bool Click() override;
    bool Up() override;
    void OnEnterEditorMode() override;
    void OnExitEditorMode() override;

    void Start() override;
    void OnDestroy() override;

    void UpdateLabel();
    void UpdateMRMark();
    void UpdateAPPIconTexture();
    void SetLocalIconTexture();
    void LoadWebViewBackground();
    void SetHoverMarkEnabled(bool enabled);
    void ShowCloseButton(bool show);
    void OnClickClose();

private:
    // The flat icon's own material, with the shared atlas material taken off the renderer first.
    engine::Ref<engine::Material> CommonMaterial() override;
    void ShowLoadedCommonTexture(const SharedTexture& texture) override;
    // The unlit see-through material shared by every view showing a part of that atlas.
    static engine::Ref<engine::Material> DefaultSharedMaterial(const engine::Ref<engine::Texture>& atlas);
    // The flat icon's mesh of its own, its texture coordinates back to the whole picture.
    engine::Ref<engine::MeshFilter> ResetCommonIconMesh();
    bool IsWebBookmark() const;
    void SetMainTexture(const engine::Ref<engine::MeshRenderer>& renderer, const engine::Ref<engine::Texture>& texture);

    tween::Tween m_CloseButtonTween;
    engine::Ref<engine::Mesh> m_CommonIconMesh;
    std::vector<engine::Vector2> m_CommonIconUV;
    bool m_OnSharedMaterial = false;
};

}  // namespace dirudu
