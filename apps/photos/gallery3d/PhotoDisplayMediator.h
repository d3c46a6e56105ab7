#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "mvc/Mediator.h"

namespace dirudu::gallery {

class PhotoEntity;
class PhotoEntityDisplayState;
class PhotoEntityFallbackState;

// Flies a clicked photo 0.6 in front of the gallery and back on a second click, another photo's
// click or an album change.
class PhotoDisplayMediator : public mvc::Mediator {
public:
    static constexpr const char* NAME = "PhotoDisplayMediator";
    static constexpr float DISPLAY_DISTANCE = 0.6f;

    explicit PhotoDisplayMediator(engine::Ref<engine::SceneObject> viewObject);

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const mvc::Notification& notification) override;

    const engine::Ref<PhotoEntity>& DisplayEntity() const { return m_DisplayEntity; }

private:
    void Display();

    engine::Ref<engine::SceneObject> m_ViewObject;
    engine::Ref<PhotoEntity> m_DisplayEntity;
    std::shared_ptr<PhotoEntityDisplayState> m_PhotoEntityDisplayState;
    std::shared_ptr<PhotoEntityFallbackState> m_PhotoEntityFallbackState;
};

}  // namespace dirudu::gallery
