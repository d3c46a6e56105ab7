#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "mvc/Mediator.h"

namespace dirudu {

class RURirAppIconPool;
class UICompRURir;

// The go-between of the catalogue view and the catalogue facade while the MR-lab window is open:
// feeds list updates to the view and opens the detail window beside the catalogue.
class RURirMediator : public mvc::Mediator {
public:
    static constexpr const char* NAME = "RURirMediator";
    static constexpr float DETAIL_GAP = 0.2f;
    static constexpr float RAD_TO_DEG = 57.29578f;

    // The view may be missing (its template was not found).
    RURirMediator(engine::Ref<UICompRURir> view, std::shared_ptr<RURirAppIconPool> pool);

    const engine::Ref<UICompRURir>& View() const { return mUICompRURir; }
    const std::shared_ptr<RURirAppIconPool>& AppIconPool() const { return mAppIconPool; }

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const mvc::Notification& notification) override;
    void OnRegister() override;
    void OnRemove() override;

    // The detail window's pose: the catalogue's position turned about the vertical through the
    // head, toward the wearer's right, by the angle under which the catalogue's width and the gap
    // show; looking from the head.
    static void DetailPose(const engine::Vector3& head, const engine::Vector3& catalogue, float catalogueWidth,
                           engine::Vector3& position, engine::Quaternion& rotation);

private:
    engine::Ref<UICompRURir> mUICompRURir;
    std::shared_ptr<RURirAppIconPool> mAppIconPool;
};

}  // namespace dirudu
