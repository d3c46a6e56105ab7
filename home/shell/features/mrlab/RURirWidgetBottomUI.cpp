/*
 * Registers a builder for a 600 × 60 bar that carries the adapter component. This must happen
 * before RURirWidgetBottomAdapterFactory is used, which otherwise logs an error and returns none.
 */
#include "home/shell/features/mrlab/RURirWidgetBottomUI.h"

#include "engine/core/SceneObject.h"
#include "engine/templates/Templates.h"
#include "engine/ui/RectTransform.h"

namespace dirudu {

void RURirWidgetBottomUI::RegisterTemplate() {
    engine::Templates::Register(TEMPLATE, [] {
        engine::Ref<engine::SceneObject> object = engine::SceneObject::Create(TEMPLATE);
        object->AddComponent<engine::RectTransform>()->SetSizeDelta({600.0f, 60.0f});
        object->AddComponent<RURirWidgetBottomUI>();
        return object;
    });
}

}  // namespace dirudu
