#pragma once

#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

class NotificationListCellView;
struct NotificationInfo;

// The list of notification cards; each new one is made from the first card template.
class NotificationListView : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> m_Content;
    // Card template paths; only the first is used.
    std::vector<std::string> m_CellPrefabs;

    engine::Ref<NotificationListCellView> AddNotification(const NotificationInfo& notificationInfo);
    std::string GetPrefab() const;
};

}  // namespace dirudu
