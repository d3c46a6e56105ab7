#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "framework/settings/AppSettings.h"
#include "home/shell/WidgetManager.h"
#include "home/shell/features/FeatureWindows.h"
#include "home/shell/tests/window/WindowFixture.h"

namespace dirudu::testing {

// The window rig with the feature windows registered; windows open through the window manager
// and are destroyed after each test.
class FeatureFixture : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        FeatureWindows::Register();
        FeatureWindows::RegisterTemplates();
        // The head is the main camera, where the home finds its centre.
        Head->sceneObject()->SetTag("MainCamera");
        Head->sceneObject()->AddComponent<engine::Camera>();
        // The edition's record is not loaded here.
        m_ScreenScale = AppSettings::DefaultScreenScale();
        AppSettings::DefaultScreenScale() = 1.0f;
        WidgetManager::Instance().Init();
        // The host's log event is the running host's: listen once it runs.
        m_Log.emplace();
    }
    void TearDown() override {
        for (const AppInfo& info : m_Opened) WidgetManager::Instance().TryDestroyWidget(info);
        Step(1);
        m_Log.reset();
        AppSettings::DefaultScreenScale() = m_ScreenScale;
        WindowFixture::TearDown();
    }

    static AppInfo Entry(const std::string& contentName, const std::string& label = "App") {
        return AppInfo(APPType::MRWidget, label, contentName, std::vector<std::uint8_t>(), "", 0, 0, "");
    }
    engine::Ref<MovableWidget> Open(const AppInfo& info, const engine::Vector3& position = {0, 0, 2}) {
        if (std::none_of(m_Opened.begin(), m_Opened.end(),
                         [&](const AppInfo& opened) { return opened.packageName == info.packageName; }))
            m_Opened.push_back(info);
        return WidgetManager::Instance().OpenWidget(info, position, engine::Quaternion::identity, false);
    }
    std::size_t LogCount(const std::string& fragment) const {
        std::size_t count = 0;
        for (const auto& entry : m_Log->entries()) count += entry.message.find(fragment) != std::string::npos ? 1 : 0;
        return count;
    }

    std::optional<engine::testing::LogCapture> m_Log;

private:
    std::vector<AppInfo> m_Opened;
    float m_ScreenScale = 1.0f;
};

}  // namespace dirudu::testing
