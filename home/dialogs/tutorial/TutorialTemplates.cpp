#include "home/dialogs/tutorial/TutorialTemplates.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Image.h"
#include "home/dialogs/tutorial/FocusView.h"
#include "home/dialogs/tutorial/TutorialPrefabBase.h"
#include "sdk/core/notices/NoticeViews.h"

namespace dirudu {
namespace {

// A guide stand-in: a panel of the guide's name, 300 × 160 mm at the scale the node grows it to.
// The canvas is a child, so that the node's scaling of the root keeps its millimetres.
void RegisterGuide(const std::string& folder, const std::string& name, const engine::Color& colour) {
    engine::Templates::Register(folder + name, [name, colour] {
        engine::Ref<engine::SceneObject> root = engine::SceneObject::Create(name);
        root->AddComponent<TutorialPrefabBase>();
        engine::Ref<engine::SceneObject> canvas = notices::WorldCanvas("Canvas", root->transform(), engine::Vector2(200, 107));
        notices::Panel("Background", canvas->transform(), engine::Vector2(0, 0), engine::Vector2(200, 107), colour);
        notices::Label("Title", canvas->transform(), engine::Vector2(0, 0), engine::Vector2(190, 30), 16, name);
        return root;
    });
}

engine::Ref<engine::Transform> Corner(const char* name, const engine::Ref<engine::Transform>& parent) {
    // A corner mark 20 mm square; the frame's world scale sets its size.
    engine::Ref<engine::SceneObject> corner = engine::SceneObject::Create(name, parent);
    engine::Ref<engine::SceneObject> canvas = notices::WorldCanvas("Mark", corner->transform(), engine::Vector2(20, 20));
    notices::Panel("Fill", canvas->transform(), engine::Vector2(0, 0), engine::Vector2(20, 20),
                   engine::Color(1.0f, 0.85f, 0.3f, 1.0f));
    return corner->transform();
}

}  // namespace

void TutorialTemplates::Register() {
    engine::Templates::Register(FocusView::TemplatePath, [] {
        engine::Ref<engine::SceneObject> root = engine::SceneObject::Create("FocuseItem");
        engine::Ref<FocusView> view = root->AddComponent<FocusView>();
        view->LeftUpAnchor = Corner("LeftUpAnchor", root->transform());
        view->RightDownAnchor = Corner("RightDownAnchor", root->transform());
        return root;
    });
    for (const char* name : GuideNames) {
        RegisterGuide("Prefabs/Public/", name, engine::Color(0.15f, 0.2f, 0.3f, 0.9f));
        RegisterGuide("Prefabs/VD/", name, engine::Color(0.3f, 0.15f, 0.2f, 0.9f));
    }
}

}  // namespace dirudu
