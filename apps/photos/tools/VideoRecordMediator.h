#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "mvc/Mediator.h"

namespace dirudu {

class VideoRecordView;

// The recording view's mediator in the facade "VideoRecordModule"; the view listens itself.
class VideoRecordMediator : public mvc::Mediator {
public:
    static constexpr const char* NAME = "VideoRecordMediator";

    explicit VideoRecordMediator(engine::Ref<engine::SceneObject> viewObject);

    engine::Ref<VideoRecordView> View() const;
    void HandleNotification(const mvc::Notification& notification) override { (void)notification; }

private:
    engine::Ref<engine::SceneObject> m_ViewObject;
};

}  // namespace dirudu
