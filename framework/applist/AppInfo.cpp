/*
 * Does the work of one entry that can be opened: it merges launch options and starts the entry,
 * fits its window, and finds, scales and caches its pictures. Icons come from the Android loader
 * or a built-in resource, rest in the entry's cached handles and leave as a sprite or as a part of
 * a texture atlas. Once an atlas holds the pixels the cached image is dropped, and later requests
 * for a part ask the atlas first. Picture loads that may finish later capture the entry's address,
 * so it must neither die nor move until they end.
 */
#include "framework/applist/AppInfo.h"

#include "framework/applist/AppIcons.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>

#include "framework/android/AndroidServices.h"
#include "framework/android/IAndroidNativeInterface.h"
#include "engine/app/Debug.h"
#include "engine/host/MainThread.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/textures/TextureAtlasManager.h"
#include "framework/events/CallbackUtil.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/SharedSettings.h"
#include "framework/utilities/TextureUtility.h"
#include "intake/AsciiCase.h"
#include "phone/JavaClass.h"

namespace dirudu {
namespace {

// Keys that are not empty; string values by their text, others as JSON text. Stops at the first
// failure, keeping what was read before it.
void ReadOptions(const nlohmann::json& document, AppInfo::Options& into, const char* failureText) {
    try {
        if (!document.is_object()) {
            // A JSON null counts as having no options and passes silently; other non-objects, such
            // as an array, go to the catch below and are logged.
            if (!document.is_null()) throw std::invalid_argument("not an object");
            return;
        }
        for (const auto& [key, value] : document.items()) {
            if (key.empty()) continue;
            // Strings are taken out directly because dump() would wrap them in quotes. For
            // example, "x" is stored as x, the number 5 as 5, true as true, and null as empty
            // text.
            if (value.is_string()) into[key] = value.get<std::string>();
            else if (value.is_null()) into[key] = std::string();
            else into[key] = value.dump();
        }
    } catch (const std::exception&) {
        engine::Debug::LogError(failureText);
    }
}

SharedTexture LoadBuiltIn(const std::string& path) { return TextureUtility::LoadResourceTextureCopy(path); }

// The icon loader class of the Android side, looked up on first use.
std::optional<phone::JavaClass> m_IconLoader;

// One level of the mip chain sampled bilinearly at (u, v), clamped at the edges.
engine::Color SampleBilinear(const engine::Texture2D& source, const engine::PixelStorage& pixels, float u, float v,
                             int mip) {
    const int width = pixels.LevelWidth(mip);
    const int height = pixels.LevelHeight(mip);
    // Pixel centres lie at half steps, hence the 0.5. With width 4 and u = 0.5, x is 1.5, so
    // pixels 1 and 2 are mixed half and half; u = 0 would give -0.5 and is clamped to pixel 0.
    const float x = std::clamp(u * static_cast<float>(width) - 0.5f, 0.0f, static_cast<float>(width - 1));
    const float y = std::clamp(v * static_cast<float>(height) - 0.5f, 0.0f, static_cast<float>(height - 1));
    const int x0 = static_cast<int>(x);
    const int y0 = static_cast<int>(y);
    // On the last pixel the neighbour is that pixel itself, which keeps the read inside the level.
    const int x1 = std::min(x0 + 1, width - 1);
    const int y1 = std::min(y0 + 1, height - 1);
    const float fx = x - static_cast<float>(x0);
    const float fy = y - static_cast<float>(y0);
    const engine::Color bottom = engine::Color::Lerp(source.GetPixel(x0, y0, mip), source.GetPixel(x1, y0, mip), fx);
    const engine::Color top = engine::Color::Lerp(source.GetPixel(x0, y1, mip), source.GetPixel(x1, y1, mip), fx);
    return engine::Color::Lerp(bottom, top, fy);
}

// A new RGBA32 texture of width x height without mips, sampled trilinearly from the source's mip
// chain: the two levels nearest to the scale are read bilinearly and blended.
engine::Ref<engine::Texture2D> ScaleTrilinear(const engine::Texture2D& source, int width, int height) {
    const engine::PixelStorage* pixels = source.cpuPixels();
    if (!pixels || source.width() <= 0 || source.height() <= 0) return {};
    // The side that shrinks more decides the level. From 600 x 300 to 150 x 150 the ratios are 4
    // and 2, so scale is 4 and lod is 2; choosing by the smaller ratio would skip pixels along the
    // wider side.
    const float scale = std::max(static_cast<float>(source.width()) / static_cast<float>(width),
                                 static_cast<float>(source.height()) / static_cast<float>(height));
    const int lastMip = pixels->mipCount() - 1;
    // Enlarging stays on level 0, as there is no finer one. A scale of 3 gives a lod of about
    // 1.58, so levels 1 and 2 are blended with about 0.58 of the weight on level 2.
    const float lod = std::clamp(scale > 1.0f ? std::log2(scale) : 0.0f, 0.0f, static_cast<float>(lastMip));
    const int mip0 = static_cast<int>(lod);
    const int mip1 = std::min(mip0 + 1, lastMip);
    const float blend = lod - static_cast<float>(mip0);

    std::vector<engine::Color> colors(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(height);
        for (int x = 0; x < width; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(width);
            engine::Color color = SampleBilinear(source, *pixels, u, v, mip0);
            // At the last level both indices are equal and the second read is spared; this also
            // covers a source with a single level.
            if (mip1 != mip0) color = engine::Color::Lerp(color, SampleBilinear(source, *pixels, u, v, mip1), blend);
            colors[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] = color;
        }
    }
    auto scaled = engine::Object::New<engine::Texture2D>(width, height, engine::TextureFormat::RGBA32, false);
    scaled->SetPixels(colors);
    scaled->Apply(false);
    return scaled;
}

// Encoded icon bytes as a width x height RGBA32 image; empty when they cannot be decoded.
SharedTexture DecodeIcon(const std::vector<std::uint8_t>& bytes, const std::string& name) {
    // Decoded with a mip chain, so the scaling can read the levels near its ratio.
    auto decoded = engine::Object::New<engine::Texture2D>(1, 1, engine::TextureFormat::RGBA32, true);
    decoded->SetWrapMode(engine::TextureWrapMode::Clamp);
    engine::Ref<engine::Texture2D> scaled;
    // Both sides are forced to the same size, so a picture that is not square comes out stretched
    // rather than cropped or padded.
    if (decoded->LoadImage(bytes)) scaled = ScaleTrilinear(*decoded, AppInfo::ANDROID_ICON_SIZE, AppInfo::ANDROID_ICON_SIZE);
    // The full-size image serves only as input for the scaling, so it is destroyed whether or not
    // the decoding worked.
    engine::Object::DestroyImmediate(decoded);
    if (scaled) scaled->SetName(name);
    return SharedTexture::Adopt(scaled);
}

// The part an atlas of the group already holds under the name.
std::optional<Texture2DPart> PackedPart(const std::string& group, const std::string& name) {
    if (name.empty()) return std::nullopt;
    auto manager = TextureAtlasManager::Instance();
    return manager ? manager->GetTexture(group, name) : std::nullopt;
}

// A part over the whole image when the atlas does not take it.
Texture2DPart PackIcon(const std::string& group, const std::string& name, SharedTexture& source, bool& packed) {
    packed = false;
    // This rectangle is in fractions of the image, so 0, 0, 1, 1 means all of it, unlike the pixel
    // rectangle used for sprites. The part may carry no texture when the source is empty.
    if (!source || name.empty()) return Texture2DPart(source.Get(), engine::Rect(0, 0, 1, 1));
    auto manager = TextureAtlasManager::Instance();
    if (manager) {
        if (std::optional<Texture2DPart> part = manager->AddTexture(group, name, source.Get())) {
            packed = true;
            // The source is the caller's own handle, passed by reference, and it is empty after
            // packing. A caller that needs to compare it with a cached handle must do so before
            // the call.
            source = {};
            return *part;
        }
    }
    return Texture2DPart(source.Get(), engine::Rect(0, 0, 1, 1));
}

}  // namespace

// The state shared by all copies of one handle. It cannot be copied, so the sprite is destroyed
// once, when the last handle goes.
struct AppInfo::IconSprite::Owner {
    engine::Ref<engine::Sprite> Sprite;
    SharedTexture Texture;

