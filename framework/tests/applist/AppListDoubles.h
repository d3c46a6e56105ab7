#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "framework/applist/AppIcons.h"
#include "framework/applist/AppInfo.h"
#include "framework/applist/AppWindows.h"

namespace dirudu::testing {

// A window manager that makes one plain object per entry and records every call.
class RecordingWindows : public AppWindows::Service {
public:
    struct Opened {
        std::string packageName;
        engine::Vector3 position;
        engine::Quaternion rotation;
        bool autoPickUp = false;
    };
    engine::Ref<engine::Behaviour> Open(const AppInfo& info, const engine::Vector3& position,
                                        const engine::Quaternion& rotation, bool autoPickUp) override {
        opened.push_back({info.packageName, position, rotation, autoPickUp});
        engine::Ref<engine::Behaviour>& window = windows[info.packageName];
        if (!window) window = engine::SceneObject::Create(info.packageName)->AddComponent<engine::Behaviour>();
        return window;
    }
    bool Destroy(const AppInfo& info) override {
        destroyed.push_back(info.packageName);
        return windows.erase(info.packageName) != 0;
    }
    engine::Ref<engine::Behaviour> Find(const AppInfo& info) override {
        auto it = windows.find(info.packageName);
        return it == windows.end() ? engine::Ref<engine::Behaviour>() : it->second;
    }

    std::vector<Opened> opened;
    std::vector<std::string> destroyed;
    std::map<std::string, engine::Ref<engine::Behaviour>> windows;
};

// Registers a window manager for the test's life.
struct RegisteredWindows {
    RegisteredWindows() { AppWindows::Register(windows); }
    ~RegisteredWindows() { AppWindows::Register(nullptr); }
    std::shared_ptr<RecordingWindows> windows = std::make_shared<RecordingWindows>();
};

// Icons that answer a web page's picture (a 64 × 64 texture) at once and nothing for other kinds;
// the edit mode is the test's.
class WebPictureIcons : public AppIcons::Service {
public:
    engine::Ref<engine::Behaviour> CreateIcon(const std::shared_ptr<AppInfo>&, AppIcons::TextureLookup) override { return {}; }
    void SetInteractable(const engine::Ref<engine::Behaviour>&, bool) override {}
    bool IsIcon(const engine::Ref<engine::SceneObject>& object) override { return object && object->name() == "icon"; }
    void LoadIconTexture(AppInfo& info, AppIcons::TextureCallback callback) override {
        ++loads;
        if (info.appType() == APPType::WebView)
            callback(SharedTexture::Adopt(engine::Object::New<engine::Texture2D>(64, 64)));
    }
    bool IsIconEditorMode() override { return editorMode; }

    bool editorMode = false;
    int loads = 0;
};

struct RegisteredIcons {
    RegisteredIcons() { AppIcons::Register(icons); }
    ~RegisteredIcons() { AppIcons::Register(nullptr); }
    std::shared_ptr<WebPictureIcons> icons = std::make_shared<WebPictureIcons>();
};

}  // namespace dirudu::testing
