#pragma once

#include <functional>

#include "engine/core/Event.h"

namespace dirudu {

class PointableItem;

// One listener's handlers on the hover, out, down and up of an item, kept so that they can be
// taken off again. Main thread.
class PointableItemSubscription {
public:
    using Handler = std::function<void()>;

    void Subscribe(PointableItem& item, Handler hover, Handler out, Handler down, Handler up);
    // Takes the handlers off the item they were put on; nothing when there are none.
    void Unsubscribe(PointableItem& item);

    bool subscribed() const { return m_Subscribed; }

private:
    bool m_Subscribed = false;
    engine::EventToken m_HoverToken = 0;
    engine::EventToken m_OutToken = 0;
    engine::EventToken m_DownToken = 0;
    engine::EventToken m_UpToken = 0;
};

}  // namespace dirudu
