#pragma once

#include <map>

#include "engine/core/Ref.h"

namespace dirudu {

class RidingWidgetPanel;

// The riding application's panels by kind.
enum class EActionType { RemindForwardWidget = 17 };

// Makes each riding panel on first request, under the riding views' parent. Main thread.
class BicycleUIManager {
public:
    static BicycleUIManager& Instance();

    // The panel of the kind, made on first request (closed); none for a kind without a panel.
    engine::Ref<RidingWidgetPanel> GetWidgetPanel(EActionType type);

private:
    std::map<EActionType, engine::Ref<RidingWidgetPanel>> m_Panels;
};

}  // namespace dirudu
