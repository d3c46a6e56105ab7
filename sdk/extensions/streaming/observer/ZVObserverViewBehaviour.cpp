/*
 * Builds the capture camera's rig and applies pose, projection, layer mask and debug panel changes
 * to it. RegisterTemplates has to run before a rig is instantiated from TemplatePath. Awake gives
 * the camera a default projection, which stands until UpdateCameraParam is called with other
 * angles. The setters skip a part that is not set.
 */
#include "sdk/extensions/streaming/observer/ZVObserverViewBehaviour.h"

#include <cstdio>
#include <string>

#include "engine/templates/Templates.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/extensions/compositor/ProjectMatrixUtility.h"

namespace dirudu {

namespace {

// Four rows of four values, tab-separated, five decimals.
std::string MatrixText(const engine::Matrix4x4& m) {
    std::string text;
    char value[32];
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            // snprintf cuts a very long number to 31 characters instead of writing past the
            // buffer.
            std::snprintf(value, sizeof(value), "%.5f", m(row, column));
            text += value;
            text += column < 3 ? "\t" : "\n";
        }
    }
    return text;
}

}  // namespace

NativeMat3f ZVObserverViewBehaviour::DefaultFCC() {
    return NativeMat3f(engine::Vector3(1402.0653f, 0.0f, 0.0f), engine::Vector3(0.0f, 1401.163f, 0.0f),
                       engine::Vector3(939.51337f, 545.53577f, 1.0f));
}

void ZVObserverViewBehaviour::RegisterTemplates() {
    engine::Templates::Register(TemplatePath, [] {
        engine::Ref<engine::SceneObject> root = engine::SceneObject::Create("ZVObserverViewBehaviour");
        // The root stays inactive while it is put together, so that Awake runs with the camera and
        // debug object already assigned. If it ran earlier, its calls would find them empty and
        // skip both the default projection and the hiding of the panel.
        root->SetActive(false);
        engine::Ref<engine::SceneObject> cameraRoot = engine::SceneObject::Create("CameraRoot", root->transform());
        engine::Ref<engine::Camera> camera = engine::SceneObject::Create("CaptureCamera", cameraRoot->transform())->AddComponent<engine::Camera>();
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(engine::Color(0, 0, 0, 0));
        camera->SetNearClipPlane(0.1f);
        camera->SetFarClipPlane(1000.0f);
        engine::Ref<engine::SceneObject> debugInfo = engine::SceneObject::Create("DebugInfo", root->transform());
        engine::Ref<ZVObserverViewBehaviour> behaviour = root->AddComponent<ZVObserverViewBehaviour>();
        behaviour->m_CameraRoot = cameraRoot->transform();
        behaviour->CaptureCamera = camera;
        behaviour->m_DebugInfo = debugInfo;
        // Activation comes after the last assignment; set any new field that Awake reads above
        // this line.
        root->SetActive(true);
        return root;
    });
}

void ZVObserverViewBehaviour::Awake() {
    SwitchDebugPanel(false);
    // The size passed here belongs with the defualtFCC values, so change the two together.
    UpdateCameraParam(ProjectMatrixUtility::CalculateFOVByFCC(defualtFCC, 1920, 1080));
}

void ZVObserverViewBehaviour::UpdateCameraParam(const Fov4f& fov) {
    if (!CaptureCamera) return;
    // The clip planes are baked into the matrix, so changing them on the camera later needs
    // another call of this method.
    const engine::Matrix4x4 projection = ProjectMatrixUtility::PerspectiveOffCenter(
        fov.left, fov.right, fov.bottom, fov.top, CaptureCamera->nearClipPlane(), CaptureCamera->farClipPlane());
    CaptureCamera->SetProjectionMatrix(projection);
    ZVDebugger::Info("[ZVObserverViewBehaviour] UpdateCameraParam:" + MatrixText(projection));
}

void ZVObserverViewBehaviour::UpdatePose(const engine::Pose& pose) {
    // Moves the parent object, so the camera keeps its local placement under it.
    if (m_CameraRoot) m_CameraRoot->SetPositionAndRotation(pose.position, pose.rotation);
}

void ZVObserverViewBehaviour::SwitchDebugPanel(bool isopen) {
    if (m_DebugInfo) m_DebugInfo->SetActive(isopen);
}

// The mask is applied as given; ObserverViewer has already inverted it for Exclusive.
void ZVObserverViewBehaviour::SetCullingMask(int mask) {
    if (CaptureCamera) CaptureCamera->SetCullingMask(mask);
}

}  // namespace dirudu
