/*
 * Shows a video frame on a flat or a panoramic screen, with a left and a right renderer for each.
 * Awake puts the renderers on the layers of their eyes and collects their materials, so it has to
 * run before textures or screen types are set. SetScreenType shows the screen that fits and then
 * gives each eye its part of the frame through texture scale and offset. The numeric value of the
 * type decides: 0 to 4 are flat, 5 to 8 panoramic, and other values change neither the visible
 * screen nor the cropping.
 */
#include "apps/photos/videoplayer/ScreenController.h"

#include <array>
#include <charconv>
#include <utility>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector4.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "sdk/core/ZVHMDPoseTracker.h"

namespace dirudu {
namespace {

// The position in this table is the numeric value of the type, used in both directions. Reordering
// it would change what stored numbers and names mean, and the range tests below rely on the first
// five being flat.
constexpr std::array<const char*, 9> kNames = {"MovieLeftRight3D", "MovieRightLeft3D", "MovieTopDown3D",
                                               "MovieDownTop3D",   "MovieNormal",      "PanoNormal",
                                               "PanoTopDown3D",    "PanoDownTop3D",    "PanoLeftRight3D"};

int Value(ScreenType type) { return static_cast<int>(type); }

// The platform's screen shader when one is shipped, else the built-in textured one.
engine::Ref<engine::Shader> ScreenShader() {
    const char* resource = nullptr;
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::OSXPlayer:
        case engine::RuntimePlatform::OSXEditor: resource = "Shaders/ScreenShader(mac)"; break;
        case engine::RuntimePlatform::WindowsPlayer:
        case engine::RuntimePlatform::WindowsEditor: resource = "Shaders/ScreenShader(win)"; break;
        case engine::RuntimePlatform::Android: resource = "Shaders/ScreenShader(android)"; break;
        // Other platforms leave the name null and get the built-in shader, as does a listed
        // platform whose shader fails to load.
        default: break;
    }
    if (resource)
        if (engine::Ref<engine::Shader> shipped = engine::Resources::Load<engine::Shader>(resource)) return shipped;
    return engine::Shader::Find("Unlit/Texture");
}

engine::Ref<engine::Material> OwnMaterial(const engine::Ref<engine::MeshRenderer>& renderer,
                                          const engine::Ref<engine::Shader>& shader) {
    // A missing renderer gives an empty material, which the later setters skip. With no shader
    // found the material keeps the one it has.
    if (!renderer) return {};
    engine::Ref<engine::Material> material = renderer->material();
    if (material && shader) material->SetShader(shader);
    return material;
}

// The shipped screen shaders read an eye's part of the frame from "_ScaleOffset" rather than from the
// main texture's scale and offset, so both carry it.
constexpr const char* kScaleOffset = "_ScaleOffset";

void ApplyEye(const engine::Ref<engine::Material>& material, const engine::Vector2& scale, const engine::Vector2& offset) {
    material->SetMainTextureScale(scale);
    material->SetMainTextureOffset(offset);
    // Packed as scale in x and y, offset in z and w.
    material->SetVector(kScaleOffset, engine::Vector4(scale.x, scale.y, offset.x, offset.y));
}

void ApplyScale(const engine::Ref<engine::Material>& left, const engine::Ref<engine::Material>& right,
                const engine::Vector2& scale, const engine::Vector2& leftOffset, const engine::Vector2& rightOffset) {
    // The left eye is the required one: without its material the right is left alone too. A screen
    // with just a left material is still served.
    if (!left) return;
    ApplyEye(left, scale, leftOffset);
    if (right) ApplyEye(right, scale, rightOffset);
}

}  // namespace

std::string ScreenTypeName(ScreenType type) {
    const int value = Value(type);
    // A value outside the table is written as its number, so 12 gives "12", which ReadScreenType
    // turns back into 12.
    if (value >= 0 && value < static_cast<int>(kNames.size())) return kNames[static_cast<std::size_t>(value)];
    return std::to_string(value);
}

// Reads a name or a number and falls back to the normal flat screen. "PanoNormal" and "5" both
// give the value 5, while an absent or empty text gives MovieNormal.
ScreenType ReadScreenType(const std::optional<std::string>& videoType) {
    if (!videoType) return ScreenType::MovieNormal;
    const std::string& text = *videoType;
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (text == kNames[i]) return static_cast<ScreenType>(i);
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, number);
    // The whole text must be one number that fits an int: "7abc" stops early and "99999999999"
    // overflows, so both fall back. The range is not checked, so "99" is kept as 99 and
    // SetScreenType then leaves the screens as they are.
    if (!text.empty() && error == std::errc() && last == end) return static_cast<ScreenType>(number);
    return ScreenType::MovieNormal;
}

