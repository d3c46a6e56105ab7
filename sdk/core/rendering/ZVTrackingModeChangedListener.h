#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "sdk/core/TrackingType.h"
#include "sdk/core/ZVEvent.h"

namespace dirudu {

class ZVTrackingModeChangedTip;

// Decides when the tracking-mode change tip shows: a change to six or three degrees of freedom
// shows the tip (after three frames the renderer submits its pictures) until tracking is found
// and the switch is done, at most six seconds; hiding it, the renderer goes on submitting its last
// picture for three frames. A change while the tip shows starts the waiting again. The session
// makes one when it is created. Its routines run on the SDK's updater, on the main thread.
class ZVTrackingModeChangedListener {
public:
    using OnTrackStateChangedEvent = ZVEvent<bool, engine::Ref<engine::RenderTexture>, engine::Ref<engine::RenderTexture>>;
    using OnTrackStateChangedDel = OnTrackStateChangedEvent::Handler;

    static constexpr float MinTimeLastLimited = 0.0f;
    static constexpr float MaxTimeLastLimited = 6.0f;
    // Rewritten in the current language by the UI kit.
    static inline std::string TRACKING_MODE_SWITCH_TIP = "Tracking systerm is switching mode...";

    // Raised with true and the tip's two pictures when the renderer is to show them, with false
    // when it is to show its own again.
    OnTrackStateChangedEvent OnTrackStateChanged;

    // Listens to the head pose tracker's mode changes.
    ZVTrackingModeChangedListener();
    ~ZVTrackingModeChangedListener();
    ZVTrackingModeChangedListener(const ZVTrackingModeChangedListener&) = delete;
    ZVTrackingModeChangedListener& operator=(const ZVTrackingModeChangedListener&) = delete;

    // A mode change has started; on the thread that started it, the main thread.
    void OnChangeTrackingMode(TrackingType origin, TrackingType target);

    // The tip, made on the first change that shows it and kept.
    engine::Ref<ZVTrackingModeChangedTip> tip() const { return m_LostTrackingTip; }

private:
    engine::Routine ShowTip();
    engine::Routine HideTip();

    engine::Ref<ZVTrackingModeChangedTip> m_LostTrackingTip;
    engine::RoutineHandle m_EnableRenderCamera;
    engine::RoutineHandle m_DisableRenderCamera;
};

}  // namespace dirudu
