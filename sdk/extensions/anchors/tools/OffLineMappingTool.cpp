/*
 * Runs the making of a map from buttons: Open creates the point cloud creator, Save writes its map
 * into the folder the anchor store reads, and a delayed AfterBuildMap destroys it. The presence of
 * m_Creator is the state that Open and Save check, while the button pair shows which step comes
 * next. One visualizer, made in Start, is handed to each creator. The mode switches only show and
 * hide the parts of the scene.
 */
#include "sdk/extensions/anchors/tools/OffLineMappingTool.h"

#include <string>
#include <system_error>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/extensions/anchors/ZVPointCloudCreator.h"
#include "sdk/extensions/anchors/ZVPointCloudVisualizer.h"
#include "sdk/extensions/anchors/ZVWorldAnchorStore.h"

namespace dirudu {

namespace {

// An unset reference is ignored, so a scene may leave out parts of the tool.
void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->sceneObject()->SetActive(shown);
}

}  // namespace

void OffLineMappingTool::Start() {
    engine::Ref<OffLineMappingTool> self(this);
    if (m_PointSizeSlider)
        m_PointSizeSlider->onValueChanged().AddListener([self](float value) {
            if (self) self->OnScaleChange(value);
        });
    // Must exist before Open can run, because Open hands it to the creator.
    m_Visualizer = std::make_shared<ZVPointCloudVisualizer>();
    SetShown(m_AnchorLoaders, false);
    if (m_StartMapBtn)
        m_StartMapBtn->onClick().AddListener([self] {
            if (self) self->Open();
        });
    if (m_SaveMapBtn)
        m_SaveMapBtn->onClick().AddListener([self] {
            if (self) self->Save();
        });
    SetShown(m_StartMapBtn, true);
    SetShown(m_SaveMapBtn, false);
    SetShown(m_MapCreator, false);
    SetShown(m_AnchorsCreator, false);
}

void OffLineMappingTool::Update() {
    const int confidence = ZVPointCloudCreator::confidence();
    if (m_ConfidenceTips) m_ConfidenceTips->SetText(std::to_string(confidence));
    // Written every frame, so the slider acts as a display: a value dragged by the user is
    // replaced on the next update.
    if (m_ConfidenceSlider) m_ConfidenceSlider->SetValue(static_cast<float>(confidence));
}

void OffLineMappingTool::Open() {
    // Save leaves the creator in place until AfterBuildMap, so a press of the start button within
    // that delay does nothing.
    if (m_Creator) return;
    m_Creator = ZVPointCloudCreator::Create(m_Visualizer);
    SetShown(m_StartMapBtn, false);
    SetShown(m_SaveMapBtn, true);
}

void OffLineMappingTool::Save() {
    if (!m_Creator) return;
    const std::filesystem::path folder = ZVWorldAnchorStore::MapFolderPath();
    // The folder has to be emptied before the new map is written, or the new file would be deleted
    // as well. The anchor table goes with the old map, since its ids refer to anchors of that map.
    ClearMapFiles(folder);
    std::error_code ec;
    // Creates the folder on the first run and does nothing when it exists. With the error code a
    // failure doesn't throw, and Save carries on.
    std::filesystem::create_directories(folder, ec);
    m_Creator->Save((folder / ZVWorldAnchorStore::MapFile).string());
    engine::Ref<OffLineMappingTool> self(this);
    Invoke("AfterBuildMap", [self] {
        if (self) self->AfterBuildMap();
    }, kAfterBuildSeconds);
    SetShown(m_StartMapBtn, true);
    SetShown(m_SaveMapBtn, false);
}

void OffLineMappingTool::ClearMapFiles(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_directory(path, ec)) return;
    // The paths are gathered first and removed afterwards, so the folder doesn't change while it
    // is being walked. Only regular files directly inside it are taken; subfolders and their
    // contents stay.
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(path, ec))
        if (entry.is_regular_file(ec)) files.push_back(entry.path());
    for (const std::filesystem::path& file : files) {
        ZVDebugger::Info("[PointCloudTool] Copy file:" + file.string());
        std::filesystem::remove(file, ec);
    }
}

void OffLineMappingTool::AfterBuildMap() {
    ZVDebugger::Info("[PointCloudTool] Destroy creator.");
    if (m_Creator) m_Creator->Destroy();
    // Dropping the reference is what lets Open start another map.
    m_Creator.reset();
}

void OffLineMappingTool::OnScaleChange(float value) {
    // Scales the slider value for the visualizer: 0.5 on the slider passes 10 to AdjustPointSize.
    if (m_Visualizer) m_Visualizer->AdjustPointSize(value * 20.0f);
}

void OffLineMappingTool::SwitchToMapMode() {
    SetShown(m_MapCreator, true);
    SetShown(m_AnchorsCreator, false);
    SetShown(m_Menu, false);
}

// Besides swapping the two creators, this shows the anchor loaders, which Start had hidden.
void OffLineMappingTool::SwitchToAnchorMode() {
    SetShown(m_MapCreator, false);
    SetShown(m_AnchorsCreator, true);
    SetShown(m_AnchorLoaders, true);
    SetShown(m_Menu, false);
}

void OffLineMappingTool::Load() { SwitchToAnchorMode(); }

}  // namespace dirudu
