#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "sdk/extensions/anchors/tools/AnchorItemPanel.h"

namespace dirudu {

class ImageTrackingAnchorTool;
class ZVWorldAnchor;
class ZVWorldAnchorStore;

// A local-map test bench: placeable items dropped with the trigger become anchors under their
// keys, two image-aligned anchors get a cube each, and buttons load, save, clear and reset the
// map. Every step is one line of the log text. Nothing works on the map before Load.
class LocalMapExample : public AnchorItemPanel {
public:
    static constexpr const char* SCENE_NAME = "LocalMapExample";
    static constexpr float kCubeScale = 0.3f;

    engine::Ref<ImageTrackingAnchorTool> m_ImageTrackingAnchorTool2;
    engine::Ref<engine::Transform> m_AnchorPanel;

    void Start() override;
    void Update() override;

    void OnImageTrackingAnchorLoaded(const std::string& key, const engine::Ref<ZVWorldAnchor>& anchor);
    void Load();
    void GetAnchorStoreCallBack(std::shared_ptr<ZVWorldAnchorStore> store);
    void Save();
    void Clear();
    void Reset();

protected:
    engine::Ref<engine::Transform> ItemPanel() const override { return m_AnchorPanel; }
    // The console hears the steps too, whatever the SDK's log level.
    void Append(const std::string& line) override;

private:
    // Names once where each placed item stands after its anchor found its pose.
    void ReportPlaced();

    engine::Ref<ImageTrackingAnchorTool> m_ImageTrackingAnchorTool;
    std::set<int> m_Reported;
};

}  // namespace dirudu
