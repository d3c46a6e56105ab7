#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Text;
class Transform;
}  // namespace engine

namespace dirudu {

class ZVWorldAnchorStore;

// A panel of placeable items: a click picks one up on the controller, the trigger drops it where
// it is as a persistent anchor under the item's key, and at the start every stored key gets its
// item back. Every step is one line of the log text.
class AnchorLoadTool : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> m_AnchorsHolder;
    engine::Ref<engine::Text> debugText;
    engine::Ref<engine::Transform> target;

    void Start() override;
    void Update() override;

    void AddAnchor();
    void SwitchAnchorPanel();
    void OnAnchorItemClick(const std::string& key, const engine::Ref<engine::SceneObject>& item);
    void GetAnchorStoreCallBack(std::shared_ptr<ZVWorldAnchorStore> store);
    void Clear();

    const std::string& log() const { return m_LogStr; }
    const std::map<std::string, engine::Ref<engine::SceneObject>>& loaded() const { return m_LoadedAnchorDict; }
    const std::shared_ptr<ZVWorldAnchorStore>& store() const { return m_ZVWorldAnchorStore; }

private:
    void Append(const std::string& line);

    std::shared_ptr<ZVWorldAnchorStore> m_ZVWorldAnchorStore;
    std::map<std::string, engine::Ref<engine::SceneObject>> m_AnchorPrefabDict;
    std::map<std::string, engine::Ref<engine::SceneObject>> m_LoadedAnchorDict;
    std::string m_LogStr;
};

}  // namespace dirudu
