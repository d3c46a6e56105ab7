/*
 * Shows one application entry on a wall frame and answers the pointer on it. A fed record runs
 * from OnFeedData through Load to the label, the mark and, for entries with a picture of their
 * own, the icon. Web entries take one loading path, while the rest start from a local texture,
 * which may be part of a shared atlas. The flat icon switches between that atlas's shared material
 * and a material and mesh of this view, with m_OnSharedMaterial telling which is on the renderer.
 * Hover, Out, Up and Click act only after the base has accepted the event.
 */
#include "home/frame/views/FrameViewAppIcon.h"

#include <map>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Templates.h"
#include "foundation/textures/Texture2DPart.h"
#include "framework/analytics/Bundle.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/applist/AppInfo.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/events/CallbackUtil.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/settings/Constant.h"
#include "framework/utilities/TextureUtility.h"
#include "home/frame/FrameMediator.h"
#include "home/frame/model/FrameType.h"
#include "home/frame/views/FrameViewSystem.h"
#include "home/icons/AppIconLabelLocalizationTarget.h"
#include "home/icons/AppIconUtility.h"
#include "home/icons/AppIconVideoPreview.h"
#include "mvc/Facade.h"
#include "tween/Ease.h"
#include "tween/TransformTweens.h"
#include "ui/localization/Localization.h"

