/*
 * Loads the view from its template with a mediator made around it, and keeps the resulting object
 * in takePictureViewObject, because OnUnload needs it together with the mediator's name.
 */
#include "apps/photos/tools/TakePictureModule.h"

#include <memory>

#include "apps/photos/tools/TakePictureMediator.h"
#include "apps/photos/tools/TakePictureView.h"
#include "engine/core/SceneObject.h"

namespace dirudu {

void TakePictureModule::OnLoad() {
    takePictureViewObject = LoadView(NAME, TakePictureView::TEMPLATE,
                      [](engine::Ref<engine::SceneObject> view) -> std::shared_ptr<mvc::Mediator> {
                          return std::make_shared<TakePictureMediator>(std::move(view));
                      });
}

void TakePictureModule::OnUnload() { UnloadView(TakePictureMediator::NAME, takePictureViewObject); }

}  // namespace dirudu
