/*
 * Builds a column of channel cards and runs each card from filling to click. LivePreviewRoot
 * creates one card per known channel and fills it with the channel's cover, programme rows and
 * stream, which is prepared and then paused. Resting the pointer on a card counts down in Update,
 * starts the stream and uncovers it; leaving pauses it and brings the cover back. A click opens a
 * full window for the channel, or fetches the channel data again when the card is in its
 * no-network state. SetUp must come before any of this, so the entry points that fill a card call
 * it themselves.
 */
#include "apps/media/windows/LivePreview.h"

#include <exception>

#include "apps/media/data/LiveConvert.h"
#include "apps/media/data/LiveFacade.h"
#include "apps/media/data/LiveInfoProxy.h"
#include "apps/media/windows/LiveProgramMainView.h"
#include "apps/media/windows/LiveWindowViewManager.h"
#include "apps/media/windows/LivingProgramWindow.h"
#include "apps/media/windows/LivingWindow.h"
#include "engine/app/Application.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/templates/Templates.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/http/TextureDownloader.h"
#include "framework/time/DateTime.h"
#include "sdk/capture/CaptureBehaviourBase.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/controller/ControllerButton.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/ZVEventCenter.h"
#include "sdk/input/ZVInput.h"
#include "tween/DelayedCall.h"
#include "tween/Sequence.h"
#include "tween/TransformTweens.h"
#include "ui/buttons/MXTweenButton.h"
#include "ui/sliders/CustomSlider.h"