    Owner(engine::Ref<engine::Sprite> sprite, SharedTexture texture) : Sprite(std::move(sprite)), Texture(std::move(texture)) {}
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner() {
        if (engine::MainThread::IsMainThread()) {
            engine::Object::Destroy(Sprite);
            return;
        }
        // The last handle may be dropped on another thread, while the sprite is to be destroyed on
        // the main one. The task captures its own reference to the sprite because this object is
        // gone by the time it runs.
        engine::MainThread::Post([sprite = Sprite] { engine::Object::Destroy(sprite); });
    }
};

AppInfo::IconSprite AppInfo::IconSprite::Over(const SharedTexture& texture) {
    IconSprite handle;
    if (!texture) return handle;
    // The rectangle is in pixels and the pivot in fractions: a 150 x 150 icon gives the rectangle
    // 0, 0, 150, 150 with its pivot at the middle.
    engine::Ref<engine::Sprite> sprite = engine::Sprite::Create(
        texture.Get(), engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        engine::Vector2(0.5f, 0.5f));
    if (sprite) handle.m_Owner = std::make_shared<Owner>(sprite, texture);
    return handle;
}

engine::Ref<engine::Sprite> AppInfo::IconSprite::Get() const {
    return m_Owner ? m_Owner->Sprite : engine::Ref<engine::Sprite>();
}

// Returns a reference, so an empty handle needs a lasting empty object to refer to. For a filled
// handle the reference is good only while some copy of the handle lives.
const SharedTexture& AppInfo::IconSprite::texture() const {
    static const SharedTexture none;
    return m_Owner ? m_Owner->Texture : none;
}

// Also false when the sprite or the image no longer exists although the handle is still held,
// which lets the cached getters build a new one.
AppInfo::IconSprite::operator bool() const { return m_Owner && m_Owner->Sprite && m_Owner->Texture; }

const char* APPTypeName(APPType type) {
    switch (type) {
        case APPType::Unknown: return "Unknown";
        case APPType::Native: return "Native";
        case APPType::MRStandalone: return "MRStandalone";
        case APPType::MRWidget: return "MRWidget";
        case APPType::SimulateNative: return "SimulateNative";
        case APPType::Bundle: return "Bundle";
        case APPType::SaveBundle: return "SaveBundle";
        case APPType::WebView: return "WebView";
    }
    return "";
}

AppInfo::AppInfo() = default;

AppInfo::AppInfo(std::string label, std::string packageName)
    : packageName(std::move(packageName)), label(std::move(label)) {}

AppInfo::AppInfo(APPType appType, std::string label, std::string packageName, const std::vector<std::uint8_t>&,
                 const std::string&, int appWidth, int appHeight, std::string description)
    : type(static_cast<int>(appType)),
      packageName(std::move(packageName)),
      label(std::move(label)),
      appWidth(appWidth),
      appHeight(appHeight),
      description(std::move(description)) {}

AppInfo::AppInfo(APPType appType, std::string label, std::string jumpType, std::string jumpUnionLink,
                 std::string packageName, std::string jumpSchemeUri, int appWidth, int appHeight)
    : type(static_cast<int>(appType)),
      jumpType(std::move(jumpType)),
      jumpUnionLink(std::move(jumpUnionLink)),
      packageName(std::move(packageName)),
      jumpSchemeUri(std::move(jumpSchemeUri)),
      label(std::move(label)),
      appWidth(appWidth),
      appHeight(appHeight) {}

AppInfo::AppInfo(APPType appType, std::string label, std::string packageName, std::vector<std::string> bundle)
    : type(static_cast<int>(appType)), packageName(std::move(packageName)), label(std::move(label)),
      bundle(std::move(bundle)) {}

AppInfo::AppInfo(APPType appType, std::string label, std::string packageName, std::string url)
    : type(static_cast<int>(appType)), packageName(std::move(packageName)), label(std::move(label)),
      url(std::move(url)) {}

// Launch options, package info, description, category, the install and recommendation marks and
// the sprites stay behind, so a copy must be given them separately. Copy assignment, in contrast,
// takes every member. As no move constructor is declared, moving an entry into a new one also
// comes through here. A new field is left at its default in copies until it is listed here.
AppInfo::AppInfo(const AppInfo& other)
    : type(other.type),
      packageName(other.packageName),
      label(other.label),
      appWidth(other.appWidth),
      appHeight(other.appHeight),
      screenHeight(other.screenHeight),
      screenDistance(other.screenDistance),
      url(other.url),
      iconTexturePath(other.iconTexturePath),
      m_IconTexture(other.m_IconTexture) {}

std::string AppInfo::ToString() const {
    return "AppInfo: type = " + std::to_string(type) + ", label = " + label + ", packageName = " + packageName +
           ", jumpSchemeUri = " + jumpSchemeUri + ", appWidth = " + std::to_string(appWidth) +
           ", appHeight = " + std::to_string(appHeight) + ", category = " + category;
}

void AppInfo::UpdateLocalizationLabel() {
    if (packageName.empty()) return;
    std::optional<std::string> localized =
        AndroidServices::NativeInterface()->GetApplicationLabel(packageName, SharedSettings::Language());
    if (localized && !localized->empty()) label = std::move(*localized);
}

void AppInfo::CompleteAppSizeInfo() {
    // The kinds listed here keep their size and placement untouched; the others, including values
    // outside the enumeration, go on to be filled.
    switch (appType()) {
        case APPType::Unknown:
        case APPType::MRStandalone:
        case APPType::Bundle:
        case APPType::SaveBundle: return;
        default: break;
    }
    // One missing side replaces both, so a given width is never paired with a default height: 1920
    // x 0 becomes the full default size.
    if (appWidth == 0 || appHeight == 0) {
        appWidth = AppSettings::DefaultAppResolutionX();
        appHeight = AppSettings::DefaultAppResolutionY();
    }
    // Must follow the defaults above, since it is derived from the final height: 1080 pixels give
    // 0.54.
    screenHeight = static_cast<float>(appHeight) * 0.0005f;
    screenDistance = AppSettings::DefaultScreenDistance();
}

void AppInfo::SetJumpOptions(const nlohmann::json* document) {
    // Cleared before reading, so nothing from an earlier call survives, even when the document is
    // absent or unreadable. The map is then present but empty, which HasJumpOptions reports as
    // false.
    if (jumpOptions) jumpOptions->clear();
    else jumpOptions.emplace();
    if (document == nullptr) return;
    ReadOptions(*document, *jumpOptions, "[AppInfoConfig] SetJumpOptions ... Error!");
}

AppInfo::Options AppInfo::GetStaticOptions() const {
    Options options;
    if (staticOptions) ReadOptions(*staticOptions, options, "[AppInfoConfig] GetStaticOptions ... Error!");
    return options;
}

// emplace() leaves a present key alone, so the static options win. With static a=1 and jump a=2,
// b=3 the result is a=1, b=3.
AppInfo::Options AppInfo::GetFullOptions() const {
    Options options = GetStaticOptions();
    if (jumpOptions)
        for (const auto& [key, value] : *jumpOptions) options.emplace(key, value);
    return options;
}

void AppInfo::CopyMetaInfo(const AppInfo& other) {
    jumpType = other.jumpType;
    jumpSchemeUri = other.jumpSchemeUri;
    jumpUnionLink = other.jumpUnionLink;
    // Only the pointer is copied, so both entries see a later change to the JSON object; the jump
    // options below are copied by value.
    staticOptions = other.staticOptions;
    // When the other entry has no jump options, the ones already set here are kept rather than
    // removed.
    if (other.jumpOptions) jumpOptions = *other.jumpOptions;
}

bool AppInfo::StartApp(AppInfo& appInfo) {
    ZVLogger::Info("[AppInfoConfig] StartApp : {0}", FormatArg(appInfo.ToString()));
    LaunchExtras args;
    // The options come from a sorted map, so the extras are added in the order of their keys and
    // not in the order they were configured.
    for (const auto& [key, value] : appInfo.GetFullOptions()) args.Set(key, value);
    std::shared_ptr<IAndroidNativeInterface> android = AndroidServices::NativeInterface();
    // Away from Android the request is still passed to the interface, but the result stays false
    // even if the call returns normally.
    bool started = android->IsAndroid();
    try {
        if (appInfo.jumpSchemeUri.empty()) android->StartAppWithArgs(appInfo.packageName, 0, &args, false);
        else android->StartAppBySchemeWithArgs(appInfo.jumpSchemeUri, &args, false);
    } catch (const std::exception& error) {
        engine::Debug::LogError("[AppInfoConfig] StartApp: " + appInfo.packageName + ": " + error.what());
        started = false;
    }
    // Reached after a caught failure too, so a caller that tries again must set the jump options
    // anew.
    appInfo.ClearJumpOptions();
    return started;
}

SharedTexture AppInfo::GetPresetIconTexture() const {
    // The package name is lowered to match the resource names: Com.Example.App looks for
    // NativeIconTextures/com.example.app.
    return LoadBuiltIn("NativeIconTextures/" + intake::ToLowerAscii(packageName));
}

SharedTexture AppInfo::GetAndroidIconTexture() {
    // A widget, and a simulated application that no phone holds, show their built-in picture. Kept
    // like the Android icon, so a part over the whole preset stays valid.
    if (appType() == APPType::MRWidget || appType() == APPType::SimulateNative) {
        if (!m_IconTexture) m_IconTexture = GetPresetIconTexture();
        return m_IconTexture;
    }
    if (!packageInfo) return {};
    if (m_IconTexture) return m_IconTexture;
    std::shared_ptr<IAndroidNativeInterface> android = AndroidServices::NativeInterface();
    if (!android->IsAndroid() || packageInfo->rawPackageInfo.IsNull()) return {};
    std::vector<std::uint8_t> bytes;
    try {
        // Inside the try because the class lookup may throw as well. A failed lookup leaves the
        // optional empty, so the next request tries it again.
        if (!m_IconLoader) m_IconLoader.emplace(ICON_LOADER_CLASS);
        bytes = m_IconLoader->CallStatic<std::vector<std::uint8_t>>("getIcon", android->CurrentPackageManager(),
                                                                     packageInfo->rawPackageInfo);
    } catch (const std::exception& error) {
        engine::Debug::LogError("[AppInfo] GetAndroidIconTexture: " + packageName + ": " + error.what());
        return {};
    }
    // Nothing is cached on failure, here or above, so a later call asks the Android side again.
    if (bytes.empty()) return {};
    m_IconTexture = DecodeIcon(bytes, packageName);
    return m_IconTexture;
}

AppInfo::IconSprite AppInfo::GetAndroidIconSprite() {
    if (m_IconSprite) return m_IconSprite;
    SharedTexture texture = GetAndroidIconTexture();
    if (!texture) {
        texture = GetDefaultIconTexture();
        // Storing the default as the icon makes the image handle and the sprite agree on one
        // picture. Only web pages have a default, so for other kinds this stays empty.
        if (texture) m_IconTexture = texture;
    }
    // Without an image this stores an empty handle, which fails the test at the top, so the next
    // call starts over. A sprite made here holds the image itself and keeps it alive after packing
    // clears m_IconTexture.
    m_IconSprite = IconSprite::Over(texture);
    return m_IconSprite;
}

Texture2DPart AppInfo::GetIconDefaultTexture2DPart(bool& isTextureFromGroup) {
    // Packed before: the released image is not fetched again.
    if (std::optional<Texture2DPart> packed = PackedPart(APP_ICON_DEFAULT, packageName)) {
        isTextureFromGroup = true;
        return *packed;
    }
    SharedTexture source = GetAndroidIconTexture();
    // Compared before packing, because PackIcon empties the handle. Only an image held by
    // m_IconTexture may be released from it afterwards; if the atlas refuses the image, the cache
    // stays, since the returned part shows that image.
    const bool cachedAsIcon = source && source == m_IconTexture;
    Texture2DPart part = PackIcon(APP_ICON_DEFAULT, packageName, source, isTextureFromGroup);
    // The atlas holds the pixels now; the separate image is let go.
    if (isTextureFromGroup && cachedAsIcon) m_IconTexture = {};
    return part;
}

Texture2DPart AppInfo::GetIconMultiLayersTexture2DPart() {
    if (std::optional<Texture2DPart> packed = PackedPart(APP_ICON_MULTI_LAYER, packageName)) return *packed;
    SharedTexture source = GetIconMultiLayersTexture();
    // Same order as for the default icon: the comparison has to come before PackIcon empties the
    // handle.
    const bool cached = source && source == m_MultiLayersTexture;
    bool packed = false;
    Texture2DPart part = PackIcon(APP_ICON_MULTI_LAYER, packageName, source, packed);
    if (packed && cached) m_MultiLayersTexture = {};
    return part;
}

SharedTexture AppInfo::GetDefaultIconTexture() const {
    if (appType() != APPType::WebView) return {};
    return LoadBuiltIn("DefaultIconTextures/web_view_icon");
}

SharedTexture AppInfo::GetIconMultiLayersTexture() {
    // The package name is used here with its case unchanged, unlike for the preset icons. A
    // resource that is not found leaves the handle empty and is looked for again on each call.
    if (!m_MultiLayersTexture) m_MultiLayersTexture = LoadBuiltIn("IconSpecialTextures/MultiLayers/icon_4layers_" + packageName);
    return m_MultiLayersTexture;
}

void AppInfo::LoadRecommendTexture(TextureCallback callback) {
    if (!callback) return;
    if (m_CachedRecommendTexture) {
        callback(m_CachedRecommendTexture);
        return;
    }
    // The default given in this case is not put in the cache, so a path set later is still loaded.
    // For kinds other than web pages it is an empty handle, which the callback must accept.
    if (iconTexturePath.empty()) {
        engine::Debug::LogError("Icon texture url is null or empty !");
        // Answer once with the default rather than leave the caller waiting for ever.
        callback(GetDefaultIconTexture());
        return;
    }
    auto util = CallbackUtil::Instance();
    if (!util) {
        callback(GetDefaultIconTexture());
        return;
    }
    // Entries live in the application list for the run, so they outlive their icon loads.
    util->StartCoroutine(TextureUtility::LoadIconTextureFromUrlOrCache(
        iconTexturePath, [this, callback = std::move(callback)](const SharedTexture& texture) {
            if (!texture) return;
            // Loads under way are not tracked: two requests made before the first one ends each
            // start a load, and the later result replaces the cached image.
            m_CachedRecommendTexture = texture;
            callback(texture);
        }));
}

void AppInfo::LoadRecommendSprite(SpriteCallback callback) {
    if (!callback) return;
    if (m_CachedRecommendSprite) {
        callback(m_CachedRecommendSprite);
        return;
    }
    LoadRecommendTexture([this, callback = std::move(callback)](const SharedTexture& texture) {
        // Checked again because another request may have made the sprite while this load ran. The
        // first sprite is kept, so overlapping callers receive the same one.
        if (!m_CachedRecommendSprite) m_CachedRecommendSprite = IconSprite::Over(texture);
        if (m_CachedRecommendSprite) callback(m_CachedRecommendSprite);
    });
}

void AppInfo::LoadWebViewTexture(TextureCallback callback) {
    if (!callback) return;
    // The recommendation load fills this cache too, so whichever of the two loads finishes first
    // spares the other a load started later.
    if (m_CachedRecommendTexture) {
        callback(m_CachedRecommendTexture);
        return;
    }
    // The service picks the picture by the kind of entry and gets this entry by reference, so the
    // entry has to live until the answer arrives.
    AppIcons::LoadIconTexture(*this, [this, callback = std::move(callback)](const SharedTexture& texture) {
        if (!texture) return;
        m_CachedRecommendTexture = texture;
        callback(texture);
    });
}

void AppInfo::LoadWebViewSprite(SpriteCallback callback) {
    if (!callback) return;
    if (m_CachedRecommendSprite) {
        callback(m_CachedRecommendSprite);
        return;
    }
    LoadWebViewTexture([this, callback = std::move(callback)](const SharedTexture& texture) {
        // The texture request has already dropped empty images, so this runs only with a picture.
        // If no sprite can be made over it, the callback is not run and a later request tries
        // again.
        if (!m_CachedRecommendSprite) m_CachedRecommendSprite = IconSprite::Over(texture);
        if (m_CachedRecommendSprite) callback(m_CachedRecommendSprite);
    });
}

}  // namespace dirudu