namespace dirudu {

FrameViewAppIcon::FrameViewAppIcon() : AppIconLook("FrameViewAppIcon", false) {}

// False before an entry is fed, so the close button code can ask at any time.
bool FrameViewAppIcon::IsWebBookmark() const { return m_AppInfo && AppInfoProxy::IsWebBookmarkAppInfo(*m_AppInfo); }

// Called by FeedData after the frame has been placed. A record without an application entry is
// logged and leaves the previous entry and its picture in place.
void FrameViewAppIcon::OnFeedData() {
    std::shared_ptr<AppInfo> info = m_FrameInfo ? m_FrameInfo->appInfo : nullptr;
    if (!info) {
        engine::Debug::LogError("App info is null!");
        return;
    }
    m_AppInfo = std::move(info);
    Load();
}

void FrameViewAppIcon::Load() {
    // Goes up before this feed asks for any picture, so requests started below carry a different
    // number from those of an earlier feed.
    ++m_LoadSerial;
    UpdateLabel();
    UpdateMRMark();
    LongPressInterval = LONG_PRESS_INTERVAL;
    // Bundles keep the template's picture.
    if (HasOwnPicture(m_AppInfo->appType())) UpdateAPPIconTexture();
}

void FrameViewAppIcon::Start() {
    // The base comes first because it fetches the box collider that SetInteractable switches.
    FrameViewBase::Start();
    ListenForPermissionChanges();
    if (m_CloseBtn) {
        // The handlers hold this reference and test it on each call, so one that runs after the
        // view is gone does nothing.
        engine::Ref<FrameViewAppIcon> self(this);
        m_CloseBtn->OnClick.Subscribe([self] {
            if (self) self->OnClickClose();
        });
        auto scaleTo = [self](const engine::Vector3& scale) {
            if (!self || !self->m_CloseBtn) return;
            // The earlier tween is ended first; otherwise a quick enter and leave would have two
            // tweens driving the same scale.
            if (self->m_CloseButtonTween) self->m_CloseButtonTween.Kill(false);
            self->m_CloseButtonTween = tween::Scale(self->m_CloseBtn->transform(), scale, CLOSE_BUTTON_SECONDS);
        };
        // Grows the button by a fifth in width and height over 0.2 seconds; depth stays at 1.
        m_CloseBtn->OnHover.Subscribe([scaleTo] { scaleTo(engine::Vector3(1.2f, 1.2f, 1.0f)); });
        m_CloseBtn->OnOut.Subscribe([scaleTo] { scaleTo(engine::Vector3::one); });
    }
}

void FrameViewAppIcon::OnDestroy() {
    StopListeningForPermissionChanges();
    // The tween drives the close button's transform, so it has to stop before that object goes.
    if (m_CloseButtonTween) m_CloseButtonTween.Kill(false);
    // The flat icon's own mesh is this view's too.
    if (m_CommonIconMesh) engine::Object::Destroy(m_CommonIconMesh);
    ReleaseLook();
}

// Label and mark.

void FrameViewAppIcon::UpdateLabel() {
    if (!m_AppLabel) return;
    // A localization target on the label writes the text itself from the entry. Without one the
    // entry's plain label is set directly.
    if (engine::Ref<AppIconLabelLocalizationTarget> target = m_AppLabel->GetComponent<AppIconLabelLocalizationTarget>()) {
        target->appInfo = m_AppInfo;
        target->UpdateLabelText();
    } else {
        m_AppLabel->SetText(m_AppInfo->label);
    }
    m_AppLabel->SetFontSize(LABEL_FONT_SIZE);
    m_AppLabel->SetEnableWordWrapping(false);
    // Ellipsis is the resting state. SetHoverMarkEnabled lifts it during a hover, and a new feed
    // puts it back.
    m_AppLabel->SetOverflowMode(engine::TextOverflowMode::Ellipsis);
}

void FrameViewAppIcon::UpdateMRMark() {
    if (!m_AppInfo || !m_AppMarkGo) return;
    // Only a Native entry shows the mark, and only when the template supplies the sprite. The
    // other cases switch it off, so a view fed again does not keep the mark of its former entry.
    const bool phoneApplication = m_AppInfo->appType() == APPType::Native && m_AppMark2DSprite;
    if (phoneApplication)
        if (engine::Ref<engine::SpriteRenderer> mark = m_AppMarkGo->GetComponent<engine::SpriteRenderer>())
            mark->SetSprite(m_AppMark2DSprite);
    m_AppMarkGo->SetActive(phoneApplication);
}

// Icon picture.

engine::Ref<engine::Material> FrameViewAppIcon::DefaultSharedMaterial(const engine::Ref<engine::Texture>& atlas) {
    // One for every application frame on the same atlas (the atlases of a group are several
    // pages, and one material over all of them would show every icon on the last page asked for).
    // Remade once the host that owned them is gone.
    static std::map<int, engine::Ref<engine::Material>> s_Materials;
    // Runs before the lookup, so the map cannot hand out a material whose texture has been
    // destroyed.
    std::erase_if(s_Materials, [](const auto& entry) { return !entry.second || !entry.second->mainTexture(); });
    if (!atlas) return nullptr;
    // For a new atlas this inserts an empty reference, and the assignment below fills the map
    // entry through it.
    engine::Ref<engine::Material>& material = s_Materials[atlas->GetInstanceID()];
    if (!material) {
        material = engine::Object::New<engine::Material>(engine::Shader::Find("Unlit/Transparent"));
        material->SetName("AppIconSharedAtlas");
        material->SetMainTexture(atlas);
        // The material covers the whole atlas. Each view picks its part with its mesh coordinates,
        // because an offset set here would shift the icons of every view on this atlas.
        material->SetMainTextureOffset(engine::Vector2(0.0f, 0.0f));
        material->SetMainTextureScale(engine::Vector2(1.0f, 1.0f));
    }
    return material;
}

engine::Ref<engine::Material> FrameViewAppIcon::CommonMaterial() {
    if (!m_CommonIconRenderer) return nullptr;
    if (!m_CommonMaterial) {
        // The renderer may be on the shared atlas material at this point; copying it keeps later
        // writes away from the other views.
        engine::Ref<engine::Material> source = m_CommonIconRenderer->sharedMaterial();
        m_CommonMaterial = source ? engine::Object::New<engine::Material>(source)
                                  : engine::Object::New<engine::Material>(engine::Shader::Find("Unlit/Transparent"));
        m_CommonMaterial->SetName("AppIconCommon");
    }
    // The atlas texture must be read while the renderer still has the shared material, so this
    // block stands before the swap below. A caller such as SetMainTexture then replaces the
    // texture on the view's own material.
    if (m_OnSharedMaterial) {
        // Written for this view alone: the atlas part goes on with the mesh's coordinates.
        m_OnSharedMaterial = false;
        if (engine::Ref<engine::Material> shared = m_CommonIconRenderer->sharedMaterial())
            m_CommonMaterial->SetMainTexture(shared->mainTexture());
        m_CommonMaterial->SetMainTextureOffset(engine::Vector2(0.0f, 0.0f));
        m_CommonMaterial->SetMainTextureScale(engine::Vector2(1.0f, 1.0f));
    }
    if (m_CommonIconRenderer->sharedMaterial() != m_CommonMaterial) m_CommonIconRenderer->SetSharedMaterial(m_CommonMaterial);
    return m_CommonMaterial;
}

engine::Ref<engine::MeshFilter> FrameViewAppIcon::ResetCommonIconMesh() {
    if (!m_CommonIconRenderer) return nullptr;
    engine::Ref<engine::MeshFilter> filter = m_CommonIconRenderer->GetComponent<engine::MeshFilter>();
    // A missing filter or mesh is handed back as it is, with nothing to copy.
    if (!filter || !filter->sharedMesh()) return filter;
    if (!m_CommonIconMesh) {
        // The coordinates are rewritten per view, so the view takes a mesh of its own.
        engine::Ref<engine::Mesh> source = filter->sharedMesh();
        m_CommonIconMesh = engine::Object::New<engine::Mesh>();
        m_CommonIconMesh->SetVertices(source->vertices());
        m_CommonIconMesh->SetNormals(source->normals());
        m_CommonIconMesh->SetUV(source->uv());
        m_CommonIconMesh->SetTriangles(source->triangles());
        // The untouched coordinates are kept aside, since those on the mesh are rewritten for
        // atlas parts.
        m_CommonIconUV = source->uv();
        filter->SetSharedMesh(m_CommonIconMesh);
    }
    // Restored on every call, including the first. Without this, a whole picture shown after an
    // atlas part would still be cropped to the old part's rectangle.
    m_CommonIconMesh->SetUV(m_CommonIconUV);
    return filter;
}

void FrameViewAppIcon::SetMainTexture(const engine::Ref<engine::MeshRenderer>& renderer,
                                      const engine::Ref<engine::Texture>& texture) {
    if (!renderer) return;
    // The flat icon goes through CommonMaterial, which first takes the shared atlas material off
    // the renderer. Setting the texture on that one directly would change the icon of every view
    // using it.
    if (renderer == m_CommonIconRenderer) {
        if (engine::Ref<engine::Material> material = CommonMaterial()) material->SetMainTexture(texture);
        return;
    }
    if (engine::Ref<engine::Material> material = renderer->material()) material->SetMainTexture(texture);
}

void FrameViewAppIcon::UpdateAPPIconTexture() {
    ShowCommonIconRoot();
    // A view fed again starts from its own flat picture.
    if (m_CommonIconRenderer) m_CommonIconRenderer->SetEnabled(true);
    // SetLocalIconTexture may have turned the flat renderer off for the last entry, so both
    // renderers start enabled and the loaders decide anew.
    if (m_FrontIconRenderer) m_FrontIconRenderer->SetEnabled(true);
    m_FrontIconTexture = nullptr;
    m_BackIconTexture = nullptr;
    m_FrontIconHold = {};
    m_BackIconHold = {};
    // The model belongs to the former entry. The animator reference is cleared with it, as it
    // would point into the destroyed object.
    if (m_FrontModel) engine::Object::Destroy(m_FrontModel);
    m_FrontModel = nullptr;
    m_FrontModelAnim = nullptr;

    // Web entries return early: none of the local texture, layer, front model or colour steps of
    // SetLocalIconTexture run for them.
    if (m_AppInfo->appType() == APPType::WebView) {
        if (m_CommonIconRenderer) {
            engine::Ref<engine::Transform> icon = m_CommonIconRenderer->transform();
            icon->SetLocalScale(engine::Vector3(WEB_ICON_SCALE, WEB_ICON_SCALE, WEB_ICON_SCALE));
            icon->SetLocalPosition(engine::Vector3(0.0f, -0.003f, 0.0f));
        }
        LoadWebViewIconTexture();
        LoadWebViewBackground();
        return;
    }
    SetLocalIconTexture();
}

void FrameViewAppIcon::SetLocalIconTexture() {
    bool isTextureFromGroup = false;
    // Also reports whether the texture is a group atlas, which decides between the branches below.
    const Texture2DPart part = m_AppInfo->GetIconDefaultTexture2DPart(isTextureFromGroup);
    if (part.texture && m_CommonIconRenderer) {
        if (isTextureFromGroup) {
            m_CommonIconRenderer->SetSharedMaterial(DefaultSharedMaterial(part.texture));
            // Tells the next CommonMaterial call that the renderer is on a material it must not
            // write to.
            m_OnSharedMaterial = true;
            // The part's rectangle is applied to a mesh just reset to the full picture, so the
            // previous entry's part has no influence.
            part.ApplyUVRectTo(ResetCommonIconMesh());
            m_CommonIconHold = {};
        } else if (m_AppInfo->appType() == APPType::Native || m_AppInfo->appType() == APPType::MRStandalone) {
            // With a texture of their own these two types show it on the background renderer, and
            // the flat one is hidden so it does not cover it.
            m_CommonIconRenderer->SetEnabled(false);
            SetMainTexture(m_BackgroundIconRenderer, part.texture);
            m_BackIconHold = m_AppInfo->m_IconTexture;
        } else {
            // The previous entry may have left atlas coordinates on the mesh, and this texture is
            // shown whole.
            ResetCommonIconMesh();
            SetMainTexture(m_CommonIconRenderer, part.texture);
            m_CommonIconHold = m_AppInfo->m_IconTexture;
        }
    }
    // These steps run whichever branch was taken, and also when the entry had no default texture.
    LoadCommonIconTexture();
    LoadMultiLayerIconTexture();
    LoadIconFrontModel();
    UpdateIconColor();
}

void FrameViewAppIcon::ShowLoadedCommonTexture(const SharedTexture& texture) {
    ResetCommonIconMesh();
    SetMainTexture(m_CommonIconRenderer, texture.Get());
    // Replaced last, so the old texture is held until the renderer has stopped using it.
    m_CommonIconHold = texture;
}

void FrameViewAppIcon::LoadWebViewBackground() {
    if (engine::Ref<engine::Texture2D> background = engine::Resources::Load<engine::Texture2D>(BOOKMARK_BACKGROUND_PATH))
        SetMainTexture(m_BackgroundIconRenderer, background);
}

// Pointer behaviour.

bool FrameViewAppIcon::Hover() {
    // The base also refuses while some frame is being carried, so no preview opens on the frames
    // the laser passes.
    if (!FrameViewBase::Hover()) return false;
    SetHoverMarkEnabled(true);
    SetModelHovering(true);
    ShowCloseButton(true);
    return true;
}

bool FrameViewAppIcon::Out() {
    // During a carry the base refuses this too, and the label, preview and close button stay as
    // they are.
    if (!FrameViewBase::Out()) return false;
    SetHoverMarkEnabled(false);
    SetModelHovering(false);
    ShowCloseButton(false);
    return true;
}

bool FrameViewAppIcon::Up() {
    // Refused in edit mode, where the model's hover state is left alone.
    if (!FrameViewBase::Up()) return false;
    SetModelHovering(false);
    return true;
}

bool FrameViewAppIcon::Click() {
    // In edit mode the base turns the click into a request to carry the frame and returns false,
    // so nothing is opened or logged.
    if (!FrameViewBase::Click()) return false;
    if (!m_AppInfo || !m_FrameInfo) return true;
    // A bookmark is reported as "Bookmark" whatever its frame type says.
    const std::string widgetType = IsWebBookmark() ? std::string("Bookmark") : ToString(m_FrameInfo->frameType);
    // Logging is optional: without an analytics system the entry is still opened.
    if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) {
        Bundle bundle;
        bundle.SetValue("widget_id", m_FrameInfo->idFrame)
            .SetValue("widget_type", widgetType)
            .SetValue("widget_name", m_AppInfo->label)
            .SetValue("jumpType", m_AppInfo->jumpType)
            .SetValue("jumpUnionLink", m_AppInfo->jumpUnionLink);
        analytics->LogEvent(FrameViewSystem::CLICK_EVENT, &bundle);
    }
    if (mvc::Facade::HasCore("FrameModule"))
        FacadeRefer::FrameFacade()->SendNotification(Constant::Event_FrameModule_OpenAppInfo,
                                                     OpenAppInfoBody(m_AppInfo, transform()));
    return true;
}

