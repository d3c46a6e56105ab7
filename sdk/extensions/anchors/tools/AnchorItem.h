#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/events/EventInterfaces.h"

namespace dirudu {

class ZVWorldAnchorStore;

// A placeable item of an anchor panel: it stands for an anchor key and says when it is clicked.
// Its scene object is built from a view template; clones of it come from the same template.
class AnchorItem : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    using ClickHandler = std::function<void(const std::string& key, const engine::Ref<engine::SceneObject>& item)>;

    std::string key;
    // The view template the item's object is built from.
    std::string templatePath;
    std::vector<ClickHandler> OnAnchorItemClick;

    // A new object of the item's template, its item keyed the same, at the root; null without a
    // template.
    static engine::Ref<engine::SceneObject> Clone(const engine::Ref<engine::SceneObject>& item);

    void Start() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    // Deletes the item's key from the store, once the store arrived.
    void DeleteKey();

    const std::shared_ptr<ZVWorldAnchorStore>& store() const { return m_ZVWorldAnchorStore; }

private:
    std::shared_ptr<ZVWorldAnchorStore> m_ZVWorldAnchorStore;
};

}  // namespace dirudu
