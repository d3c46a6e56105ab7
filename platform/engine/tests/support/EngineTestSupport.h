#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/host/Host.h"
#include "engine/video/VideoPlayer.h"

namespace engine::testing {

// Collects every log message while alive.
class LogCapture {
public:
    struct Entry {
        std::string message;
        std::string stackTrace;
        LogType type;
    };
    LogCapture() {
        m_Token = Application::logMessageReceived().Subscribe(
            [this](const std::string& m, const std::string& s, LogType t) { m_Entries.push_back({m, s, t}); });
    }
    ~LogCapture() { Application::logMessageReceived().Unsubscribe(m_Token); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Entry>& entries() const { return m_Entries; }
    std::size_t Count(LogType type) const {
        std::size_t n = 0;
        for (const Entry& e : m_Entries) n += e.type == type ? 1 : 0;
        return n;
    }
    bool Contains(LogType type, const std::string& fragment) const {
        for (const Entry& e : m_Entries)
            if (e.type == type && e.message.find(fragment) != std::string::npos) return true;
        return false;
    }
    void Clear() { m_Entries.clear(); }

private:
    EventToken m_Token = 0;
    std::vector<Entry> m_Entries;
};

// A behaviour that records "<label>.<Callback>" for each lifecycle callback into a shared list.
class Recorder : public Behaviour {
public:
    std::vector<std::string>* log = nullptr;
    std::string label = "R";

    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void FixedUpdate() override { Add("FixedUpdate"); }
    void Update() override { Add("Update"); }
    void LateUpdate() override { Add("LateUpdate"); }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Add(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationFocus(bool focused) override { Add(focused ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationQuit() override { Add("Quit"); }
    void OnTransformChildrenChanged() override { Add("ChildrenChanged"); }

    void Add(const std::string& what) {
        if (log) log->push_back(label + "." + what);
    }
};

inline std::vector<std::string> Filter(const std::vector<std::string>& log, const std::string& fragment) {
    std::vector<std::string> out;
    for (const auto& e : log)
        if (e.find(fragment) != std::string::npos) out.push_back(e);
    return out;
}

// Runs frames of the manual clock until `done` holds or the generous real-time limit passes; work
// that finishes on other threads (transfers, file reads) gets a yield between frames.
inline bool RunFramesUntil(Host& host, const std::function<bool()>& done,
                           std::chrono::seconds limit = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        host.RunFrames(1);
        std::this_thread::yield();
    }
    return true;
}

// Waits until the worker of every video player in the scene has decoded all it can ahead, so that
// the next frame finds each picture due: a video's clock waits for a picture not decoded yet, and
// frames of the manual clock outrun a busy machine's decoding. False past the generous real-time
// limit.
inline bool WaitForVideoPictures(std::chrono::seconds limit = std::chrono::seconds(60)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (const Ref<VideoPlayer>& player : Object::FindObjectsOfType<VideoPlayer>(true))
        while (!player->isDecodedAhead()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::yield();
        }
    return true;
}

}  // namespace engine::testing
