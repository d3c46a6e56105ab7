/*
 * Loads the recording view from its template together with a mediator for it, and keeps the
 * returned object so that unloading can pass that same object back with the mediator's name.
 */
#include "apps/photos/tools/VideoRecordModule.h"

#include <memory>

#include "apps/photos/tools/VideoRecordMediator.h"
#include "apps/photos/tools/VideoRecordView.h"
#include "engine/core/SceneObject.h"

namespace dirudu {

void VideoRecordModule::OnLoad() {
    videoRecordViewObject = LoadView(NAME, VideoRecordView::TEMPLATE,
                      [](engine::Ref<engine::SceneObject> view) -> std::shared_ptr<mvc::Mediator> {
                          return std::make_shared<VideoRecordMediator>(std::move(view));
                      });
}

void VideoRecordModule::OnUnload() { UnloadView(VideoRecordMediator::NAME, videoRecordViewObject); }

}  // namespace dirudu
