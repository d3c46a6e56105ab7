/*
 * Drives one video player through readied routes, previews, seeks and resolution switches. Opening
 * a url only starts the work; routines then wait over later frames, PausePlay to hold a readied
 * route and SeekRoutine to restore a position once the player is prepared. m_CurrentSeekMs and the
 * two m_Last flags carry the position and play state across a switch, while m_IsSwitchResolution
 * makes the texture black and reports a stall. Update samples the playing position so that a
 * picture standing still can be noticed.
 */
#include "apps/riding/MediaPlayerItem.h"

#include <cmath>
#include <memory>

#include "apps/riding/BicycleCommon.h"
#include "apps/riding/BicycleFacade.h"
#include "apps/riding/MediaPlayerItemMediator.h"
#include "engine/core/Object.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Time.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/logging/ZVLogger.h"

namespace dirudu {

namespace {

// What the screen shows while no picture of the route is due.
engine::Ref<engine::Texture> BlackTexture() {
    // One pixel shared by the players, made at first use and kept through scene loads, since this
    // static reference outlives a scene.
    static engine::Ref<engine::Texture2D> s_Black;
    if (!s_Black) {
        s_Black = engine::Object::New<engine::Texture2D>(1, 1);
        s_Black->SetPixel(0, 0, engine::Color(0, 0, 0, 1));
        s_Black->Apply();
        engine::Object::DontDestroyOnLoad(s_Black);
    }
    return s_Black;
}

bool InReady() {
    engine::Ref<BicycleCommon> common = BicycleCommon::Instance();
    return common && common->CurrentProgressState() == ProgressState::Ready;
}

}  // namespace

void MediaPlayerItem::Awake() { Initialized(); }

void MediaPlayerItem::Initialized() {
    if (m_IsInit) return;
    m_MediaPlayer = GetComponent<engine::VideoPlayer>();
    std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance();
    std::shared_ptr<MediaPlayerItemMediator> mediator =
        facade ? facade->RetrieveMediator<MediaPlayerItemMediator>(MediaPlayerItemMediator::NAME) : nullptr;
    // Returning before m_IsInit is set leaves the next call free to try again; the token test
    // below keeps the started event subscribed once.
    if (!mediator) return;
    m_IsInit = true;
    mediator->AddMediaPlayer(engine::Ref<MediaPlayerItem>(this));
    if (m_MediaPlayer && m_StartedToken == 0)
        m_StartedToken = m_MediaPlayer->started.Subscribe([this](const engine::Ref<engine::VideoPlayer>&) { OnFirstFrame(); });
}

void MediaPlayerItem::OnDestroy() {
    if (m_MediaPlayer && m_StartedToken != 0) m_MediaPlayer->started.Unsubscribe(m_StartedToken);
    m_StartedToken = 0;
}

void MediaPlayerItem::OnFirstFrame() {
    // The callback stays stored after the call, so it runs at each started event until another
    // replaces it.
    if (m_StartAction && m_MediaPlayer) m_StartAction(m_MediaPlayer->texture());
}

// Uses m_MediaPlayer without a test; the callers check it first.
void MediaPlayerItem::Open(const std::string& url, bool autoPlay) {
    m_MediaPlayer->SetUrl(url);
    if (autoPlay)
        m_MediaPlayer->Play();
    else
        m_MediaPlayer->Prepare();
}

void MediaPlayerItem::ReadyPlay(const std::string& url, TextureCallback playStartCallBack) {
    if (url.empty()) {
        ZVLogger::Error("[bicycle] video url==null!");
        return;
    }
    if (!m_MediaPlayer) return;
    m_MediaPlayer->SetPlayOnAwake(true);
    // An earlier hold that is still waiting would otherwise act on the newly opened video too.
    if (m_PausePlayCoroutine.IsRunning()) StopCoroutine(m_PausePlayCoroutine);
    m_VideoPath = url;
    Open(url, true);
    m_PausePlayCoroutine = StartCoroutine(PausePlay());
    SetVolume(1.0f);
    SetLooping(false);
    m_IsSwitchResolution = false;
    // Without a new callback the previous one stays in place.
    if (playStartCallBack) m_StartAction = std::move(playStartCallBack);
}

engine::Routine MediaPlayerItem::PausePlay() {
    // Yielding first means that ReadyPlay has stored the handle before this routine clears it.
    co_await engine::NextFrame{};
    while (true) {
        const bool ready = InReady();
        if (!ready || (m_MediaPlayer && m_MediaPlayer->isPlaying())) {
            // Held on its first moving frames until the ride starts; a ride already under way keeps it.
            if (ready && m_MediaPlayer) m_MediaPlayer->Pause();
            m_PausePlayCoroutine = {};
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

void MediaPlayerItem::PlayPreviewVideo(const std::string& url, TextureCallback playStartCallBack) {
    if (!m_MediaPlayer) return;
    // A new url is opened; the same url is simply played if prepared, which avoids loading it
    // again, and reopened if not.
    if (url != m_MediaPlayer->url()) {
        m_VideoPath = url;
        Open(url, true);
    } else if (m_MediaPlayer->isPrepared()) {
        m_MediaPlayer->Play();
    } else {
        Open(url, true);
    }
    m_StartAction = std::move(playStartCallBack);
    SetVolume(0.0f);
    MuteAudio(true);
    SetLooping(true);
}

void MediaPlayerItem::Play() {
    // After CloseVideo the url is empty, so there is nothing to play until another is opened.
    if (!m_MediaPlayer || m_MediaPlayer->url().empty()) return;
    if (m_MediaPlayer->isPrepared())
        m_MediaPlayer->Play();
    else
        Open(m_MediaPlayer->url(), true);
}

void MediaPlayerItem::Pause() {
    if (m_MediaPlayer) m_MediaPlayer->Pause();
}

void MediaPlayerItem::Stop() {
    // Clearing the remembered state means that a later switch, with the player neither playing nor
    // paused, only prepares the new url and seeks to 0.
    m_LastIsPlaying = false;
    m_LastIsPause = false;
    m_CurrentSeekMs = 0.0f;
    if (m_MediaPlayer) m_MediaPlayer->Stop();
}

void MediaPlayerItem::CloseVideo() {
    if (m_MediaPlayer) m_MediaPlayer->SetUrl(std::string());
}

void MediaPlayerItem::SeekPosition(float ms, std::function<void()> callback) {
    m_CurrentSeekMs = ms;
    StartCoroutine(SeekRoutine(std::move(callback)));
}

void MediaPlayerItem::SwitchViewPath(const std::string& url, std::function<void()> action) {
    if (!m_MediaPlayer) return;
    m_IsSwitchResolution = true;
    // When neither branch applies, the remembered values stand. Playing at 12000 ms, a first
    // switch stores 12000; a second one made before the player is running again still resumes at
    // 12000 and playing.
    if (m_MediaPlayer->isPlaying()) {
        m_LastIsPlaying = true;
        m_LastIsPause = false;
        m_CurrentSeekMs = GetCurrentTimeMs();
    } else if (m_MediaPlayer->isPaused()) {
        m_LastIsPlaying = false;
        m_LastIsPause = true;
        m_CurrentSeekMs = GetCurrentTimeMs();
    }
    // A switch that is replaced here never calls its action; only the last one does.
    if (m_SeekPositionCoroutine.IsRunning()) StopCoroutine(m_SeekPositionCoroutine);
    // m_VideoPath is not changed, so IsExistVideoPath still answers to the url the route was
    // opened with before the switch.
    Open(url, m_LastIsPlaying && !m_LastIsPause);
    m_SeekPositionCoroutine = StartCoroutine(SeekRoutine(std::move(action)));
}

engine::Routine MediaPlayerItem::SeekRoutine(std::function<void()> callback) {
    while (true) {
        // Readiness is read before the seek, so the loop ends only after a seek made on a prepared
        // player plus one frame. If the third pass is the first to find it prepared, three seeks
        // are made.
        const bool canPlay = m_MediaPlayer && m_MediaPlayer->isPrepared();
        if (m_MediaPlayer) m_MediaPlayer->Seek(m_CurrentSeekMs);
        co_await engine::NextFrame{};
        if (canPlay) break;
    }
    // Handle and flag are cleared before the callback, which may itself start a switch; clearing
    // them afterwards would wipe out the new one's state.
    m_SeekPositionCoroutine = {};
    m_IsSwitchResolution = false;
    if (callback) callback();
}

void MediaPlayerItem::Update() {
    if (engine::Time::frameCount() % frameDelayCount != 0) return;
    // The old sample moves on before the new one is taken: at frame 10 the position read at frame
    // 5 becomes the last one, and the two are five frames apart.
    m_LastPlayTimeMs = m_CurrentPlayTimeMs;
    m_CurrentPlayTimeMs = GetCurrentTimeMs();
}

void MediaPlayerItem::OnDisable() {
    if (m_SeekPositionCoroutine.IsRunning()) StopCoroutine(m_SeekPositionCoroutine);
    if (m_PausePlayCoroutine.IsRunning()) StopCoroutine(m_PausePlayCoroutine);
    m_SeekPositionCoroutine = {};
    m_PausePlayCoroutine = {};
    // A stopped SeekRoutine never reaches its own reset, and with the flag left set the texture
    // would stay black.
    m_IsSwitchResolution = false;
}

float MediaPlayerItem::GetCurrentTimeMs() const { return m_MediaPlayer ? static_cast<float>(m_MediaPlayer->timeMs()) : 0.0f; }

float MediaPlayerItem::GetDurationSecond() const { return m_MediaPlayer ? static_cast<float>(m_MediaPlayer->lengthMs() / 1000.0) : 0.0f; }

bool MediaPlayerItem::IsPlaying() const { return m_MediaPlayer && m_MediaPlayer->isPlaying(); }

bool MediaPlayerItem::IsPause() const { return m_MediaPlayer && m_MediaPlayer->isPaused(); }

bool MediaPlayerItem::IsFinished() const { return m_MediaPlayer && m_MediaPlayer->isFinished(); }

bool MediaPlayerItem::IsPlaybackStalled() const {
    if (!m_MediaPlayer) return false;
    if (m_MediaPlayer->isBuffering() || m_IsSwitchResolution || m_MediaPlayer->isSeeking()) return true;
    // Samples of 4000 and 4080 ms are movement; two equal samples differ by 0, below kStallMs, and
    // count as a stall. A paused player is not stalled on this ground.
    return m_MediaPlayer->isPlaying() && std::abs(m_CurrentPlayTimeMs - m_LastPlayTimeMs) < kStallMs;
}

bool MediaPlayerItem::HasValidTexture() const { return m_MediaPlayer && m_MediaPlayer->texture(); }

engine::Ref<engine::Texture> MediaPlayerItem::GetTexture() const {
    // HasValidTexture comes first because it also proves that m_MediaPlayer is set before
    // isSeeking is asked.
    if (!HasValidTexture() || m_IsSwitchResolution || m_MediaPlayer->isSeeking()) return BlackTexture();
    return m_MediaPlayer->texture();
}

void MediaPlayerItem::MuteAudio(bool bMute) {
    // Remembered even without a player; IsMuted answers from this field and does not ask the
    // player.
    m_Muted = bMute;
    if (m_MediaPlayer) m_MediaPlayer->SetDirectAudioMute(0, bMute);
}

bool MediaPlayerItem::IsMuted() const {
    if (!m_MediaPlayer) {
        ZVLogger::Error("[bicycle] m_MediaPlayer==null!");
        return false;
    }
    return m_Muted;
}

void MediaPlayerItem::SetVolume(float volume) {
    if (m_MediaPlayer) m_MediaPlayer->SetDirectAudioVolume(0, volume);
}

void MediaPlayerItem::SetLooping(bool looping) {
    if (m_MediaPlayer) m_MediaPlayer->SetIsLooping(looping);
}

}  // namespace dirudu
