#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "framework/analytics/Bundle.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"
#include "home/shell/tests/RecordingAnalytics.h"
#include "framework/applist/AppInfo.h"
#include "framework/settings/AppSettings.h"
#include "home/shell/WidgetManager.h"
#include "home/shell/window/MovableWidget.h"
#include "home/shell/window/MovableWidgetTemplates.h"
#include "home/shell/window/WidgetContent.h"
#include "sdk/input/MoveablePhysicsObject.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/tests/pointer/PointerFixture.h"

namespace dirudu::testing {

// A content that sizes its window in Init, as contents do.
class SizedContent : public WidgetContent {
public:
    using WidgetContent::WidgetContent;
    void Init(const engine::Ref<MovableWidget>& widget) override {
        WidgetContent::Init(widget);
        SetSize(InitSize);
    }
    engine::Vector3 InitSize{1.6f, 0.9f, 0.02f};
};

// The pointer rig with the right laser at the origin along +z, the head there too, the window
// templates registered and analytics recorded; frames of 10 ms.
class WindowFixture : public PointerFixture {
protected:
    static constexpr float k_Frame = 0.01f;

    void SetUp() override {
        PointerFixture::SetUp();
        Rig.gaze->SetEnabled(false);
        Rig.left->SetEnabled(false);
        ARInteractiveItem::forceDeselectOnce = false;
        MoveablePhysicsObject::IsAnyObjectPickedUp = false;
        m_CommonDesign = AppSettings::UseCommonDesign();
        MovableWidgetTemplates::Register();
        auto analytics = std::make_unique<RecordingAnalytics>();
        Events = analytics->Events;
        DataAnalysisManager::Install(std::move(analytics));
    }
    void TearDown() override {
        DataAnalysisManager::Reset();
        AppSettings::UseCommonDesign() = m_CommonDesign;
        WidgetManager::LimitWidgetMaxScaleByDistance() = false;
        WidgetContent::SetAppClosed(false);
        MoveablePhysicsObject::IsAnyObjectPickedUp = false;
        PointerFixture::TearDown();
    }

    // An open window of the design 2 m ahead, its content sized in Init.
    engine::Ref<MovableWidget> OpenWindow(bool commonDesign, const std::string& packageName = "pkg.window",
                                          const engine::Vector3& position = {0, 0, 2}) {
        AppSettings::UseCommonDesign() = commonDesign;
        engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(
            commonDesign ? MovableWidgetTemplates::COMMON : MovableWidgetTemplates::CLASSIC);
        engine::Ref<MovableWidget> widget = object->GetComponent<MovableWidget>();
        widget->transform()->SetPosition(position);
        widget->widgetContent = std::make_shared<SizedContent>(
            std::make_shared<AppInfo>(APPType::MRWidget, "Window", packageName, std::vector<std::uint8_t>(), "", 0, 0, ""));
        widget->Open();
        // Past the click interval of the clock's start, as a running home is.
        Step(50);
        return widget;
    }
    void Step(int frames) { Frames(frames, k_Frame); }
    void Button(ControllerButton held) { Scripted->Held[0] = held; }

    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& sent : *Events) names.push_back(sent.name);
        return names;
    }

    std::shared_ptr<std::vector<RecordingAnalytics::Sent>> Events;

private:
    bool m_CommonDesign = false;
};

}  // namespace dirudu::testing
