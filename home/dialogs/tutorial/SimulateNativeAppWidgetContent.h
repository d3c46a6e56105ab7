#pragma once

#include <memory>

#include "engine/Forward.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "home/shell/window/WidgetContent.h"

namespace dirudu {

class ARInteractiveItem;

// The window of a simulated phone application of the window lesson: a still picture of the
// application in place of a running one. Putting the window down moves the lesson on.
class SimulateNativeAppWidgetContent : public WidgetContent {
public:
    static constexpr const char* NAME = "SimulateNativeAppWidgetContent";
    static constexpr const char* PICTURE_TEMPLATE = "TutorialPrefabs/WidgetContent";
    static constexpr const char* PICTURE_FOLDER = "Textures/";
    static constexpr const char* TRIGGER_SET_DOWN = "Trigger_SetDownApp";
    static constexpr engine::Vector3 CONTENT_SIZE{0.415385f, 1.0f, 0.3f};
    static constexpr float PICTURE_HEIGHT = 0.9f;
    static constexpr float PICTURE_DEPTH = 0.02f;

    using WidgetContent::WidgetContent;
    ~SimulateNativeAppWidgetContent() override;

    engine::Ref<ARInteractiveItem> m_Interactive;

    void Init(const engine::Ref<MovableWidget>& widget) override;
    const engine::Ref<engine::SceneObject>& Picture() const { return m_Picture; }

    // The picture's template: a textured quad with a box collider.
    static void RegisterTemplate();

private:
    engine::Ref<engine::SceneObject> m_Picture;
    engine::EventToken m_DeselectedToken = 0;
};

}  // namespace dirudu
