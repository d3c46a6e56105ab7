#pragma once

#include <memory>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "sdk/extensions/anchors/tools/AnchorItemPanel.h"

namespace dirudu {

class ZVWorldAnchorStore;

// A panel of placeable items: a click picks one up on the controller, the trigger drops it where
// it is as a persistent anchor under the item's key, and at the start every stored key gets its
// item back. Every step is one line of the log text.
class AnchorLoadTool : public AnchorItemPanel {
public:
    engine::Ref<engine::Transform> m_AnchorsHolder;

    void Start() override;

    void GetAnchorStoreCallBack(std::shared_ptr<ZVWorldAnchorStore> store);
    void Clear();

protected:
    engine::Ref<engine::Transform> ItemPanel() const override { return m_AnchorsHolder; }
};

}  // namespace dirudu