namespace dirudu {

namespace {

// These helpers accept an unset reference, so a card whose template lacks a part still works;
// Shown counts such a part as hidden.
void Show(const engine::Ref<engine::SceneObject>& object, bool show) {
    if (object) object->SetActive(show);
}

bool Shown(const engine::Ref<engine::SceneObject>& object) { return object && object->activeSelf(); }

void SetLayerOf(const engine::Ref<engine::SceneObject>& object, int layer) {
    if (object) object->SetLayer(layer);
}

}  // namespace

LivePreview::LivePreview() = default;

LivePreview::~LivePreview() = default;

void LivePreview::Awake() {}

// Runs once, from whichever comes first of Start, SetChannelInfo and NoHaveNet. LivePreviewRoot
// fills a card right after activating it, without waiting for Start, and the media handler has to
// be subscribed before the stream is opened.
void LivePreview::SetUp() {
    if (m_SetUp) return;
    m_SetUp = true;
    engine::Ref<LivePreview> self(this);
    auto bind = [this](engine::Event<>& event, const engine::Ref<engine::Object>& owner, std::function<void()> handler) {
        const engine::EventToken token = event.Subscribe(std::move(handler));
        engine::Event<>* held = &event;
        engine::Ref<engine::Object> kept = owner;
        // The event is held by plain pointer and lives inside its owner, so the owner is tested
        // first; with the owner gone there is nothing left to unsubscribe from.
        m_Unbind.push_back([kept, held, token] {
            if (kept) held->Unsubscribe(token);
        });
    };
    if (m_InterItem) {
        bind(m_InterItem->OnHover, m_InterItem, [self] {
            if (self) self->OnHover();
        });
        bind(m_InterItem->OnOut, m_InterItem, [self] {
            if (self) self->OnOut();
        });
        bind(m_InterItem->OnDown, m_InterItem, [self] {
            if (self) self->ClickDown();
        });
        bind(m_InterItem->OnUp, m_InterItem, [self] {
            if (self) self->ClickUp();
        });
    }
    if (m_MediaPlayer) {
        const engine::EventToken token = m_MediaPlayer->Events.Subscribe([self](LiveMediaEvent event, engine::VideoError) {
            if (self) self->OnMediaEvent(event);
        });
        engine::Ref<LiveMediaPlayer> player = m_MediaPlayer;
        m_Unbind.push_back([player, token] {
            if (player) player->Events.Unsubscribe(token);
        });
    }
    m_IsHover = false;
    m_IsOpening = false;
    m_IsCanPlay = false;
    m_IsHaveNet = true;
    // Both buttons lead to the same handler, so a click counts whether the card shows its loading
    // state or not.
    for (const engine::Ref<MXTweenButton>& button : {m_BgBtn, m_BgLoadingBtn})
        if (button)
            bind(button->OnClick, button, [self] {
                if (self) self->OnClickPreview();
            });
    // The resting places that the hover and out tweens return to. They are taken once, so the card
    // must already stand in its final position when SetUp runs.
    m_TransOriginPos = transform()->localPosition();
    if (m_ProgramConverIcon) m_CoverIconOriginPos = m_ProgramConverIcon->transform()->localPosition();
    if (m_LivePanelObj) m_LivePanelOriginPos = m_LivePanelObj->transform()->localPosition();
    SetHoverLiveState(false);
}

void LivePreview::Start() { SetUp(); }

// Tweens and subscriptions go first, so that nothing calls into the card while its downloader,
// sprite and texture are released. The card owns that sprite and texture and destroys both itself.
void LivePreview::OnDestroy() {
    for (tween::Tween* tween : {&m_HoverInTween, &m_OutInTween, &m_Tween, &m_ClickTween, &m_DelayTween, &m_MoveTween,
                                &m_CoverTween, &m_PanelTween})
        tween->Kill();
    for (const std::function<void()>& unbind : m_Unbind) unbind();
    m_Unbind.clear();
    if (m_Downloader) m_Downloader->Dispose();
    m_Downloader.reset();
    if (m_CoverSprite) engine::Object::Destroy(m_CoverSprite);
    if (m_CoverTexture) engine::Object::Destroy(m_CoverTexture);
}

// Stores the scale that hovering enlarges and leaving returns to, and eases the card towards it
// over 2 seconds unless such a tween is still active.
void LivePreview::SetBaseScale(CreateLivingWindow createLiving) {
    m_CreateType = createLiving;
    const float base = createLiving == CreateLivingWindow::MainView ? kMainViewScale : kProgramViewScale;
    m_OriScale = engine::Vector3(base, base, base);
    if (!m_Tween.IsActive()) {
        engine::Ref<LivePreview> self(this);
        m_Tween = tween::Scale(transform(), m_OriScale, 2.0f);
        m_Tween.SetEase(tween::Ease::OutExpo).SetLink(sceneObject());
    }
}

void LivePreview::ClearRows() {
    // A card filled again shows only the new guide.
    for (const engine::Ref<ProgramItem>& row : m_ProgramItemLists)
        if (row) row->CloseUI();
    m_ProgramItemLists.clear();
}

// Can be called again on a filled card: layer, texts, rows, cover and stream are all set anew. The
// layer is written in both cases, so a card that goes from a protected channel to an ordinary one
// returns to layer 0.
void LivePreview::SetChannelInfo(const ChannelInfo& info, CreateLivingWindow createLiving) {
    SetUp();
    const int layer = info.CopyRightProtection ? CaptureBehaviourBase::ProtectedLayer : 0;
    SetLayerOf(m_PlayCanvasObj, layer);
    SetLayerOf(m_PluginVideoObj, layer);
    SetBaseScale(createLiving);
    m_ChannelInfo = info;
    Show(m_LivePanelObj, true);
    if (m_ProgramConverIcon) m_ProgramConverIcon->sceneObject()->SetActive(true);
    Show(m_BgIconObj, false);
    m_IsLiving = LiveWindowViewManager::IsLivingWindow(info.Channel_Name);
    if (m_LivingIcon) m_LivingIcon->sceneObject()->SetActive(m_IsLiving);
    if (m_ProgramTitle) m_ProgramTitle->SetText(info.Channel_Name);
    ClearRows();
    // The proxy is held for the whole loop, because guide points into its dictionary. A channel
    // without a guide simply gets no rows.
    if (std::shared_ptr<LiveInfoProxy> proxy = LiveFacade::InfoProxy())
        if (const ProgramInfo* guide = proxy->ProgramInfoDic.Find(info.Channel_Name))
            if (m_ContentObj)
                for (const ProgramInfoItem& item : guide->ProgramInfoItems) {
                    engine::Ref<engine::SceneObject> row =
                        engine::Templates::Instantiate(m_ProgramItemObj, m_ContentObj->transform(), false);
                    if (!row) continue;
                    row->SetActive(true);
                    engine::Ref<ProgramItem> programme = row->GetComponent<ProgramItem>();
                    if (!programme) continue;
                    programme->SetInfoItem(item, info.Channel_Name);
                    m_ProgramItemLists.push_back(programme);
                }
    RequestConverIcon(info.Channel_IconUrl);
    if (m_MediaPlayer) m_MediaPlayer->OpenMedia(m_ChannelInfo->GetHls(), false);
}

// Disposes the previous download before starting another, so a refilled card follows only its
// latest cover. An empty URL is logged and leaves the current picture in place.
void LivePreview::RequestConverIcon(const std::string& url) {
    if (m_Downloader) m_Downloader->Dispose();
    m_Downloader = std::make_unique<TextureDownloader>(url);
    if (url.empty()) {
        ZVDebugger::Error("[LivePreview] RequestConverIcon is error!");
        return;
    }
    engine::Ref<LivePreview> self(this);
    m_Downloader->DownloadImages([self](bool ok, const engine::Ref<engine::Texture2D>& texture) {
        if (!self) {
            // The callback is handed the texture to keep, so each path that does not store it
            // destroys it; otherwise it would stay in memory with no owner.
            if (texture) engine::Object::Destroy(texture);
            return;
        }
        if (!ok || !texture || !self->m_ProgramConverIcon) {
            ZVDebugger::Error("[LivePreview] Request link texture failed!");
            if (texture) engine::Object::Destroy(texture);
            return;
        }
        // The old pair is destroyed only once a new picture has arrived, so a failed download
        // keeps the former cover. The sprite goes before the texture it was made from.
        if (self->m_CoverSprite) engine::Object::Destroy(self->m_CoverSprite);
        if (self->m_CoverTexture) engine::Object::Destroy(self->m_CoverTexture);
        self->m_CoverTexture = texture;
        self->m_CoverSprite = engine::Sprite::Create(
            texture, engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
            engine::Vector2(0.5f, 0.5f));
        self->m_ProgramConverIcon->SetSprite(self->m_CoverSprite);
        self->m_ProgramConverIcon->SetColor(engine::Color(1, 1, 1, 1));
    });
}

void LivePreview::OnMediaEvent(LiveMediaEvent event) {
    if (event == LiveMediaEvent::ReadyToPlay) {
        if (!m_IsCanPlay && m_ChannelInfo) ZVDebugger::Info("[LivePreview] OnReadyToPlay: " + m_ChannelInfo->Channel_Name);
        m_IsHaveNet = true;
        m_IsCanPlay = true;
        // Loaded and paused until the pointer rests on the card.
        if (m_MediaPlayer) m_MediaPlayer->Pause();
    } else if (event == LiveMediaEvent::Error) {
        // Reopening goes through the player's growing delay rather than OpenMedia, since a dead
        // stream would otherwise fail and reopen without a pause.
        if (m_ChannelInfo && m_MediaPlayer) m_MediaPlayer->ReopenAfterError(m_ChannelInfo->GetHls());
    }
}

// SetUp has to come first, because it sets m_IsHaveNet to true and would undo the false set here
// if it ran later. The loading state shown at the end lasts until the countdown in Update replaces
// it.
void LivePreview::NoHaveNet(CreateLivingWindow createLiving) {
    SetUp();
    m_IsHaveNet = false;
    SetBaseScale(createLiving);
    Show(m_LivePanelObj, false);
    if (m_ProgramConverIcon) m_ProgramConverIcon->sceneObject()->SetActive(false);
    Show(m_BgIconObj, true);
    SetLoading(true);
}

void LivePreview::SetLoading(bool isLoading) {
    Show(m_BgLoadingObj, isLoading);
    Show(m_BgCloseObj, !isLoading);
    Show(m_NoNetTextObj, false);
}

// Hides the cover to reveal the stream, or shows it again. Without network it changes nothing, so
// the cover stays hidden as NoHaveNet left it.
void LivePreview::SetHoverLiveState(bool isLive) {
    if (!m_IsHaveNet || !m_ProgramConverIcon) return;
    m_ProgramConverIcon->sceneObject()->SetActive(!isLive);
}

bool LivePreview::IsCoverShown() const { return m_ProgramConverIcon && m_ProgramConverIcon->sceneObject()->activeSelf(); }

void LivePreview::OnHover() {
    m_IsHover = true;
    m_OutInTween.Kill();
    m_Tween.Kill();
    if (!m_HoverInTween.IsActive()) {
        m_HoverInTween = tween::Scale(transform(), m_OriScale * 1.1f, 0.7f);
        // Kept alive after it finishes, so that the next hover can restart it instead of building
        // a new one; OnOut for the same reason pauses it rather than killing it.
        m_HoverInTween.SetEase(tween::Ease::OutExpo).SetAutoKill(false).SetLink(sceneObject());
    } else {
        m_HoverInTween.Restart();
    }
}

void LivePreview::OnOut() {
    m_IsHover = false;
    m_IsOpening = false;
    m_HoverTime = kLaterHoverTime;
    // Without this, a pointer leaving within 0.1 seconds of the start would still have the cover
    // hidden by the delayed call, over a paused stream.
    m_DelayTween.Kill();
    if (m_MediaPlayer) m_MediaPlayer->Pause();
    SetHoverLiveState(false);
    // While the card is pressed, the click tween is moving the cover and panel, and it is played
    // backwards below instead. m_IsClickDown is therefore cleared only after this test.
    if (!m_IsClickDown) {
        if (m_ProgramConverIcon) {
            m_CoverTween.Kill();
            m_CoverTween = tween::LocalMove(m_ProgramConverIcon->transform(),
                                            engine::Vector3(m_CoverIconOriginPos.x, m_CoverIconOriginPos.y,
                                                            m_ProgramConverIcon->transform()->localPosition().z),
                                            0.2f);
            m_CoverTween.SetEase(tween::Ease::OutExpo);
        }
        if (m_LivePanelObj) {
            m_PanelTween.Kill();
            m_PanelTween = tween::LocalMove(m_LivePanelObj->transform(),
                                            engine::Vector3(m_LivePanelOriginPos.x, m_LivePanelOriginPos.y,
                                                            m_LivePanelObj->transform()->localPosition().z),
                                            0.2f);
            m_PanelTween.SetEase(tween::Ease::OutExpo);
        }
    }
    m_MoveTween.Kill();
    m_MoveTween = tween::LocalMove(transform(), m_TransOriginPos, 2.0f);
    m_MoveTween.SetEase(tween::Ease::OutExpo);
    m_HoverInTween.Pause();
    m_OutInTween.Kill();
    m_OutInTween = tween::Scale(transform(), m_OriScale, 0.7f);
    m_OutInTween.SetEase(tween::Ease::OutExpo).SetLink(sceneObject());
    m_IsClickDown = false;
    if (m_ClickTween.IsActive()) m_ClickTween.PlayBackwards();
}

// The press animation is built on the first press and reused, with its targets fixed from the
// positions and scale of that moment. A card resting at the hover scale of 1.1 times m_OriScale
// shrinks to 0.99 times it. ClickUp and OnOut play the same sequence backwards.
void LivePreview::ClickDown() {
    m_IsClickDown = true;
    if (!m_ClickTween.IsActive()) {
        tween::Sequence sequence = tween::Sequence::Create();
        bool first = true;
        auto add = [&](const tween::Tween& tween) {
            // The first tween is appended and the others joined to it, so they run together; which
            // one is first depends on the parts the card has.
            if (first)
                sequence.Append(tween);
            else
                sequence.Join(tween);
            first = false;
        };
        if (m_LivePanelObj)
            add(tween::LocalMoveZ(m_LivePanelObj->transform(), m_LivePanelObj->transform()->localPosition().z - 150.0f, 0.2f));
        if (m_ProgramConverIcon)
            add(tween::LocalMoveZ(m_ProgramConverIcon->transform(), m_ProgramConverIcon->transform()->localPosition().z - 50.0f,
                                  0.2f));
        add(tween::Scale(transform(), transform()->localScale() * 0.9f, 0.2f));
        sequence.SetEase(tween::Ease::InExpo).SetDelay(0.3f).SetAutoKill(false).SetLink(sceneObject()).Pause();
        m_ClickTween = sequence;
    }
    m_ClickTween.PlayForward();
}

void LivePreview::ClickUp() {
    m_IsClickDown = false;
    if (m_ClickTween.IsActive()) m_ClickTween.PlayBackwards();
}

void LivePreview::Update() {
    const float deltaTime = engine::Time::deltaTime();
    // The countdown runs only while the pointer is on a card whose stream has become ready.
    // m_IsOpening stops it after one start, and OnOut clears that flag and reloads the time for
    // the next hover.
    if (m_IsHover && !m_IsOpening && m_IsCanPlay) {
        m_HoverTime -= deltaTime;
        if (m_HoverTime < 0.0f) {
            m_IsOpening = true;
            Show(m_BgIconObj, false);
            if (m_MediaPlayer) m_MediaPlayer->Play();
            engine::Ref<LivePreview> self(this);
            m_DelayTween.Kill();
            // The cover stays for another 0.1 seconds after Play is called, and OnOut can still
            // cancel its hiding during that time.
            m_DelayTween = tween::DelayedCall(0.1f, [self] {
                if (self) self->SetHoverLiveState(true);
            });
        }
    }
    // Ends the loading state once the background icon has been up for m_CloudTime seconds. The
    // offset then stays at or above the limit, so this happens once until a click resets it to
    // zero.
    if (Shown(m_BgIconObj) && m_CloudTimeOffset < m_CloudTime) {
        m_CloudTimeOffset += deltaTime;
        if (m_CloudTimeOffset >= m_CloudTime) SetLoading(false);
    }
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) Show(m_BgIconObj, true);
    // Tells a click from a drag: the press stores the touch position, and moving further than
    // kTouchMoveDistance from it while held marks the touch as moved. The mark outlasts the
    // release, so OnClickPreview can still read it, and the next press clears it.
    if (ZVInput::GetButtonDown(ControllerButton::TRIGGER)) {
        m_TouchMoved = false;
        m_TouchDownPos = ZVInput::GetTouch();
    } else if (ZVInput::GetButton(ControllerButton::TRIGGER) && !m_TouchMoved &&
               (ZVInput::GetTouch() - m_TouchDownPos).Magnitude() > kTouchMoveDistance) {
        m_TouchMoved = true;
    }
    if (m_IsHover) HoverMove();
}