void ScreenController::Awake() {
    m_ThisTransform = transform();
    // Each eye's renderer is seen by that eye only.
    for (const auto& [renderer, layer] : {std::pair{movieLeftScreenRenderer, ZVHMDPoseTracker::LEFT_EYE_LAYER},
                                          std::pair{panoLeftScreenRenderer, ZVHMDPoseTracker::LEFT_EYE_LAYER},
                                          std::pair{movieRightScreenRenderer, ZVHMDPoseTracker::RIGHT_EYE_LAYER},
                                          std::pair{panoRightScreenRenderer, ZVHMDPoseTracker::RIGHT_EYE_LAYER}})
        if (renderer) renderer->sceneObject()->SetLayer(layer);
    const engine::Ref<engine::Shader> shader = ScreenShader();
    // Until these are filled, textures and cropping are dropped without a message, as each setter
    // skips empty materials.
    m_MovieLeftScreenMaterial = OwnMaterial(movieLeftScreenRenderer, shader);
    m_MovieRightScreenMaterial = OwnMaterial(movieRightScreenRenderer, shader);
    m_PanoLeftScreenMaterial = OwnMaterial(panoLeftScreenRenderer, shader);
    m_PanoRightScreenMaterial = OwnMaterial(panoRightScreenRenderer, shader);
}

// The screen is switched first and the cropping follows from the stored type. An unknown value is
// still stored and logged, but shows and crops nothing new.
void ScreenController::SetScreenType(ScreenType type) {
    m_ScreenType = type;
    const int value = Value(type);
    if (value >= 0 && value <= 4) {
        ActiviateMovieScreen();
    } else if (value >= 5 && value <= 8) {
        ActiviatePanoScreen();
    }
    SwitchTexScaAndOffToPlayState();
}

void ScreenController::SetScreenType(std::string_view name) { SetScreenType(GetScreenType(name)); }

// Knows names only, unlike ReadScreenType: "5" gives MovieNormal here. Case matters, and an
// unknown name gives no error.
ScreenType ScreenController::GetScreenType(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (name == kNames[i]) return static_cast<ScreenType>(i);
    return ScreenType::MovieNormal;
}

// Applies the cropping of the stored type again, which also undoes ResetTexScaleAndOffSet.
void ScreenController::SwitchTexScaAndOffToPlayState() {
    engine::Debug::Log("[ScreenController]: switch to PlayState " + ScreenTypeName(m_ScreenType));
    switch (m_ScreenType) {
        case ScreenType::MovieLeftRight3D:
            ChangeMovieScreenTextureScaleAndOffset(LEFT_RIGHT_TEXTURE_SCALE, LEFT_TEXTURE_OFFSET, RIGHT_TEXTURE_OFFSET);
            break;
        case ScreenType::MovieRightLeft3D:
            // Same halves as the case above with the two offsets exchanged, because the right
            // eye's picture comes first in the frame. The down-top cases do the same with top and
            // bottom.
            ChangeMovieScreenTextureScaleAndOffset(LEFT_RIGHT_TEXTURE_SCALE, RIGHT_TEXTURE_OFFSET, LEFT_TEXTURE_OFFSET);
            break;
        case ScreenType::MovieTopDown3D:
            ChangeMovieScreenTextureScaleAndOffset(TOP_DOWN_TEXTURE_SCALE, TOP_TEXTURE_OFFSET, DOWN_TEXTURE_OFFSET);
            break;
        case ScreenType::MovieDownTop3D:
            ChangeMovieScreenTextureScaleAndOffset(TOP_DOWN_TEXTURE_SCALE, DOWN_TEXTURE_OFFSET, TOP_TEXTURE_OFFSET);
            break;
        case ScreenType::MovieNormal:
            // Without stereo both eyes get the same scale and offset, and so the same picture.
            ChangeMovieScreenTextureScaleAndOffset(NORMAL_TEXTURE_SCALE, NORMAL_TEXTURE_OFFSET, NORMAL_TEXTURE_OFFSET);
            break;
        case ScreenType::PanoNormal:
            ChangePanoScreenTextureScaleAndOffset(NORMAL_TEXTURE_SCALE, NORMAL_TEXTURE_OFFSET, NORMAL_TEXTURE_OFFSET);
            break;
        case ScreenType::PanoTopDown3D:
            ChangePanoScreenTextureScaleAndOffset(TOP_DOWN_TEXTURE_SCALE, TOP_TEXTURE_OFFSET, DOWN_TEXTURE_OFFSET);
            break;
        case ScreenType::PanoDownTop3D:
            ChangePanoScreenTextureScaleAndOffset(TOP_DOWN_TEXTURE_SCALE, DOWN_TEXTURE_OFFSET, TOP_TEXTURE_OFFSET);
            break;
        case ScreenType::PanoLeftRight3D:
            ChangePanoScreenTextureScaleAndOffset(LEFT_RIGHT_TEXTURE_SCALE, LEFT_TEXTURE_OFFSET, RIGHT_TEXTURE_OFFSET);
            break;
    }
}

