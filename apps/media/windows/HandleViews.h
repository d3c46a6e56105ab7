#pragma once

#include <functional>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "home/shell/features/photo/PhotoSingleViewWidgetBarUI.h"
#include "tween/Tween.h"

namespace dirudu {

class ARInteractiveItem;
class LiveMediaPlayer;
class LiveProgramMainView;
class MXTweenButton;

// A text button of the main view (tab, channel, category): a chosen and an unchosen look, its
// action on click, and the chosen text moving back by 30 while the button grows 1.1 times on hover.
class BtnHandleView : public engine::Behaviour {
public:
    static constexpr float kOffsetZ = 30.0f;
    static constexpr float kDuration = 0.2f;

    engine::Ref<MXTweenButton> m_Btn;
    engine::Ref<engine::Text> m_SeletedText;
    engine::Ref<engine::Text> m_UnSeletedText;
    engine::Ref<ARInteractiveItem> m_ARInter;
    std::function<void()> m_Action;

    void SetAction(std::function<void()> action) { m_Action = std::move(action); }
    void SetTextObjState(bool isSeleted);
    void SetText(const std::string& str);
    bool IsSelected() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnHover();
    void OnOut();

    tween::Tween m_HoverInTween;
    engine::EventToken m_ClickToken = 0, m_HoverToken = 0, m_OutToken = 0;
};

// Shows its button while its item is pointed at.
class HeadHandle : public engine::Behaviour {
public:
    engine::Ref<ARInteractiveItem> m_Inter;
    engine::Ref<engine::Image> m_HeadIcon;
    engine::Ref<MXTweenButton> m_SingleInBtn;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::EventToken m_HoverToken = 0, m_OutToken = 0, m_ClickToken = 0;
};

// A panel that fades in and out over 0.2 s; hidden, it neither blocks the pointer nor takes input.
class ShowHandleView : public engine::Behaviour {
public:
    static constexpr float kDuration = 0.2f;

    engine::Ref<engine::CanvasGroup> m_CanvasGroup;

    void OnShow();
    void OnHide();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    tween::Tween m_Tween;
};

// A surface that shows a player's picture: its renderer's first material takes the picture as
// "_MainTex" every frame; while the player has none, the idle picture, or black without one. On a canvas the surface is a raw image,
// which takes the picture the same way.
class MediaPlayerDisplay : public engine::Behaviour {
public:
    engine::Ref<LiveMediaPlayer> m_MediaPlayer;
    engine::Ref<engine::MeshRenderer> m_Mesh;
    engine::Ref<engine::Material> m_Material;
    engine::Ref<engine::RawImage> m_RawImage;
    engine::Ref<engine::Texture> m_Idle;

    engine::Ref<engine::Texture> GetTexture();
    bool HasValidTexture() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Texture2D> m_Black;
};

// The main view's own bar: moving works as in the base bar; back and close do nothing here.
class MainViewMoveWidgetBarUIView : public PhotoSingleViewWidgetBarUI {
public:
    engine::Ref<LiveProgramMainView> m_MainView;
    engine::Ref<MXTweenButton> m_BlackBtn;

    void Start() override;
    void OnCloseBtnClick() override {}

private:
    engine::EventToken m_BlackToken = 0;
};

}  // namespace dirudu
