#include "home/icons/rurir/RURirTemplates.h"

#include "engine/core/SceneObject.h"
#include "engine/templates/Templates.h"
#include "engine/ui/RectTransform.h"
#include "home/icons/rurir/UICompAppDetail.h"
#include "home/icons/rurir/UICompRURir.h"

namespace dirudu {

namespace {

// A view of the window's thousandth space: width and height in millimetres of the window.
template <class View>
engine::Ref<engine::SceneObject> MakeView(const char* name, float width, float height) {
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create(name);
    object->AddComponent<engine::RectTransform>()->SetSizeDelta({width, height});
    object->transform()->SetLocalScale(engine::Vector3::one * 0.001f);
    object->AddComponent<View>();
    return object;
}

}  // namespace

void RURirTemplates::Register() {
    engine::Templates::Register(UI_MR_LAB, [] { return MakeView<UICompRURir>(UI_MR_LAB, 1228.8f, 691.2f); });
    engine::Templates::Register(UI_MR_LAB_DETAIL_PANEL,
                                [] { return MakeView<UICompAppDetail>(UI_MR_LAB_DETAIL_PANEL, 600.0f, 540.0f); });
}

}  // namespace dirudu
