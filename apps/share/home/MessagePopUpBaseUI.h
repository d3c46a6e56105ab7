#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace dirudu {

// The base of the share's pop-ups: placed two metres ahead of the wearer at head height, facing
// away from the wearer, and gone after its live time.
class MessagePopUpBaseUI : public engine::Behaviour {
public:
    float liveTime = 5.0f;

    // The arguments' text forms; the base only places the pop-up.
    virtual void Init(const std::vector<std::string>& arguments);
    // Goes after liveTime.
    void DestroyPopUpUI();
    // A pending end is replaced by one after `seconds`.
    void ChangeLiveTime(float seconds);
    void DestroyMe();

protected:
    void OnDestroy() override;

private:
    int m_DelayId = -1;
};

}  // namespace dirudu
