#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace dirudu {

class TrackableObserver;
class ZVTrackableImage;

// Corner frames and an axis on one detected image, shown while it is tracked.
class TrackingImageVisualizer : public engine::Behaviour {
public:
    std::shared_ptr<ZVTrackableImage> Image;
    engine::Ref<engine::SceneObject> FrameLowerLeft;
    engine::Ref<engine::SceneObject> FrameLowerRight;
    engine::Ref<engine::SceneObject> FrameUpperLeft;
    engine::Ref<engine::SceneObject> FrameUpperRight;
    engine::Ref<engine::SceneObject> Axis;

    void Update() override;

private:
    void Show(bool shown);
};

// One visualiser per database image while the session runs: made when its image is first
// reported, destroyed when the image is reported stopped; any report hides the scan overlay.
class TrackingImageExampleController : public engine::Behaviour {
public:
    // A view template holding a TrackingImageVisualizer.
    std::string visualizerTemplate;
    engine::Ref<engine::SceneObject> FitToScanOverlay;

    void Update() override;
    // The per-frame step for the images reported in it.
    void ShowImages(const std::vector<std::shared_ptr<ZVTrackableImage>>& images);
    void EnableImageTracking();
    void DisableImageTracking();

    const std::map<int, engine::Ref<TrackingImageVisualizer>>& visualizers() const { return m_Visualizers; }

private:
    std::map<int, engine::Ref<TrackingImageVisualizer>> m_Visualizers;
    std::vector<std::shared_ptr<ZVTrackableImage>> m_TempTrackingImages;
};

// A model on a detected image, scaled to the image's width and height while it is tracked.
class TrackableImageBehaviour : public engine::Behaviour {
public:
    void Update() override;
    void Initialize(std::shared_ptr<ZVTrackableImage> marker) { m_DetectedMarker = std::move(marker); }
    const std::shared_ptr<ZVTrackableImage>& marker() const { return m_DetectedMarker; }

private:
    std::shared_ptr<ZVTrackableImage> m_DetectedMarker;
};

// Anchors a copy of the marker template on each image new in a frame.
class MarkerDetecter : public engine::Behaviour {
public:
    // A view template holding a TrackableImageBehaviour.
    std::string markerTemplate;

    void Update() override;
    void SwitchImageTrackingMode(bool on);

private:
    std::vector<std::shared_ptr<ZVTrackableImage>> m_NewMarkers;
};

// Shows an object where its observer finds the trackable and hides it when lost. The room model
// of the editor's emulator has no place on the glasses and goes as the test starts.
class TrackableFoundTest : public engine::Behaviour {
public:
    engine::Ref<TrackableObserver> Observer;
    engine::Ref<engine::SceneObject> Obj;

    void Start() override;
    void OnDestroy() override;
    void Found(const engine::Vector3& pos, const engine::Quaternion& qua);
    void Lost();
};

}  // namespace dirudu
