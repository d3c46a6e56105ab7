/*
 * Keeps the one registered link and answers Get with a do-nothing object while the slot is empty,
 * so callers never test for null.
 */
#include "home/shell/HomeCentreLink.h"

#include <utility>

#include "engine/core/Transform.h"

namespace dirudu {

namespace {

class NoHomeCentre : public HomeCentreLink {
public:
    engine::Ref<engine::Transform> Transform() override { return {}; }
    engine::Ref<engine::Transform> FrameMenuTransform() override { return {}; }
    bool ChangeSlamMode(HomeSlamMode, bool) override { return false; }
    void ShowMainMenu() override {}
    void HideMainMenu() override {}
    void SetIgnoreMenuCommand(bool) override {}
};

std::shared_ptr<HomeCentreLink>& Registered() {
    static std::shared_ptr<HomeCentreLink> s_Link;
    return s_Link;
}

}  // namespace

void HomeCentreLink::Register(std::shared_ptr<HomeCentreLink> link) { Registered() = std::move(link); }

HomeCentreLink& HomeCentreLink::Get() {
    static NoHomeCentre s_None;
    // The registered link is chosen afresh at each call. Register can release the former one, so
    // don't keep the reference.
    return Registered() ? *Registered() : s_None;
}

}  // namespace dirudu
