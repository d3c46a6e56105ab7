#pragma once

#include <memory>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

struct TutorialTips;

// What the tutorial engine drives of the tutorial's views: the page dots, the phone picture, the
// tips viewer and the tutorial root the guide templates stand under. The tutorial module sets
// the one in use; without one the engine runs with no views and templates stand at the scene's
// root.
class ITutorialViews {
public:
    virtual ~ITutorialViews() = default;

    virtual void CreatDotView(int count) = 0;
    virtual void SetDotState(int index) = 0;
    virtual void ClearDotViews() = 0;

    virtual void InitTutorialPhoneView() = 0;
    virtual void SetPhoneAnimator(bool play) = 0;
    virtual void DestroyPhoneView() = 0;

    virtual void ShowTips(const TutorialTips& tip, float tipsduration) = 0;
    virtual void ClearTips() = 0;

    virtual engine::Ref<engine::Transform> TutorialRoot() = 0;
};

}  // namespace dirudu
