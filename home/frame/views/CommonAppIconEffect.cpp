/*
 * Ties the icon's motion to its frame, taking pointer events from it and judging from the
 * picked-up state of frames whether to move.
 */
#include "home/frame/views/CommonAppIconEffect.h"

#include <memory>

#include "framework/modules/FacadeRefer.h"
#include "home/frame/FrameMediator.h"
#include "home/frame/views/FrameViewBase.h"
#include "mvc/Facade.h"

namespace dirudu {

void CommonAppIconEffect::Subscribe() { SubscribeTo(appIcon); }

bool CommonAppIconEffect::IsCarried() const { return appIcon && appIcon->IsPickedUp(); }

bool CommonAppIconEffect::HoldsStill() const {
    // Another frame being carried.
    if (!mvc::Facade::HasCore("FrameModule")) return false;
    std::shared_ptr<FrameMediator> mediator =
        FacadeRefer::FrameFacade()->RetrieveMediator<FrameMediator>(FrameMediator::NAME);
    // Without a frame core or mediator nothing counts as carried, so the motion goes on.
    return mediator && mediator->AnyPicked();
}

}  // namespace dirudu
