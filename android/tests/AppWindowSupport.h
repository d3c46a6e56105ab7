#pragma once
// The pieces of the launch service's and app windows' tests: a phone with the launch service, the
// window template, the "NATIVE_*" events as they are raised, and a display the test drives itself.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "AndroidTestSupport.h"
#include "android/Application2DManager.h"
#include "android/BaseApplication2D.h"
#include "android/IDisplayProxy.h"
#include "android/ITouchHandlerProxy.h"
#include "android/LaunchCallback.h"
#include "android/LaunchManager.h"
#include "android/SimpleApplication2D.h"
#include "engine/render/RenderSystem.h"
#include "framework/events/EventCenter.h"
#include "phone/PhoneControl.h"

namespace dirudu::testing {

// A display whose values the test sets; it counts its reads.
class FakeDisplay : public IDisplayProxy {
public:
    FakeDisplay(int id, int width, int height, int rotation = 0)
        : id(id), width(width), height(height), rotation(rotation) {}

    int GetDisplayId() override {
        ++reads;
        return id;
    }
    int GetWidth() override {
        ++reads;
        return width;
    }
    int GetHeight() override {
        ++reads;
        return height;
    }
    int GetRotation() override {
        ++reads;
        return rotation;
    }
    int CreateTexture() override {
        ++reads;
        ++textures;
        return texture;
    }
    engine::Vector3 GetPosition() override {
        ++reads;
        return position;
    }
    engine::Vector3 GetOrientation() override {
        ++reads;
        return orientation;
    }

    int id, width, height, rotation;
    int texture = 0;
    int textures = 0;
    int reads = 0;
    engine::Vector3 position{0, 0, 0};
    engine::Vector3 orientation{0, 0, 0};
};

// A window of a fake display with a bare model, as web windows are.
class PlainWindow : public BaseApplication2D {
public:
    explicit PlainWindow(std::shared_ptr<IDisplayProxy> display) : BaseApplication2D(std::move(display)) {}
    engine::Ref<engine::Material> getMaterial() override { return nullptr; }
    void Update() override { ++updates; }
    int updates = 0;
};

struct TouchRecord {
    int displayId, x, y, action;
    bool operator==(const TouchRecord&) const = default;
};

class RecordingTouchHandler : public ITouchHandlerProxy {
public:
    void touch(int displayId, int x, int y, int action) override { touches.push_back({displayId, x, y, action}); }
    std::vector<TouchRecord> touches;
};

struct NativeEvent {
    std::string name;
    std::shared_ptr<BaseApplication2D> window;  // the display events
    std::string packageName;                    // NATIVE_APP_CLOSED
};

class AppWindowFixture : public AndroidFixture {
protected:
    void TearDown() override {
        AndroidServices::Register(std::shared_ptr<ILaunchServiceCheck>());
        AndroidFixture::TearDown();
    }

    // The phone (optionally without its launch service), the host with the window template, and the
    // events recorded from now on. With pixels, the host renders through OpenGL ES.
    void StartWindows(bool launchService = true, bool pixels = false) {
        m_PhoneOptions.launchService = launchService;
        Start();
        if (pixels) {
            ASSERT_TRUE(engine::RenderSystem::Configure({engine::RendererType::Headless, 64, 64}));
        }
        SimpleApplication2D::RegisterTemplates();
        for (const char* name : {LaunchCallback::NATIVE_DISPLAY_ADDED, LaunchCallback::NATIVE_DISPLAY_REMOVED,
                                 LaunchCallback::NATIVE_APP_RESIZED, LaunchCallback::NATIVE_APP_CLOSED}) {
            EventCenter::Instance()->AddEventListener(
                name, EventCenter::Handler([this](const std::any& sender, const EventCenter::Args& args) {
                    NativeEvent event{args.eventName, nullptr, ""};
                    if (auto* window = std::any_cast<std::shared_ptr<BaseApplication2D>>(&args.param))
                        event.window = *window;
                    if (auto* package = std::any_cast<std::string>(&args.param)) event.packageName = *package;
                    EXPECT_TRUE(std::any_cast<std::shared_ptr<LaunchCallback>>(&sender)) << args.eventName;
                    m_Events.push_back(event);
                }));
        }
    }

    bool Launch(const std::string& packageName, int width = 1080, int height = 1920) {
        return LaunchManager::Instance().requestLaunchApp(packageName, width, height);
    }
    // Runs frames until the display has a window.
    std::shared_ptr<BaseApplication2D> WindowOf(int displayId) {
        engine::Ref<Application2DManager> windows = Application2DManager::Instance();
        RunUntil([&] { return windows->hasApplication(displayId); });
        return windows->getApplicationByName(displayId);
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& event : m_Events) names.push_back(event.name);
        return names;
    }

    std::vector<NativeEvent> m_Events;
};

}  // namespace dirudu::testing