void FrameViewAppIcon::SetHoverMarkEnabled(bool enabled) {
    if (m_AppLabel)
        m_AppLabel->SetOverflowMode(enabled ? engine::TextOverflowMode::Overflow : engine::TextOverflowMode::Ellipsis);
    ShowHoverPreviewAndTip(enabled);
}

void FrameViewAppIcon::ShowCloseButton(bool show) {
    if (!m_CloseBtn) return;
    // Hiding has no conditions, while showing needs both edit mode and a bookmark. Callers can
    // therefore pass true without checking either.
    if (!show) {
        m_CloseBtn->sceneObject()->SetActive(false);
        return;
    }
    std::shared_ptr<FrameMediator> mediator = Mediator();
    if (mediator && mediator->IsEditFrameLayout() && IsWebBookmark()) m_CloseBtn->sceneObject()->SetActive(true);
}

void FrameViewAppIcon::OnEnterEditorMode() {
    FrameViewBase::OnEnterEditorMode();
    std::shared_ptr<FrameMediator> mediator = Mediator();
    // The picked frame gets its button here because Hover is refused while a frame is picked. The
    // others show theirs on their next accepted hover.
    if (mediator && mediator->CurrentPickedFrame() == engine::Ref<FrameViewBase>(this)) ShowCloseButton(true);
}

void FrameViewAppIcon::OnExitEditorMode() {
    FrameViewBase::OnExitEditorMode();
    // Hidden at once, without waiting for the pointer to leave.
    ShowCloseButton(false);
}

void FrameViewAppIcon::OnClickClose() {
    if (!IsWebBookmark() || !mvc::Facade::HasCore("FrameModule")) return;
    // Only asks for the removal; the view and its block are not touched here.
    FacadeRefer::FrameFacade()->SendNotification(Constant::Command_Frame_RemoveBookmark, m_AppInfo);
}

}  // namespace dirudu
