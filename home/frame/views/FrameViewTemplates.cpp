/*
 * Registers the builders for the home frames' panels and assembles a panel when its template is
 * instantiated. Register walks the typed sizes and the layout sizes and hands each path to
 * RegisterPanel, which stores a function that calls BuildPanel later. The paths come from
 * FrameViewFactory, so registration and lookup agree on the names. Modules with views of their own
 * register last and take over their paths.
 */
#include "home/frame/views/FrameViewTemplates.h"

#include <string>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/render/TextMesh.h"
#include "engine/templates/Templates.h"
#include "engine/ui/TextAnchor.h"
#include "home/frame/model/FrameType.h"
#include "home/frame/recommend/RecommendFrameTemplates.h"
#include "home/frame/system/SystemFrameTemplates.h"
#include "home/frame/views/AppIconFrameTemplates.h"
#include "home/frame/views/FrameViewFactory.h"
#include "home/frame/views/FrameViewSystem.h"

namespace dirudu {

namespace {

// Font pixels to metres: a 12-pixel title stands some 2.5 cm high.
constexpr float kCharacterSize = 0.0208f;
// The alpha of 0.85 takes effect through the transparent shader that BuildPanel sets on the
// background.
const engine::Color kBackground(0.16f, 0.18f, 0.24f, 0.85f);

// Each system frame's block, as the layouts place them.
const std::pair<FrameType, engine::Vector2Int> kTypedSizes[] = {
    {FrameType::SysWeather, {2, 1}},    {FrameType::SysTime, {2, 1}},
    {FrameType::SysMsgBox, {1, 1}},     {FrameType::SysWeekDay, {1, 1}},    {FrameType::SysBrightness, {1, 1}},
    {FrameType::SysVolume, {1, 1}},     {FrameType::SysSearch, {2, 1}},     {FrameType::SysPhotos, {2, 2}},
    {FrameType::SysDigitalPet, {2, 2}}, {FrameType::SysRecommandWindow, {2, 2}},
};
// These sizes get both a recommendation panel and a generic one, the latter being what the factory
// falls back to by size.
const engine::Vector2Int kLayoutSizes[] = {{1, 1}, {2, 1}, {2, 2}};

}  // namespace

// A block has one gap fewer than it has cells: 1 cell gives 0.172, 2 cells give 2 * 0.172 +
// 0.07938 = 0.42338. It expects at least one cell, as 0 would give a negative extent.
float FrameViewTemplates::BlockExtent(int cells) {
    return static_cast<float>(cells) * CELL_SIZE + static_cast<float>(cells - 1) * SPACING;
}

engine::Ref<engine::SceneObject> FrameViewTemplates::BuildPanel(const std::string& name, const engine::Vector2Int& size,
                                                                const AddView& addView) {
    const float width = BlockExtent(size.x);
    const float height = BlockExtent(size.y);
    engine::Ref<engine::SceneObject> root = engine::SceneObject::Create(name);
    root->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(width, height, COLLIDER_DEPTH));

    // A slot's forward points away from the wearer: the content faces -z.
    engine::Ref<engine::SceneObject> background = engine::SceneObject::Create("Background", root->transform());
    // The scale stretches the quad over the whole block, so it matches the collider on the root.
    background->transform()->SetLocalScale(engine::Vector3(width, height, 1.0f));
    background->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::GetMesh(engine::PrimitiveType::Quad));
    engine::Ref<engine::MeshRenderer> renderer = background->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(engine::Primitives::DefaultMaterial());
    renderer->material()->SetShader(engine::Shader::Find("Unlit/Transparent"));

    engine::Ref<engine::SceneObject> title = engine::SceneObject::Create("Title", root->transform());
    // The title sits 0.03 above the lower edge: for a height of 0.172 that is y = -0.086 + 0.03 =
    // -0.056. The small negative z lifts it off the background towards the wearer.
    title->transform()->SetLocalPosition(engine::Vector3(0.0f, -height * 0.5f + 0.03f, -0.003f));
    engine::Ref<engine::TextMesh> text = title->AddComponent<engine::TextMesh>();
    text->SetAnchor(engine::TextAnchor::MiddleCenter);
    text->SetAlignment(engine::TextAlignment::Center);
    text->SetCharacterSize(kCharacterSize);
    // Leaves 0.01 free on either side of the centred text, so a one-cell panel has 0.152 for its
    // title.
    text->SetBoxWidth(width - 0.02f);

    // An addView must return a real view, since the fields below are written without a check.
    engine::Ref<FrameViewSystem> view = addView ? addView(root) : root->AddComponent<FrameViewSystem>();
    view->backgroundColor = kBackground;
    view->backgroundRender = renderer;
    view->titleTxt = text;
    return root;
}

void FrameViewTemplates::RegisterPanel(const char* path, const engine::Vector2Int& size) {
    // Cuts the directory and its slash: "HomeFrame/UIFrame_2_1" becomes "UIFrame_2_1". The path
    // must therefore begin with FrameViewResDir.
    const std::string name = std::string(path).substr(std::string(FrameViewFactory::FrameViewResDir).size() + 1);
    // Name and size are captured by value because the builder runs long after path, a pointer into
    // the caller's temporary string, has gone.
    engine::Templates::Register(path, [name, size] { return BuildPanel(name, size); });
}

void FrameViewTemplates::Register() {
    AppIconFrameTemplates::Register();
    // The temporary string behind c_str() lives until the end of this statement, which covers the
    // whole call.
    for (const auto& [type, size] : kTypedSizes) RegisterPanel(FrameViewFactory::TypedPath(type).c_str(), size);
    for (const engine::Vector2Int& size : kLayoutSizes) {
        RegisterPanel(FrameViewFactory::RecommendPath(size).c_str(), size);
        RegisterPanel(FrameViewFactory::CommonPath(size).c_str(), size);
    }
    // The system and recommendation frames with views of their own replace their plain panels.
    SystemFrameTemplates::Register();
    RecommendFrameTemplates::Register();
}

}  // namespace dirudu
