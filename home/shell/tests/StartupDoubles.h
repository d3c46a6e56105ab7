/*
 * Stands in for the video player and the compositor's eye layers, so that startup tests can raise
 * events themselves and read back what was asked of each. Two helper structs install the doubles
 * through the static registration functions when constructed and clear them when destroyed. Each
 * keeps shared pointers to what it made, so a test can still inspect a double after the code under
 * test has dropped it.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "home/shell/startup/OverlayEyeLayer.h"
#include "home/shell/startup/ShellVideoPlayer.h"

namespace dirudu::testing {

// A video player the test drives: it records the calls and raises the events when told.
class ScriptedVideoPlayer : public ShellVideoPlayer {
public:
    // Records the address even when the load fails, and raises the error inside the call, before
    // the caller has got control back.
    void Load(const std::string& uri) override {
        loaded = uri;
        if (failOnLoad) OnError.Invoke("cannot open " + uri);
    }
    void Play() override { calls.push_back("play"); }
    void Pause() override { calls.push_back("pause"); }
    void Stop() override { calls.push_back("stop"); }
    engine::Ref<engine::Texture> GetVideoTexture() const override { return texture; }

    // The texture is set before the event, so a handler that asks for GetVideoTexture() finds the
    // picture; until then it is null.
    void ShowFirstFrame() {
        texture = engine::Object::New<engine::Texture2D>(8, 4);
        OnFirstFrameReady.Invoke();
    }

    bool failOnLoad = false;
    std::string loaded;
    std::vector<std::string> calls;
    engine::Ref<engine::Texture2D> texture;
};

// Registers a factory of scripted players and keeps the last one made.
struct ScriptedPlayers {
    // The factory captures this, so the struct has to stay where it is for as long as the factory
    // is registered.
    ScriptedPlayers() {
        ShellVideoPlayer::RegisterFactory([this](const engine::Ref<engine::Behaviour>&) {
            last = std::make_shared<ScriptedVideoPlayer>();
            last->failOnLoad = failOnLoad;
            return last;
        });
    }
    ~ScriptedPlayers() { ShellVideoPlayer::RegisterFactory(nullptr); }

    bool failOnLoad = false;
    // Null until the first player is made; a second player replaces it.
    std::shared_ptr<ScriptedVideoPlayer> last;
};

// An eye layer that writes what is done to it, in order, into a shared journal; its buffer
// handlers can be called as the compositor would.
class RecordingEyeLayer : public OverlayEyeLayer {
public:
    RecordingEyeLayer(std::string side, std::shared_ptr<std::vector<std::string>> journal)
        : m_Side(std::move(side)), m_Journal(std::move(journal)) {}

    void SetMainTexture(const engine::Ref<engine::Texture>& texture) override {
        mainTexture = texture;
        Note(texture ? "texture" : "no texture");
    }
    void SetEnabled(bool value) override {
        enabled = value;
        Note(value ? "on" : "off");
    }
    bool IsEnabled() const override { return enabled; }
    void SetDynamic(bool value) override {
        dynamic = value;
        Note(value ? "dynamic" : "static");
    }
    engine::EventToken SubscribeBufferChanged(BufferChanged handler) override {
        Note("subscribe");
        return m_Buffer.Subscribe(std::move(handler));
    }
    // Noted only if the token was really subscribed, so a repeated unsubscribe leaves no entry.
    void UnsubscribeBufferChanged(engine::EventToken token) override {
        if (m_Buffer.Unsubscribe(token)) Note("unsubscribe");
    }
    void HandOutBuffer(const engine::Ref<engine::RenderTexture>& buffer) { m_Buffer.Invoke(buffer); }
    std::size_t Subscribers() const { return m_Buffer.Count(); }

    engine::Ref<engine::Texture> mainTexture;
    bool enabled = false;
    bool dynamic = false;

private:
    void Note(const std::string& what) { m_Journal->push_back(m_Side + " " + what); }

    std::string m_Side;
    // Both eyes write into one journal, so the order between left and right can be checked too.
    std::shared_ptr<std::vector<std::string>> m_Journal;
    engine::Event<const engine::Ref<engine::RenderTexture>&> m_Buffer;
};

// Registers the recording layers as the compositor's.
struct RecordingEyeLayers {
    RecordingEyeLayers() {
        OverlayEyeLayer::RegisterMaker([this](const engine::Ref<engine::SceneObject>&, OverlayEyeLayer::Side side) {
            // Any side other than Left counts as right, and a new layer replaces the earlier one
            // of its side.
            auto layer = std::make_shared<RecordingEyeLayer>(side == OverlayEyeLayer::Side::Left ? "left" : "right", journal);
            (side == OverlayEyeLayer::Side::Left ? left : right) = layer;
            return layer;
        });
    }
    ~RecordingEyeLayers() { OverlayEyeLayer::RegisterMaker(nullptr); }

    std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<RecordingEyeLayer> left;
    std::shared_ptr<RecordingEyeLayer> right;
};

}  // namespace dirudu::testing
