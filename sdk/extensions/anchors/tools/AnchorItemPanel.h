#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

class ZVWorldAnchorStore;

// The item panel the anchor tools share: every item of the scene is a template under its key and
// a click picks it up on the controller; the trigger drops the carried one as a persistent anchor
// of its key; a store taken hangs every stored key's item back. Every step is one line of the log
// text, shown in debugText each frame.
class AnchorItemPanel : public engine::Behaviour {
public:
    engine::Ref<engine::Text> debugText;
    engine::Ref<engine::Transform> target;

    void Update() override;

    void AddAnchor();
    void SwitchAnchorPanel();
    void OnAnchorItemClick(const std::string& key, const engine::Ref<engine::SceneObject>& item);

    const std::string& log() const { return m_LogStr; }
    const std::map<std::string, engine::Ref<engine::SceneObject>>& loaded() const { return m_LoadedAnchorDict; }
    const std::shared_ptr<ZVWorldAnchorStore>& store() const { return m_ZVWorldAnchorStore; }

protected:
    // The panel of items, shown and hidden by SwitchAnchorPanel.
    virtual engine::Ref<engine::Transform> ItemPanel() const = 0;
    virtual void Append(const std::string& line);
    // Takes every item of the scene as a template and hides the panel.
    void CollectItems();
    // Works on the store from now on and hangs its keys' items back.
    void TakeStore(std::shared_ptr<ZVWorldAnchorStore> store);

    std::shared_ptr<ZVWorldAnchorStore> m_ZVWorldAnchorStore;
    std::map<std::string, engine::Ref<engine::SceneObject>> m_AnchorPrefabDict;
    std::map<std::string, engine::Ref<engine::SceneObject>> m_LoadedAnchorDict;
    std::string m_LogStr;
};

}  // namespace dirudu
