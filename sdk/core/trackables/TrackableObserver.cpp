/*
 * Polls the frame's trackables on each update and raises an event for the first one whose database
 * index matches the behaviour's. TargetType picks the image or the plane list, and Observe turns
 * the tracking state into a found or lost event.
 */
#include "sdk/core/trackables/TrackableObserver.h"

#include "sdk/core/ZVFrame.h"
#include "sdk/core/trackables/ZVTrackableBehaviour.h"
#include "sdk/core/trackables/ZVTrackableImage.h"
#include "sdk/core/trackables/ZVTrackablePlane.h"

namespace dirudu {

void TrackableObserver::Start() { m_TrackableBehaviour = GetComponent<ZVTrackableBehaviour>(); }

template <class T>
void TrackableObserver::Observe(const std::shared_ptr<T>& trackable) {
    if (trackable->GetTrackingState() == TrackingState::Tracking) {
        const engine::Pose pose = trackable->GetCenterPose();
        FoundEvent.Invoke(pose.position, pose.rotation);
    } else {
        LostEvent.Invoke();
    }
}

void TrackableObserver::Update() {
    // Without a behaviour there is nothing to watch.
    if (!m_TrackableBehaviour) return;
    if (TargetType == TrackableType::TrackableImage) {
        ZVFrame::GetTrackables(m_TempTrackingImages, ZVTrackableQueryFilter::All);
        for (const auto& image : m_TempTrackingImages) {
            if (image->GetDataBaseIndex() != m_TrackableBehaviour->DatabaseIndex()) continue;
            Observe(image);
            // One match ends the frame's work, so at most one event fires per update.
            return;
        }
    } else {
        ZVFrame::GetTrackables(m_TempTrackingPlane, ZVTrackableQueryFilter::All);
        for (const auto& plane : m_TempTrackingPlane) {
            // An index of -1 means unbound. Storing the plane's index makes the next check match,
            // and later frames skip the other planes.
            if (m_TrackableBehaviour->DatabaseIndex() == -1) m_TrackableBehaviour->SetDatabaseIndex(plane->GetDataBaseIndex());
            if (plane->GetDataBaseIndex() != m_TrackableBehaviour->DatabaseIndex()) continue;
            Observe(plane);
            return;
        }
    }
}

}  // namespace dirudu
