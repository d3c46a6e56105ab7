#include "devtools/diagnostics/DiagnosticScenes.h"

#include "devtools/debug/DebugInfoManager.h"
#include "devtools/debug/GlassesPoseMonitorPage.h"
#include "devtools/diagnostics/DataPersistenceExample.h"
#include "devtools/diagnostics/JsonDiagnostics.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace dirudu {

namespace {

void BuildJsonDiagnostics() {
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("JsonDiagnostics");
    object->AddComponent<testJSON>();
    object->AddComponent<testJsonObject>();
    object->AddComponent<testVector3>();
    object->AddComponent<Test>();
}

// The preview on a screen 1.5 m ahead, and the frame-rate overlay.
void BuildGlassesPreviewTest() {
    engine::Ref<engine::SceneObject> canvas = engine::SceneObject::Create("PreviewCanvas");
    canvas->AddComponent<engine::RectTransform>()->SetSizeDelta({459, 1020});
    canvas->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    canvas->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, 1.5f));
    canvas->transform()->SetLocalScale(engine::Vector3(0.001f, 0.001f, 0.001f));
    engine::Ref<engine::SceneObject> screen = engine::SceneObject::Create("TestScreen", canvas->transform());
    screen->AddComponent<engine::RectTransform>()->SetSizeDelta({459, 1020});
    engine::Ref<GlassesPreviewTest> test = canvas->AddComponent<GlassesPreviewTest>();
    test->testScreen = screen->AddComponent<engine::RawImage>();
    canvas->AddComponent<PoseEmulator>();
    canvas->AddComponent<DebugInfoManager>()->ShowDebugInfo();
}

}  // namespace

const std::vector<DiagnosticScenes::Scene>& DiagnosticScenes::Scenes() {
    static const std::vector<Scene> scenes = {
        {DATA_PERSISTENCE_SCENE, [] { engine::SceneObject::Create("DataPersistenceExample")->AddComponent<DataPersistenceExample>(); }},
        {JSON_SCENE, [] { BuildJsonDiagnostics(); }},
        {GLASSES_PREVIEW_SCENE, [] { BuildGlassesPreviewTest(); }},
    };
    return scenes;
}

}  // namespace dirudu
