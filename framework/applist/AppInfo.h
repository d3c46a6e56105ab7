#pragma once
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Forward.h"
#include "framework/android/PackageInfo.h"
#include "engine/core/Ref.h"
#include "foundation/textures/SharedTexture.h"
#include "foundation/textures/Texture2DPart.h"
#include "framework/applist/APPType.h"

namespace dirudu {

// The one record of anything the home space can open: an installed phone application, a
// mixed-reality application, a built-in widget, a bundle or a web page.
class AppInfo {
public:
    using Options = std::map<std::string, std::string>;
    using TextureCallback = std::function<void(const SharedTexture& texture)>;

    // A sprite over a whole image with its pivot at the centre; the sprite and the image it shows
    // stay alive while any copy of the handle does. Main thread.
    class IconSprite {
    public:
        IconSprite() = default;
        // Empty when there is no live image.
        static IconSprite Over(const SharedTexture& texture);

        engine::Ref<engine::Sprite> Get() const;
        const SharedTexture& texture() const;
        explicit operator bool() const;
        bool operator==(const IconSprite& other) const { return m_Owner == other.m_Owner; }

    private:
        struct Owner;
        std::shared_ptr<Owner> m_Owner;
    };
    using SpriteCallback = std::function<void(const IconSprite& sprite)>;

    static constexpr const char* ICON_LOADER_CLASS = "ai.zelvo.dirudu.IconLoadingHelper";
    // Atlas groups of the icon parts.
    static constexpr const char* APP_ICON_DEFAULT = "APP_ICON_DEFAULT";
    static constexpr const char* APP_ICON_MULTI_LAYER = "APP_ICON_MULTI_LAYER";
    // Side of the Android launcher icon as it is kept.
    static constexpr int ANDROID_ICON_SIZE = 150;

    int type = 0;
    std::string jumpType;
    std::string jumpUnionLink;
    std::string packageName;
    std::string jumpSchemeUri;
    std::string activityName;
    std::string label;
    int appWidth = 0;
    int appHeight = 0;
    float screenHeight = 0.0f;
    float screenDistance = 0.0f;
    std::string description;
    std::string category;
    std::string url;
    // Fixed launch options from configuration (a JSON object); shared by CopyMetaInfo.
    std::shared_ptr<nlohmann::json> staticOptions;
    // Launch options of the next start only.
    std::optional<Options> jumpOptions;
    std::optional<PackageInfo> packageInfo;
    bool isInstalled = false;
    bool isRecommend = false;
    std::string iconTexturePath;
    std::string iconFrontTexturePath;
    std::string iconBackTexturePath;
    std::vector<std::string> bundle;

    SharedTexture m_IconTexture;
    SharedTexture m_MultiLayersTexture;
    IconSprite m_IconSprite;
    // Shared by the recommendation and the web-page loads.
    SharedTexture m_CachedRecommendTexture;
    IconSprite m_CachedRecommendSprite;
    std::any m_ExtraMessage;

    AppInfo();
    AppInfo(std::string label, std::string packageName);
    // The icon bytes and path are not kept.
    AppInfo(APPType appType, std::string label, std::string packageName, const std::vector<std::uint8_t>& icon,
            const std::string& iconPath, int appWidth, int appHeight, std::string description);
    AppInfo(APPType appType, std::string label, std::string jumpType, std::string jumpUnionLink,
            std::string packageName, std::string jumpSchemeUri, int appWidth, int appHeight);
    AppInfo(APPType appType, std::string label, std::string packageName, std::vector<std::string> bundle);
    AppInfo(APPType appType, std::string label, std::string packageName, std::string url);
    // Copies the kind, names, address, size, screen placement, icon address and cached icon only.
    AppInfo(const AppInfo& other);
    AppInfo& operator=(const AppInfo& other) = default;

    APPType appType() const { return static_cast<APPType>(type); }
    void SetAppType(APPType value) { type = static_cast<int>(value); }
    bool IsPortrait() const { return appWidth < appHeight; }

    const std::any& GetExtraMessage() const { return m_ExtraMessage; }
    void SetExtraMessage(std::any message) { m_ExtraMessage = std::move(message); }

    bool HasJumpOptions() const { return jumpOptions && !jumpOptions->empty(); }
    void ClearJumpOptions() {
        if (jumpOptions) jumpOptions->clear();
    }

    std::string ToString() const;

    // Takes the application's label in the shared settings' language from the Android side when
    // it answers one that is not empty; nothing without a package name.
    void UpdateLocalizationLabel();

    // Fills the window size and placement before the entry opens in a window.
    void CompleteAppSizeInfo();
    // Replaces the jump options by the document's keys; non-string values are kept as JSON text.
    void SetJumpOptions(const nlohmann::json* document);
    Options GetStaticOptions() const;
    // The static options, then every jump option whose key is not among them.
    Options GetFullOptions() const;
    void CopyMetaInfo(const AppInfo& other);
    // Starts the application by its scheme URI when it has one, else by package, and forgets the
    // jump options, which apply to one start only. False when the start could not be asked.
    static bool StartApp(AppInfo& appInfo);

    // Icon images; an empty handle when there is none.
    SharedTexture GetPresetIconTexture() const;
    // The preset icon for widgets and simulated applications; else the package's launcher icon from
    // the Android side, scaled to 150 x 150 (nothing without package information). Cached either way.
    SharedTexture GetAndroidIconTexture();
    SharedTexture GetDefaultIconTexture() const;
    // A sprite over the Android icon, or the default icon (then cached as the icon); cached.
    IconSprite GetAndroidIconSprite();
    // The Android icon as a part of the "APP_ICON_DEFAULT" atlases. When packed, the part of the
    // atlas (the source image is released) and isTextureFromGroup true; otherwise a part over the
    // whole source image (0, 0, 1, 1, the texture absent when there is no icon) and false.
    Texture2DPart GetIconDefaultTexture2DPart(bool& isTextureFromGroup);
    SharedTexture GetIconMultiLayersTexture();
    // The layered icon as a part of the "APP_ICON_MULTI_LAYER" atlases, or over the whole image.
    Texture2DPart GetIconMultiLayersTexture2DPart();

    // The recommendation image, at once when cached, else loaded from iconTexturePath (address or
    // cache). Without an address the default icon is passed, so the caller is always answered once.
    void LoadRecommendTexture(TextureCallback callback);
    // The cached sprite at once, else a sprite over the recommendation image, cached.
    void LoadRecommendSprite(SpriteCallback callback);
    // The cached image at once, else the icon loaded by the icon utility, cached. A load that
    // finds no image does not call back.
    void LoadWebViewTexture(TextureCallback callback);
    // Like LoadRecommendSprite over LoadWebViewTexture; both share one sprite cache.
    void LoadWebViewSprite(SpriteCallback callback);
};

}  // namespace dirudu
