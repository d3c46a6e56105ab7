#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace dirudu {

// How a video's frames are laid out: flat, or one picture per eye side by side or one above the
// other, on the movie screen or on the panorama sphere.
enum class ScreenType {
    MovieLeftRight3D = 0,
    MovieRightLeft3D = 1,
    MovieTopDown3D = 2,
    MovieDownTop3D = 3,
    MovieNormal = 4,
    PanoNormal = 5,
    PanoTopDown3D = 6,
    PanoDownTop3D = 7,
    PanoLeftRight3D = 8,
};

// "MovieNormal", ...; the number for a value outside the nine.
std::string ScreenTypeName(ScreenType type);
// A catalogue entry's screen type: a type's exact name or a decimal number (kept as it is, even
// outside the nine); MovieNormal for anything else or none.
ScreenType ReadScreenType(const std::optional<std::string>& videoType);

// One screen for the video: a movie screen and a panorama sphere, each drawn by a left-eye and a
// right-eye renderer, whose materials pick each eye's part of the frame.
class ScreenController : public engine::Behaviour {
public:
    const engine::Vector2 LEFT_RIGHT_TEXTURE_SCALE{0.5f, 1.0f};
    const engine::Vector2 LEFT_TEXTURE_OFFSET{0.0f, 0.0f};
    const engine::Vector2 RIGHT_TEXTURE_OFFSET{0.5f, 0.0f};
    const engine::Vector2 TOP_DOWN_TEXTURE_SCALE{1.0f, 0.5f};
    const engine::Vector2 TOP_TEXTURE_OFFSET{0.0f, 0.5f};
    const engine::Vector2 DOWN_TEXTURE_OFFSET{0.0f, 0.0f};
    const engine::Vector2 NORMAL_TEXTURE_SCALE{1.0f, 1.0f};
    const engine::Vector2 NORMAL_TEXTURE_OFFSET{0.0f, 0.0f};

    engine::Ref<engine::MeshRenderer> movieLeftScreenRenderer;
    engine::Ref<engine::MeshRenderer> movieRightScreenRenderer;
    engine::Ref<engine::MeshRenderer> panoLeftScreenRenderer;
    engine::Ref<engine::MeshRenderer> panoRightScreenRenderer;
    engine::Ref<engine::SceneObject> movieScreen;
    engine::Ref<engine::SceneObject> panoScreen;

    void Awake() override;

    void SetScreenType(ScreenType type);
    void SetScreenType(std::string_view name);
    // The type of exactly this name; MovieNormal for any other text.
    static ScreenType GetScreenType(std::string_view name);
    ScreenType screenType() const { return m_ScreenType; }

    void SwitchTexScaAndOffToPlayState();
    void ChangeMovieScreenTextureScaleAndOffset(const engine::Vector2& scale, const engine::Vector2& leftOffset,
                                                const engine::Vector2& rightOffset);
    void ChangePanoScreenTextureScaleAndOffset(const engine::Vector2& scale, const engine::Vector2& leftOffset,
                                               const engine::Vector2& rightOffset);
    void ResetTexScaleAndOffSet();
    void SetTexture(const engine::Ref<engine::Texture>& texture);
    std::vector<engine::Ref<engine::SceneObject>> GetActiveScreen() const;

    bool isPano() const;
    bool is3D() const;
    float ScreenWidth() const;
    float ScreenHeight() const;
    void SetScreenWidth(float width);
    void SetScreenHeight(float height);
    float Ratio() const { return ScreenWidth() / ScreenHeight(); }

    void ActiviateMovieScreen();
    void ActiviatePanoScreen();

    engine::Ref<engine::Material> movieLeftScreenMaterial() const { return m_MovieLeftScreenMaterial; }
    engine::Ref<engine::Material> movieRightScreenMaterial() const { return m_MovieRightScreenMaterial; }
    engine::Ref<engine::Material> panoLeftScreenMaterial() const { return m_PanoLeftScreenMaterial; }
    engine::Ref<engine::Material> panoRightScreenMaterial() const { return m_PanoRightScreenMaterial; }

private:
    engine::Ref<engine::Transform> m_ThisTransform;
    engine::Ref<engine::Material> m_MovieLeftScreenMaterial;
    engine::Ref<engine::Material> m_MovieRightScreenMaterial;
    engine::Ref<engine::Material> m_PanoLeftScreenMaterial;
    engine::Ref<engine::Material> m_PanoRightScreenMaterial;
    ScreenType m_ScreenType = ScreenType::MovieNormal;
};

}  // namespace dirudu
