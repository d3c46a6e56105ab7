/*
 * Watches the tracked images for the chosen index, puts one frame on the image and reports a pose
 * to the listeners. With useMap, Start asks for the store, the frame's confirmation leads to
 * SaveAnchor, and both loading and saving set the current anchor and announce it through
 * RaiseLoaded. Without useMap the pose comes straight from the image and Start requests no store.
 * Callbacks hold a reference to the tool and test it first, because they may run after it is gone.
 */
#include "sdk/extensions/anchors/tools/ImageTrackingAnchorTool.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVFrame.h"
#include "sdk/core/trackables/TrackableTypes.h"
#include "sdk/core/trackables/ZVTrackableImage.h"
#include "sdk/extensions/anchors/ZVWorldAnchor.h"
#include "sdk/extensions/anchors/ZVWorldAnchorStore.h"
#include "sdk/extensions/anchors/tools/TrackingImageVisualizerForAnchor.h"

namespace dirudu {

void ImageTrackingAnchorTool::Start() {
    if (useMap) LoadAnchor();
}

void ImageTrackingAnchorTool::RaiseLoaded(const std::string& key, const engine::Ref<ZVWorldAnchor>& anchor) {
    // A copy is called, so handlers may change OnAnchorLoaded while they run.
    const std::vector<AnchorLoadedHandler> handlers = OnAnchorLoaded;
    for (const AnchorLoadedHandler& handler : handlers)
        if (handler) handler(key, anchor);
}

void ImageTrackingAnchorTool::LoadAnchor() {
    engine::Ref<ImageTrackingAnchorTool> self(this);
    ZVWorldAnchorStore::GetAsync([self](std::shared_ptr<ZVWorldAnchorStore> store) {
        if (!self) return;
        ZVDebugger::Info("[ImageTrackingAnchorTool] Get world anchor map success.");
        // The store is kept before the key is looked up, so SaveAnchor can work on a first run
        // when nothing is stored under anchorKey yet.
        self->m_AnchorStore = std::move(store);
        const std::optional<std::vector<std::string>> ids = self->m_AnchorStore->GetAllIds();
        if (!ids) {
            ZVDebugger::Info("[ImageTrackingAnchorTool] Can not get any keys...");
            return;
        }
        if (std::find(ids->begin(), ids->end(), self->anchorKey) == ids->end()) return;
        // Load needs an object to hang under the anchor, so an empty one named after the key
        // serves as the holder.
        engine::Ref<engine::SceneObject> holder = engine::SceneObject::Create(self->anchorKey);
        self->m_CurrentAnchor = self->m_AnchorStore->Load(self->anchorKey, holder);
        ZVDebugger::Info("[ImageTrackingAnchorTool] Find the anchor \xEF\xBC\x9A" + self->anchorKey);
        self->RaiseLoaded(self->anchorKey, self->m_CurrentAnchor);
    });
}

void ImageTrackingAnchorTool::Update() {
    // While switched off, the tool neither looks for the image nor reports a pose, even for an
    // anchor that is tracked.
    if (!m_IsStart) return;
    std::vector<std::shared_ptr<ZVTrackableImage>> images;
    ZVFrame::GetTrackables(images, ZVTrackableQueryFilter::All);
    for (const std::shared_ptr<ZVTrackableImage>& image : images) {
        if (!image || image->GetDataBaseIndex() != usedImageIndex) continue;
        // The frame is made once, at the pose the image has at that moment, and reused afterwards.
        // The confirm handler is therefore added once too, and only if useMap is set by then.
        if (!m_Visualizer) {
            const engine::Pose pose = image->GetCenterPose();
            engine::Ref<engine::SceneObject> object =
                engine::Templates::Instantiate(TrackingImageVisualizerPrefab, pose.position, pose.rotation);
            m_Visualizer = object ? object->GetComponent<TrackingImageVisualizerForAnchor>()
                                  : engine::Ref<TrackingImageVisualizerForAnchor>();
            if (m_Visualizer) {
                m_Visualizer->Image = image;
                if (useMap) {
                    engine::Ref<ImageTrackingAnchorTool> self(this);
                    m_Visualizer->OnConfirm.push_back([self] {
                        if (self) self->SaveAnchor();
                    });
                }
            }
        }
        // The first image with the index wins; further ones are not looked at.
        break;
    }
    std::optional<engine::Pose> pose;
    // The two sources don't stand in for each other: with useMap nothing is reported until an
    // anchor has been loaded or saved, even if the image itself is tracked. A source that isn't
    // tracking leaves pose empty and the handlers are not called.
    if (useMap) {
        if (m_CurrentAnchor && m_CurrentAnchor->GetTrackingState() == TrackingState::Tracking)
            pose = m_CurrentAnchor->GetCenterPose();
    } else if (m_Visualizer && m_Visualizer->Image && m_Visualizer->Image->GetTrackingState() == TrackingState::Tracking) {
        pose = m_Visualizer->Image->GetCenterPose();
    }
    if (!pose) return;
    const std::vector<PoseHandler> handlers = OnAnchorPoseUpdate;
    for (const PoseHandler& handler : handlers)
        if (handler) handler(*pose);
}

void ImageTrackingAnchorTool::SaveAnchor() {
    // Saving needs the store, a frame whose image is tracked right now, and a key. The lock also
    // ends up here: after a save at 0 s, a confirmation at 0.4 s only logs the warning, while one
    // at 1.2 s saves again.
    if (!m_AnchorStore || m_SaveLock || !m_Visualizer || anchorKey.empty() || !m_Visualizer->Image ||
        m_Visualizer->Image->GetTrackingState() != TrackingState::Tracking) {
        ZVDebugger::Warning("[ImageTrackingAnchorTool] Can not save the anchor!");
        return;
    }
    engine::Ref<ImageTrackingAnchorTool> self(this);
    Invoke("Unlock", [self] {
        if (self) self->Unlock();
    }, 1.0f);
    m_AnchorStore->Delete(anchorKey);
    ZVDebugger::Info("[ImageTrackingAnchorTool] Save the anchor.");
    m_SaveLock = true;
    // The anchor is made at the frame's own position and rotation, not at a pose read from the
    // image.
    const engine::Ref<engine::Transform> frame = m_Visualizer->transform();
    m_CurrentAnchor = m_AnchorStore->AddAnchor(anchorKey, engine::Pose(frame->position(), frame->rotation()));
    // Announced even when AddAnchor returned null, so handlers must test the anchor.
    RaiseLoaded(anchorKey, m_CurrentAnchor);
}

void ImageTrackingAnchorTool::Unlock() { m_SaveLock = false; }

// Stops or resumes Update's work and hides or shows the frame with it. The frame, the current
// anchor and the store are kept, so switching back on continues with the same ones.
void ImageTrackingAnchorTool::SwitchTrackableImage(bool isopen) {
    ZVDebugger::Info(std::string("[ImageTrackingAnchorTool] SwitchTrackableImage:") + (isopen ? "True" : "False"));
    m_IsStart = isopen;
    if (m_Visualizer) m_Visualizer->sceneObject()->SetActive(isopen);
}

}  // namespace dirudu