// Makes the card lean after the pointer, replacing the previous frame's tweens each time so that
// the motion starts from where the parts are now. Without a valid hit the running tweens are left
// to finish.
void LivePreview::HoverMove() {
    const engine::RaycastResult hit = ZVEventCenter::GetCurrentRaycastHit();
    if (!hit.isValid()) return;
    const engine::Vector3 p = transform()->InverseTransformPoint(hit.worldPosition);
    const float d = p.Magnitude();
    m_MoveTween.Kill();
    // Multiplying by the distance makes the shift grow with its square: a hit 100 units from the
    // centre moves the card 3 units, one at 200 units moves it 12.
    m_MoveTween = tween::LocalMove(transform(), m_TransOriginPos + p * d * 0.0003f, 1.0f);
    m_MoveTween.SetEase(tween::Ease::OutExpo);
    if (m_IsClickDown) return;
    if (m_ProgramConverIcon) {
        const engine::Ref<engine::Transform> cover = m_ProgramConverIcon->transform();
        m_CoverTween.Kill();
        // For a hit at x = 100 the cover goes to x = 2.5 and the panel below to x = -0.2, so the
        // two slide in opposite directions and give an impression of depth.
        m_CoverTween = tween::LocalMove(cover, engine::Vector3(0.025f * p.x, 0.025f * p.y, cover->localPosition().z), 0.2f);
        m_CoverTween.SetEase(tween::Ease::OutExpo);
    }
    if (m_LivePanelObj) {
        const engine::Ref<engine::Transform> panel = m_LivePanelObj->transform();
        m_PanelTween.Kill();
        m_PanelTween = tween::LocalMove(
            panel, engine::Vector3(-0.025f * 0.08f * p.x, -0.025f * 0.08f * p.y, panel->localPosition().z), 0.2f);
        m_PanelTween.SetEase(tween::Ease::OutExpo);
    }
}

