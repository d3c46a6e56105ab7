#pragma once

#include <any>
#include <memory>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "tween/Tween.h"
#include "ui/components/UIComponentBase.h"

namespace dirudu {

class AppInfo;
class ARInteractiveItem;
struct RURirAppInfo;

// One application of the catalogue: name, description where the look has one, picture,
// installed and update tags. It floats toward the laser while pointed at; a click opens the
// application, its detail window or its store page. Normal and banner looks (templates
// "UIMRLabAppIcon" and "UIMRLabAppIcon_Banner"). Main thread.
class UICompRURirAppIcon : public UIComponentBase {
public:
    static constexpr float HoveringDistanceRatio = 0.05f;
    static constexpr float HoveringOffsetZ = -8.0f;
    static constexpr float HoveringScale = 1.05f;
    static constexpr float LerpSpeed = 15.0f;
    static constexpr float LerpLowSpeed = 10.0f;

    // Shows a record (a std::shared_ptr<RURirAppInfo>); other data is ignored.
    void FeedData(const std::any& data) override;
    void SetIconTexture();
    // Puts a sprite over the whole texture on the button's image; none does nothing.
    void OnLoadTexture(const engine::Ref<engine::Texture2D>& texture);
    void OnClick();
    void OnHover();
    void Update() override;
    // Builds, once, the home menu icons' paused shake of the icon root (the catalogue never plays it).
    void CheckShakeTween();

    // The record's `version`, 0 (logged) when it is not a whole number.
    static int ParseVersion(const std::string& version);
    // Whether the tag of an available update shows for an installed version code.
    static bool ShowsUpdate(const RURirAppInfo& info, int installedVersionCode, bool mainland);

    bool IsBanner = false;
    std::shared_ptr<RURirAppInfo> appInfo;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Text> txtDesc;
    engine::Ref<engine::Button> iconBtn;
    engine::Ref<engine::SceneObject> installedTag;
    engine::Ref<engine::SceneObject> updateTag;
    engine::Ref<engine::Transform> m_IconRoot;
    engine::Ref<ARInteractiveItem> m_InteractiveItem;
    tween::Tween m_ShakeTween;

protected:
    void OnCreate() override;

private:
    // The moving part under the icon itself, at rest.
    void PlaceIconRoot();
};

}  // namespace dirudu
