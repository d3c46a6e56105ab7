#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "foundation/textures/SharedTexture.h"
#include "framework/applist/APPType.h"
#include "framework/events/EventCenter.h"

namespace dirudu {

class AppInfo;

// The look an application entry's icon has wherever it stands, on the icon pages or on the
// wall's frames: its picture flat, in two layers or as a small animated model, the dimmed colour
// of an entry that cannot be used, the not-supported tip and the hover preview. The icon
// components derive from it beside their engine base and give it the flat picture's material;
// answers of a load that an icon fed another entry since are dropped. Main thread.
class AppIconLook {
public:
    // Parts of the icon, set by its template.
    engine::Ref<engine::Transform> m_CommonIconRoot;
    engine::Ref<engine::Transform> m_FrontIconRoot;
    engine::Ref<engine::Transform> m_FrontModelRoot;
    engine::Ref<engine::MeshRenderer> m_CommonIconRenderer;
    engine::Ref<engine::MeshRenderer> m_FrontIconRenderer;
    engine::Ref<engine::MeshRenderer> m_BackgroundIconRenderer;
    engine::Ref<engine::TextMesh> m_AppLabel;
    engine::Ref<engine::SceneObject> m_NotSupportTip;
    engine::Ref<engine::SceneObject> m_AppMarkGo;
    engine::Ref<engine::Sprite> m_AppMark2DSprite;
    engine::Ref<engine::Material> m_NormalMat;
    engine::Ref<engine::Material> m_DarkMat;
    // The preview shown on hover, loaded on the first hover unless the template brings one.
    engine::Ref<engine::SceneObject> m_PreviewEffect;
    engine::Ref<engine::Transform> m_PreviewAnchor;
    bool m_NeedShowPreview = false;

    bool IsDark() const { return m_IsDark; }
    // How often the dimmed look was applied (a repeated request changes nothing).
    int DarkChanges() const { return m_DarkChanges; }
    const engine::Ref<engine::Animator>& FrontModelAnimator() const { return m_FrontModelAnim; }
    void SetPreviewAnchor(const engine::Ref<engine::Transform>& anchor) { m_PreviewAnchor = anchor; }

    void LoadCommonIconTexture();
    void LoadMultiLayerIconTexture();
    bool TryUseLocalMultiLayerIconTexture();
    void ApplyMultiLayerIconTextures(const engine::Ref<engine::Texture>& front, const engine::Ref<engine::Texture>& back);
    void LoadIconFrontModel();
    void UpdateIconColor();
    void SetIconColorToDark(bool isDark);
    void UpdateMRIconPreview(bool show);
    void InitIconPreview();
    void TryCreateVideoPreviewEffect();
    // Whether entries of the type show a picture of their own (bundles show their members').
    static bool HasOwnPicture(APPType type);
    // A new instance of the template at the path; none for an empty path or a missing template.
    static engine::Ref<engine::SceneObject> LoadObjectByPath(const std::string& path);
    // TextureUtility's URL-or-cache load as a routine on the callback marshalling's component.
    static void LoadIconTextureFromUrl(const std::string& url, std::function<void(const SharedTexture&)> onComplete);

protected:
    // logTag names the icon in the log; modelUnderIconWithoutRoot hangs a front model under the
    // icon itself when its template has no model root.
    AppIconLook(const char* logTag, bool modelUnderIconWithoutRoot);
    virtual ~AppIconLook();
    AppIconLook(const AppIconLook&) = delete;
    AppIconLook& operator=(const AppIconLook&) = delete;

    // The flat picture's material of this icon alone, made on first use; none without a renderer.
    virtual engine::Ref<engine::Material> CommonMaterial() = 0;
    // Shows a flat picture loaded for the current entry.
    virtual void ShowLoadedCommonTexture(const SharedTexture& texture) = 0;

    // The flat picture shown, the two layers and the model hidden.
    void ShowCommonIconRoot();
    // The web entry's picture, through ShowLoadedCommonTexture.
    void LoadWebViewIconTexture();
    // The package name when it may become a path; otherwise "" and the refusal logged once.
    std::string PathPackageName();
    bool IsUnrunnableMRStandalone() const;
    // The preview and the not-supported tip of the hover.
    void ShowHoverPreviewAndTip(bool hovered);
    void SetModelHovering(bool hovering);
    // Follows the changes of use permissions, which may dim or light the icon.
    void ListenForPermissionChanges();
    void StopListeningForPermissionChanges();
    // Lets go of what the look made and holds: preview, model, material and pictures.
    void ReleaseLook();

    std::shared_ptr<AppInfo> m_AppInfo;
    engine::Ref<engine::Animator> m_FrontModelAnim;
    engine::Ref<engine::SceneObject> m_FrontModel;
    bool m_IsDark = false;
    int m_DarkChanges = 0;
    engine::Ref<engine::Texture> m_FrontIconTexture;
    engine::Ref<engine::Texture> m_BackIconTexture;
    // The pictures shown, kept alive while shown.
    SharedTexture m_CommonIconHold;
    SharedTexture m_FrontIconHold;
    SharedTexture m_BackIconHold;
    engine::Ref<engine::Material> m_CommonMaterial;
    // Raised by every load, so that a picture of an earlier entry arriving late is dropped.
    int m_LoadSerial = 0;

private:
    // The icon component this look belongs to, which tells whether a late answer still has one.
    engine::Ref<engine::Object> Owner();
    // Runs take with this look while the icon lives and the entry is still the one of serial.
    std::function<void(const SharedTexture&)> ForCurrentEntry(std::function<void(AppIconLook&, const SharedTexture&)> take);
    void OnRefreshPremissionState(const std::any& sender, const EventCenter::Args& args);

    const char* m_LogTag;
    bool m_ModelUnderIconWithoutRoot;
    bool m_RefusedNameSaid = false;
    bool m_Listening = false;
};

}  // namespace dirudu