// Both branches ignore a drag or a click without hover. With no network, the click restarts the
// loading countdown and requests the programmes; otherwise it pauses the preview and opens the
// channel's window.
void LivePreview::OnClickPreview() {
    if (!m_IsHaveNet) {
        if (m_TouchMoved || !m_IsHover) return;
        SetLoading(true);
        m_CloudTimeOffset = 0.0f;
        std::shared_ptr<LiveInfoProxy> proxy = LiveFacade::InfoProxy();
        if (!proxy) return;
        engine::Ref<LivePreview> self(this);
        proxy->LivePrograms("US", [self] {
            // The answer can come after the card is gone, so self is tested first. The channel is
            // then looked up by the title on the card, and a name not found leaves the card as it
            // is.
            if (!self) return;
            self->m_IsHaveNet = true;
            std::shared_ptr<LiveInfoProxy> again = LiveFacade::InfoProxy();
            if (!again || !self->m_ProgramTitle) return;
            if (const ChannelInfo* channel = again->ChannelInfoDic.Find(self->m_ProgramTitle->text()))
                self->SetChannelInfo(*channel, CreateLivingWindow::MainView);
        });
        return;
    }
    // m_ChannelInfo is dereferenced below, so a card that was never filled stops here.
    if (m_TouchMoved || !m_IsHover || !m_ChannelInfo) return;
    if (m_MediaPlayer) m_MediaPlayer->Pause();
    SetHoverLiveState(false);
    engine::Ref<engine::Transform> at = transform();
    if (m_CreateType == CreateLivingWindow::ProgramView && m_LiveWindowView) at = m_LiveWindowView->GetTrans();
    engine::Ref<LivingWindow> window = LivingWindow::Create(at, &*m_ChannelInfo, m_CreateType);
    if (!window) return;
    LiveWindowViewManager::AddWindowView(window.Get());
    LiveWindowViewManager::AddLivingWindow(window);
    if (window->GetIsMute())
        LiveWindowViewManager::SetLivingWindowMuteVolume();
    else
        LiveWindowViewManager::SetLivingWindowVolume(window);
    // Comes last, since closing the view can take this card with it; nothing of the card is used
    // afterwards.
    if (m_CreateType == CreateLivingWindow::ProgramView) {
        if (m_LiveWindowView) m_LiveWindowView->CloseUI();
    } else if (engine::Ref<LiveProgramMainView> main = LiveWindowViewManager::LiveMainView()) {
        main->SetObjState(false, nullptr);
    }
}

