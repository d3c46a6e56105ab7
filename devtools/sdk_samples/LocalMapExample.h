#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Text;
class Transform;
}  // namespace engine

namespace dirudu {

class ImageTrackingAnchorTool;
class ZVWorldAnchor;
class ZVWorldAnchorStore;

// A local-map test bench: placeable items dropped with the trigger become anchors under their
// keys, two image-aligned anchors get a cube each, and buttons load, save, clear and reset the
// map. Every step is one line of the log text. Nothing works on the map before Load.
class LocalMapExample : public engine::Behaviour {
public:
    static constexpr const char* SCENE_NAME = "LocalMapExample";
    static constexpr float kCubeScale = 0.3f;

    engine::Ref<ImageTrackingAnchorTool> m_ImageTrackingAnchorTool2;
    engine::Ref<engine::Transform> m_AnchorPanel;
    engine::Ref<engine::Text> debugText;
    engine::Ref<engine::Transform> target;

    void Start() override;
    void Update() override;

    void OnImageTrackingAnchorLoaded(const std::string& key, const engine::Ref<ZVWorldAnchor>& anchor);
    void AddAnchor();
    void SwitchAnchorPanel();
    void OnAnchorItemClick(const std::string& key, const engine::Ref<engine::SceneObject>& item);
    void Load();
    void GetAnchorStoreCallBack(std::shared_ptr<ZVWorldAnchorStore> store);
    void Save();
    void Clear();
    void Reset();

    const std::string& log() const { return m_LogStr; }
    const std::map<std::string, engine::Ref<engine::SceneObject>>& loaded() const { return m_LoadedAnchorDict; }
    const std::shared_ptr<ZVWorldAnchorStore>& store() const { return m_ZVWorldAnchorStore; }

private:
    void Append(const std::string& line);
    // Names once where each placed item stands after its anchor found its pose.
    void ReportPlaced();

    std::shared_ptr<ZVWorldAnchorStore> m_ZVWorldAnchorStore;
    engine::Ref<ImageTrackingAnchorTool> m_ImageTrackingAnchorTool;
    std::map<std::string, engine::Ref<engine::SceneObject>> m_AnchorPrefabDict;
    std::map<std::string, engine::Ref<engine::SceneObject>> m_LoadedAnchorDict;
    std::set<int> m_Reported;
    std::string m_LogStr;
};

}  // namespace dirudu