void ScreenController::ChangeMovieScreenTextureScaleAndOffset(const engine::Vector2& scale, const engine::Vector2& leftOffset,
                                                              const engine::Vector2& rightOffset) {
    ApplyScale(m_MovieLeftScreenMaterial, m_MovieRightScreenMaterial, scale, leftOffset, rightOffset);
}

void ScreenController::ChangePanoScreenTextureScaleAndOffset(const engine::Vector2& scale, const engine::Vector2& leftOffset,
                                                             const engine::Vector2& rightOffset) {
    ApplyScale(m_PanoLeftScreenMaterial, m_PanoRightScreenMaterial, scale, leftOffset, rightOffset);
}

// Lets both eyes of the current screen see the normal frame while m_ScreenType stays as it is. The
// other screen's materials are untouched, and a type outside 0 to 8 changes nothing.
void ScreenController::ResetTexScaleAndOffSet() {
    if (isPano())
        ChangePanoScreenTextureScaleAndOffset(NORMAL_TEXTURE_SCALE, NORMAL_TEXTURE_OFFSET, NORMAL_TEXTURE_OFFSET);
    else if (Value(m_ScreenType) >= 0 && Value(m_ScreenType) <= 4)
        ChangeMovieScreenTextureScaleAndOffset(NORMAL_TEXTURE_SCALE, NORMAL_TEXTURE_OFFSET, NORMAL_TEXTURE_OFFSET);
}

// Sets the hidden screen's materials as well, so a later change of type shows the current texture
// without setting it again.
void ScreenController::SetTexture(const engine::Ref<engine::Texture>& texture) {
    for (const engine::Ref<engine::Material>& material :
         {m_MovieLeftScreenMaterial, m_MovieRightScreenMaterial, m_PanoLeftScreenMaterial, m_PanoRightScreenMaterial})
        if (material) material->SetMainTexture(texture);
}

// Lists the objects that carry a mesh renderer under the visible screen. The test covers the
// parents too, so a screen under a hidden parent counts as inactive. The flat screen wins if both
// are active, and the list is empty if neither is.
std::vector<engine::Ref<engine::SceneObject>> ScreenController::GetActiveScreen() const {
    engine::Ref<engine::SceneObject> active;
    if (movieScreen && movieScreen->activeInHierarchy())
        active = movieScreen;
    else if (panoScreen && panoScreen->activeInHierarchy())
        active = panoScreen;
    std::vector<engine::Ref<engine::SceneObject>> objects;
    if (!active) return objects;
    for (const engine::Ref<engine::MeshRenderer>& renderer : active->GetComponentsInChildren<engine::MeshRenderer>())
        objects.push_back(renderer->sceneObject());
    return objects;
}

bool ScreenController::isPano() const {
    const int value = Value(m_ScreenType);
    return value >= 5 && value <= 8;
}

bool ScreenController::is3D() const {
    const int value = Value(m_ScreenType);
    // Leaves out 4 and 5, the two normal types; values outside 0 to 8 are not 3D either.
    return (value >= 0 && value <= 3) || (value >= 6 && value <= 8);
}

// The size is the local scale, so a scaled parent is not counted in.
float ScreenController::ScreenWidth() const { return transform()->localScale().x; }

float ScreenController::ScreenHeight() const { return transform()->localScale().y; }

void ScreenController::SetScreenWidth(float width) {
    // Keeps the height and sets the depth to 1: a scale of (2, 1, 3) with width 4 becomes (4, 1,
    // 1). SetScreenHeight does the same for the other side.
    transform()->SetLocalScale(engine::Vector3(width, ScreenHeight(), 1.0f));
}

void ScreenController::SetScreenHeight(float height) {
    transform()->SetLocalScale(engine::Vector3(ScreenWidth(), height, 1.0f));
}

// Both screens are switched in one go so that they do not show together. A missing one is skipped.
void ScreenController::ActiviateMovieScreen() {
    if (movieScreen) movieScreen->SetActive(true);
    if (panoScreen) panoScreen->SetActive(false);
}

void ScreenController::ActiviatePanoScreen() {
    if (movieScreen) movieScreen->SetActive(false);
    if (panoScreen) panoScreen->SetActive(true);
}

}  // namespace dirudu
