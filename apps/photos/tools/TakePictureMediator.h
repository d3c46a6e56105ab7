#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "mvc/Mediator.h"

namespace dirudu {

class TakePictureView;

// The snapshot view's mediator in the facade "TakePictureModule"; the view listens itself.
class TakePictureMediator : public mvc::Mediator {
public:
    static constexpr const char* NAME = "TakePictureMediator";

    explicit TakePictureMediator(engine::Ref<engine::SceneObject> viewObject);

    engine::Ref<TakePictureView> View() const;
    void HandleNotification(const mvc::Notification& notification) override { (void)notification; }

private:
    engine::Ref<engine::SceneObject> m_ViewObject;
};

}  // namespace dirudu
