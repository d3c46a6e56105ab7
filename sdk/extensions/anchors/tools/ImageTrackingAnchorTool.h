#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Pose.h"

namespace dirudu {

class TrackingImageVisualizerForAnchor;
class ZVWorldAnchor;
class ZVWorldAnchorStore;

// Aligns content with a printed image of the tracking database: a frame shows on the image once
// it is seen; with useMap its confirmation saves a world anchor there under anchorKey (at most
// once a second), which the next start loads. Every frame while started it reports the pose of
// the anchor (useMap) or of the image, in the frames in which that source is tracked.
class ImageTrackingAnchorTool : public engine::Behaviour {
public:
    using AnchorLoadedHandler = std::function<void(const std::string& key, const engine::Ref<ZVWorldAnchor>& anchor)>;
    using PoseHandler = std::function<void(const engine::Pose& pose)>;

    std::vector<AnchorLoadedHandler> OnAnchorLoaded;
    std::vector<PoseHandler> OnAnchorPoseUpdate;
    // The view template of the frame (with its TrackingImageVisualizerForAnchor).
    std::string TrackingImageVisualizerPrefab;
    int usedImageIndex = 0;
    bool useMap = false;
    std::string anchorKey;

    void Start() override;
    void Update() override;

    void LoadAnchor();
    void SaveAnchor();
    void Unlock();
    void SwitchTrackableImage(bool isopen);

    const engine::Ref<TrackingImageVisualizerForAnchor>& visualizer() const { return m_Visualizer; }
    const engine::Ref<ZVWorldAnchor>& currentAnchor() const { return m_CurrentAnchor; }

private:
    void RaiseLoaded(const std::string& key, const engine::Ref<ZVWorldAnchor>& anchor);

    engine::Ref<TrackingImageVisualizerForAnchor> m_Visualizer;
    bool m_IsStart = true;
    std::shared_ptr<ZVWorldAnchorStore> m_AnchorStore;
    engine::Ref<ZVWorldAnchor> m_CurrentAnchor;
    bool m_SaveLock = false;
};

}  // namespace dirudu