void LivePreview::CloseUI() {
    ClearRows();
    engine::Object::Destroy(sceneObject());
}

// Returns null when the template cannot be instantiated or carries no LivePreviewRoot. The window
// view is stored before CreateItems, which hands it on to each card, and it is kept as a plain
// pointer that is not owned here.
engine::Ref<LivePreviewRoot> LivePreviewRoot::Create(const engine::Ref<engine::Transform>& parent, ILiveWindowView* windowView,
                                                     CreateLivingWindow livingWindow) {
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(Template, nullptr, false);
    if (!object) return nullptr;
    object->transform()->SetPositionAndRotation(engine::Vector3(0, 0, 0), engine::Quaternion::identity);
    if (parent) object->transform()->SetParent(parent, false);
    object->SetActive(true);
    engine::Ref<LivePreviewRoot> root = object->GetComponent<LivePreviewRoot>();
    if (!root) return nullptr;
    root->m_LiveWindowView = windowView;
    root->CreateItems(livingWindow);
    return root;
}

void LivePreviewRoot::CreateItems(CreateLivingWindow livingWindow) {
    std::shared_ptr<LiveInfoProxy> proxy = LiveFacade::InfoProxy();
    if (!proxy || !m_Content) return;
    m_LivePreviewList.clear();
    for (const auto& [name, channel] : proxy->ChannelInfoDic) {
        engine::Ref<engine::SceneObject> card = engine::Templates::Instantiate(m_LivePreviewObj, m_Content->transform(), false);
        if (!card) continue;
        const float index = static_cast<float>(m_LivePreviewList.size());
        // Centres the column on the parent: with 5 channels first is 2, so the cards stand at 2,
        // 1, 0, -1 and -2 times m_Spacing. The index counts the cards kept so far, so a skipped
        // one leaves no gap in the middle.
        const float first = (static_cast<float>(proxy->ChannelInfoDic.size()) - 1.0f) * 0.5f;
        card->transform()->SetLocalPosition(engine::Vector3(0, (first - index) * m_Spacing, 0));
        card->SetActive(true);
        engine::Ref<LivePreview> preview = card->GetComponent<LivePreview>();
        if (!preview) continue;
        // Must follow SetLocalPosition, because SetUp records the card's position as its resting
        // place; in the other order, the first hover would pull the card back to where the
        // template stood.
        preview->SetChannelInfo(channel, livingWindow);
        preview->m_LiveWindowView = m_LiveWindowView;
        m_LivePreviewList.push_back(preview);
    }
}

// Closes the cards from last to first and forgets them; the root's own object stays.
void LivePreviewRoot::CloseUI() {
    for (auto it = m_LivePreviewList.rbegin(); it != m_LivePreviewList.rend(); ++it)
        if (*it) (*it)->CloseUI();
    m_LivePreviewList.clear();
}

void ProgramItem::SetInfoItem(const ProgramInfoItem& item, const std::string& tvName) {
    m_InfoItem = item;
    m_TvName = tvName;
    if (m_LiveTimeText) {
        // A start time that cannot be converted throws; it is caught here so that only the time
        // text keeps its old value, while the title is still set and the remaining rows are still
        // built.
        try {
            m_LiveTimeText->SetText(LiveConvert::ToDateTime(item.ProgramStartTime).ToString("t"));
        } catch (const std::exception& error) {
            ZVDebugger::Error("[ProgramItem] " + item.ProgramStartTime + ": " + error.what());
        }
    }
    if (m_ProgramTitle) m_ProgramTitle->SetText(item.ProgramName);
    ZVDebugger::Info("[ProgramItem] programTitle = " + item.ProgramName);
}

void ProgramItem::CloseUI() { engine::Object::Destroy(sceneObject()); }

}  // namespace dirudu
