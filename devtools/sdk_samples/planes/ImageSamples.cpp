/*
 * Turns the images an SDK session detects into scene objects, in three separate ways. The two
 * controllers poll ZVFrame for new images in Update and hand each image to a component on a
 * template copy, which then reads pose or size for itself on later updates. One keeps its copies
 * in a map by database index; the other hangs them under anchors and keeps no list. The last class
 * polls nothing and moves a single object on an observer's found and lost events. Image tracking
 * is switched through the session configuration.
 */
#include "devtools/sdk_samples/planes/ImageSamples.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "sdk/core/SessionState.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVFrame.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/config/ZVSessionConfig.h"
#include "sdk/core/trackables/TrackableObserver.h"
#include "sdk/core/trackables/ZVAnchor.h"
#include "sdk/core/trackables/ZVTrackableImage.h"

namespace dirudu {
namespace {

// The session's configuration with the image tracking mode, applied.
void SetImageTrackingMode(TrackableImageFindingMode mode) {
    // The fetched configuration is changed in one field and handed back whole, so the other
    // settings are passed on as they came. With no configuration yet the call does nothing, and
    // the mode is not remembered for later.
    std::shared_ptr<ZVSessionConfig> config = ZVSessionManager::Instance().SessionConfig();
    if (!config) return;
    config->ImageTrackingMode = mode;
    ZVSessionManager::Instance().SetConfiguration(config);
}

}  // namespace

// ------------------------------------------------------------------ image frames

void TrackingImageVisualizer::Update() {
    // Image stays null until the controller assigns it, so this test also guards the reads below.
    // Only the parts are hidden, not this object, so a later update can show them again.
    if (!Image || Image->GetTrackingState() != TrackingState::Tracking) {
        Show(false);
        return;
    }
    // Half extents, as the corners lie around the centre in the local XZ plane. An image 0.4 by
    // 0.2 gives a = 0.2 and b = 0.1: lower left at (-0.2, 0, -0.1), upper right at (0.2, 0, 0.1).
    const float a = Image->ExtentX() / 2.0f;
    const float b = Image->ExtentZ() / 2.0f;
    if (FrameLowerLeft) FrameLowerLeft->transform()->SetLocalPosition(engine::Vector3(-a, 0, -b));
    if (FrameLowerRight) FrameLowerRight->transform()->SetLocalPosition(engine::Vector3(a, 0, -b));
    if (FrameUpperLeft) FrameUpperLeft->transform()->SetLocalPosition(engine::Vector3(-a, 0, b));
    if (FrameUpperRight) FrameUpperRight->transform()->SetLocalPosition(engine::Vector3(a, 0, b));
    const engine::Pose centre = Image->GetCenterPose();
    // The corners hold local offsets, so moving this object carries along those parented under it.
    transform()->SetPositionAndRotation(centre.position, centre.rotation);
    Show(true);
}

void TrackingImageVisualizer::Show(bool shown) {
    for (const engine::Ref<engine::SceneObject>& part : {FrameLowerLeft, FrameLowerRight, FrameUpperLeft, FrameUpperRight, Axis})
        if (part) part->SetActive(shown);
}

void TrackingImageExampleController::Update() {
    if (ZVFrame::SessionStatus() != SessionState::Running) return;
    ZVFrame::GetTrackables(m_TempTrackingImages, ZVTrackableQueryFilter::New);
    ShowImages(m_TempTrackingImages);
}

// Matches each reported image against the map by database index. Images with the same index share
// one visualiser, which stays bound to the image it was made for.
void TrackingImageExampleController::ShowImages(const std::vector<std::shared_ptr<ZVTrackableImage>>& images) {
    for (const std::shared_ptr<ZVTrackableImage>& image : images) {
        if (!image) continue;
        const int index = image->GetDataBaseIndex();
        auto found = m_Visualizers.find(index);
        // A visualiser destroyed with the scene object under it counts as none.
        if (found != m_Visualizers.end() && !found->second) {
            m_Visualizers.erase(found);
            // The erased iterator is no longer valid; setting it to end lets the same pass build a
            // replacement below.
            found = m_Visualizers.end();
        }
        const bool stopped = image->GetTrackingState() == TrackingState::Stopped;
        // Being not stopped is enough, tracked or not: the visualiser hides itself until its image
        // is tracked.
        if (!stopped && found == m_Visualizers.end()) {
            ZVDebugger::Info("Create new TrackingImageVisualizer!");
            const engine::Pose centre = image->GetCenterPose();
            engine::Ref<engine::SceneObject> copy =
                engine::Templates::Instantiate(visualizerTemplate, centre.position, centre.rotation, nullptr);
            if (engine::Ref<TrackingImageVisualizer> visualizer = copy ? copy->GetComponent<TrackingImageVisualizer>() : nullptr) {
                visualizer->Image = image;
                copy->transform()->SetParent(transform());
                m_Visualizers[index] = visualizer;
            } else if (copy) {
                // A copy without the component could never be found through the map, so it is
                // removed at once. The index stays free for a later report.
                engine::Object::Destroy(copy);
            }
        } else if (stopped && found != m_Visualizers.end()) {
            // The reference is copied out first, because erasing the entry destroys the map's own.
            engine::Ref<TrackingImageVisualizer> visualizer = found->second;
            m_Visualizers.erase(found);
            engine::Object::Destroy(visualizer->sceneObject());
        }
        if (FitToScanOverlay) FitToScanOverlay->SetActive(false);
    }
}

void TrackingImageExampleController::EnableImageTracking() { SetImageTrackingMode(TrackableImageFindingMode::ENABLE); }

void TrackingImageExampleController::DisableImageTracking() { SetImageTrackingMode(TrackableImageFindingMode::DISABLE); }

// ------------------------------------------------------------------ markers

void TrackableImageBehaviour::Update() {
    // While tracking is lost the last scale stays.
    if (!m_DetectedMarker || m_DetectedMarker->GetTrackingState() != TrackingState::Tracking) return;
    const engine::Vector2 size = m_DetectedMarker->Size();
    // The image's height goes to the z axis, as the model lies flat in XZ, and the model keeps its
    // own thickness in y. A size of 0.3 by 0.2 gives (0.3, y, 0.2).
    transform()->SetLocalScale(engine::Vector3(size.x, transform()->localScale().y, size.y));
}

void MarkerDetecter::Update() {
    ZVFrame::GetTrackables(m_NewMarkers, ZVTrackableQueryFilter::New);
    for (const std::shared_ptr<ZVTrackableImage>& image : m_NewMarkers) {
        if (!image) continue;
        ZVDebugger::Info("[MarkerDetecter] Get New TrackableImages!! " + std::to_string(image->TrackableNativeHandle));
        engine::Ref<ZVAnchor> anchor = image->CreateAnchor();
        if (!anchor) continue;
        engine::Ref<engine::SceneObject> marker =
            engine::Templates::Instantiate(markerTemplate, engine::Vector3::zero, engine::Quaternion::identity, anchor->transform());
        if (!marker) continue;
        // A marker without the behaviour still stays under its anchor, but keeps the template's
        // scale.
        if (engine::Ref<TrackableImageBehaviour> behaviour = marker->GetComponent<TrackableImageBehaviour>()) behaviour->Initialize(image);
    }
}

void MarkerDetecter::SwitchImageTrackingMode(bool on) {
    SetImageTrackingMode(on ? TrackableImageFindingMode::ENABLE : TrackableImageFindingMode::DISABLE);
}

// ------------------------------------------------------------------ observer test

void TrackableFoundTest::Start() {
    if (engine::Ref<engine::SceneObject> room = engine::SceneObject::Find("EmulatorRoom")) engine::Object::Destroy(room);
    // Hidden before subscribing, so that only a found event can bring it up.
    if (Obj) Obj->SetActive(false);
    if (!Observer) return;
    Observer->FoundEvent += ZVEvent<const engine::Vector3&, const engine::Quaternion&>::Handler(this, &TrackableFoundTest::Found);
    Observer->LostEvent += ZVEvent<>::Handler(this, &TrackableFoundTest::Lost);
}

void TrackableFoundTest::OnDestroy() {
    if (!Observer) return;
    // Handlers are built anew from the same object and method as in Start, so removal relies on
    // their comparing equal. Left in place, they would call into a destroyed object.
    Observer->FoundEvent -= ZVEvent<const engine::Vector3&, const engine::Quaternion&>::Handler(this, &TrackableFoundTest::Found);
    Observer->LostEvent -= ZVEvent<>::Handler(this, &TrackableFoundTest::Lost);
}

void TrackableFoundTest::Found(const engine::Vector3& pos, const engine::Quaternion& qua) {
    if (!Obj) return;
    // Placed before it is shown, so it does not appear at its former pose.
    Obj->transform()->SetPositionAndRotation(pos, qua);
    Obj->SetActive(true);
}

void TrackableFoundTest::Lost() {
    if (Obj) Obj->SetActive(false);
}

}  // namespace dirudu
