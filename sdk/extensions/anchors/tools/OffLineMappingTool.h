#pragma once

#include <filesystem>
#include <memory>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

class ZVPointCloudCreator;
class ZVPointCloudVisualizer;

// The panel of a mapping scene: starts a point-cloud mapping run, shows the map's confidence,
// saves the map into the map folder (which clears that folder first, the anchor table with it)
// and switches to placing anchors.
class OffLineMappingTool : public engine::Behaviour {
public:
    static constexpr float kAfterBuildSeconds = 2.0f;

    engine::Ref<engine::Text> m_ConfidenceTips;
    engine::Ref<engine::Slider> m_PointSizeSlider;
    engine::Ref<engine::Slider> m_ConfidenceSlider;
    engine::Ref<engine::Button> m_StartMapBtn;
    engine::Ref<engine::Button> m_SaveMapBtn;
    engine::Ref<engine::SceneObject> m_AnchorLoaders;
    engine::Ref<engine::SceneObject> m_MapCreator;
    engine::Ref<engine::SceneObject> m_AnchorsCreator;
    engine::Ref<engine::SceneObject> m_Menu;

    void Start() override;
    void Update() override;

    void SwitchToMapMode();
    void SwitchToAnchorMode();
    void Open();
    void Save();
    void ClearMapFiles(const std::filesystem::path& path);
    void Load();
    void AfterBuildMap();
    void OnScaleChange(float value);

    const std::shared_ptr<ZVPointCloudCreator>& creator() const { return m_Creator; }
    const std::shared_ptr<ZVPointCloudVisualizer>& visualizer() const { return m_Visualizer; }

private:
    std::shared_ptr<ZVPointCloudCreator> m_Creator;
    std::shared_ptr<ZVPointCloudVisualizer> m_Visualizer;
};

}  // namespace dirudu
