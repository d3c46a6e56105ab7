/*
 * Ties pointer events on buttons and items to looks, fades and actions, and feeds a player's
 * picture to a surface. The text button and the head item subscribe in Start and unsubscribe by
 * their stored tokens in OnDestroy; handlers that touch their component hold a Ref and test it
 * first. Hover and panel fades work alike: one tween is built on first use, kept alive and then
 * played forwards or backwards. The display asks for a texture every frame and falls back from the
 * player's picture to the idle one, then to black.
 */
#include "apps/media/windows/HandleViews.h"

#include "apps/media/windows/LiveMediaPlayer.h"
#include "apps/media/windows/LiveProgramMainView.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/input/ARInteractiveItem.h"
#include "tween/Sequence.h"
#include "tween/TransformTweens.h"
#include "tween/UITweens.h"
#include "ui/buttons/MXTweenButton.h"

namespace dirudu {

void BtnHandleView::Start() {
    engine::Ref<BtnHandleView> self(this);
    if (m_Btn)
        m_ClickToken = m_Btn->OnClick.Subscribe([self] {
            // The action is read at click time, so SetAction may come before or after Start; a
            // click without an action does nothing.
            if (self && self->m_Action) self->m_Action();
        });
    if (m_ARInter) {
        m_HoverToken = m_ARInter->OnHover.Subscribe([self] {
            if (self) self->OnHover();
        });
        m_OutToken = m_ARInter->OnOut.Subscribe([self] {
            if (self) self->OnOut();
        });
    }
}

void BtnHandleView::OnDestroy() {
    m_HoverInTween.Kill();
    if (m_Btn) m_Btn->OnClick.Unsubscribe(m_ClickToken);
    if (m_ARInter) {
        m_ARInter->OnHover.Unsubscribe(m_HoverToken);
        m_ARInter->OnOut.Unsubscribe(m_OutToken);
    }
}

void BtnHandleView::OnHover() {
    if (!m_HoverInTween.IsActive()) {
        // The targets come from the place and scale at the first hover: z 0 gives -30, scale 1
        // gives 1.1. Reusing the sequence keeps later hovers from growing an already grown button,
        // 1.1 to 1.21.
        tween::Sequence sequence = tween::Sequence::Create();
        if (m_SeletedText) {
            const engine::Ref<engine::Transform> text = m_SeletedText->transform();
            // Linear each: the sequence's ease does not reach the tweens inside it.
            sequence.Append(tween::LocalMoveZ(text, text->localPosition().z - kOffsetZ, kDuration).SetEase(tween::Ease::Linear));
            sequence.Join(tween::Scale(transform(), transform()->localScale() * 1.1f, kDuration).SetEase(tween::Ease::Linear));
        } else {
            sequence.Append(tween::Scale(transform(), transform()->localScale() * 1.1f, kDuration).SetEase(tween::Ease::Linear));
        }
        // Without SetAutoKill(false) the sequence would be gone after its first full run, and
        // OnOut would have nothing to play backwards.
        sequence.SetEase(tween::Ease::Linear).SetAutoKill(false).SetLink(sceneObject()).Pause();
        m_HoverInTween = sequence;
    }
    m_HoverInTween.PlayForward();
}

void BtnHandleView::OnOut() {
    if (m_HoverInTween.IsActive()) m_HoverInTween.PlayBackwards();
}

void BtnHandleView::SetTextObjState(bool isSeleted) {
    if (m_SeletedText) m_SeletedText->sceneObject()->SetActive(isSeleted);
    if (m_UnSeletedText) m_UnSeletedText->sceneObject()->SetActive(!isSeleted);
}

// The chosen text's own active flag is the state, so without that text the answer is false
// whatever SetTextObjState was given.
bool BtnHandleView::IsSelected() const { return m_SeletedText && m_SeletedText->sceneObject()->activeSelf(); }

void BtnHandleView::SetText(const std::string& str) {
    if (m_SeletedText) m_SeletedText->SetText(str);
    if (m_UnSeletedText) m_UnSeletedText->SetText(str);
}

void HeadHandle::Start() {
    engine::Ref<HeadHandle> self(this);
    if (m_Inter) {
        m_HoverToken = m_Inter->OnHover.Subscribe([self] {
            if (self && self->m_SingleInBtn) self->m_SingleInBtn->sceneObject()->SetActive(true);
        });
        m_OutToken = m_Inter->OnOut.Subscribe([self] {
            if (self && self->m_SingleInBtn) self->m_SingleInBtn->sceneObject()->SetActive(false);
        });
    }
    if (m_SingleInBtn) m_ClickToken = m_SingleInBtn->OnClick.Subscribe([] { ZVDebugger::Error("OnSingleIn"); });
}

void HeadHandle::OnDestroy() {
    if (m_Inter) {
        m_Inter->OnHover.Unsubscribe(m_HoverToken);
        m_Inter->OnOut.Unsubscribe(m_OutToken);
    }
    if (m_SingleInBtn) m_SingleInBtn->OnClick.Unsubscribe(m_ClickToken);
}

void ShowHandleView::Awake() {
    if (!m_CanvasGroup) m_CanvasGroup = sceneObject()->GetComponent<engine::CanvasGroup>();
    // The fade starts from the alpha it finds, so 0 here gives it the range 0 to 1 that OnHide
    // runs back down.
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(0.0f);
}

void ShowHandleView::OnDestroy() { m_Tween.Kill(); }

void ShowHandleView::OnShow() {
    if (!m_CanvasGroup) return;
    m_CanvasGroup->SetBlocksRaycasts(true);
    m_CanvasGroup->SetInteractable(true);
    if (!m_Tween.IsActive()) {
        m_Tween = tween::Fade(m_CanvasGroup, 1.0f, kDuration);
        m_Tween.SetEase(tween::Ease::Linear).SetAutoKill(false).SetLink(sceneObject());
    }
    m_Tween.PlayForward();
}

void ShowHandleView::OnHide() {
    if (!m_CanvasGroup) return;
    // Input stops at once, while the picture still takes its 0.2 s to fade.
    m_CanvasGroup->SetBlocksRaycasts(false);
    m_CanvasGroup->SetInteractable(false);
    if (m_Tween.IsActive()) m_Tween.PlayBackwards();
}

void MediaPlayerDisplay::Start() {
    if (m_Mesh && !m_Material) m_Material = m_Mesh->material();
}

void MediaPlayerDisplay::Update() {
    if (!m_Material && !m_RawImage) return;
    const engine::Ref<engine::Texture> texture = GetTexture();
    if (m_Material) m_Material->SetMainTexture(texture);
    if (m_RawImage && m_RawImage->texture() != texture) m_RawImage->SetTexture(texture);
}

void MediaPlayerDisplay::OnDestroy() {
    if (m_Black) engine::Object::Destroy(m_Black);
}

bool MediaPlayerDisplay::HasValidTexture() const { return m_MediaPlayer && m_MediaPlayer->HasTexture(); }

engine::Ref<engine::Texture> MediaPlayerDisplay::GetTexture() {
    if (HasValidTexture()) return m_MediaPlayer->GetTexture();
    if (m_Idle) return m_Idle;
    // One opaque black pixel, made on first need and kept for later frames; the display owns it
    // and destroys it in OnDestroy.
    if (!m_Black) {
        m_Black = engine::Object::New<engine::Texture2D>(1, 1, engine::TextureFormat::ARGB32, false);
        m_Black->SetPixel(0, 0, engine::Color(0, 0, 0, 1));
        m_Black->Apply();
    }
    return m_Black;
}

void MainViewMoveWidgetBarUIView::Start() {
    // This override replaces the base Start, so the base bar's set-up runs only through this call.
    PhotoSingleViewWidgetBarUI::Start();
    if (m_BlackBtn) m_BlackToken = m_BlackBtn->OnClick.Subscribe([] {});
}

}  // namespace dirudu
