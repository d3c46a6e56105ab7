/*
 * Fills a tile with a package's name and icon. SetupPakage asks a Java class for the icon's bytes
 * and passes them to MakeIconSprite, which decodes them and resamples the picture to a fixed size.
 * Both failure paths log the package name and return before Icon is touched.
 */
#include "home/icons/launcher/IconEntity.h"

#include <exception>
#include <span>
#include <string>

#include "android/AndroidNativeInterface.h"
#include "engine/app/Debug.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureFormat.h"
#include "framework/applist/AppInfo.h"
#include "phone/JavaClass.h"

namespace dirudu {

engine::Ref<engine::Sprite> IconEntity::MakeIconSprite(const std::vector<std::uint8_t>& bytes) {
    // A package for which no bytes came back takes the same way out as one whose bytes do not
    // decode.
    if (bytes.empty()) return {};
    engine::Ref<engine::Texture2D> decoded =
        engine::Object::New<engine::Texture2D>(2, 2, engine::TextureFormat::ARGB32, false);
    if (!decoded->LoadImage(std::span<const std::uint8_t>(bytes.data(), bytes.size()))) {
        engine::Object::Destroy(decoded);
        return {};
    }
    // A second texture takes the resampled pixels; the decoded one is destroyed both when decoding
    // fails and when the sprite is ready.
    engine::Ref<engine::Texture2D> icon =
        engine::Object::New<engine::Texture2D>(ICON_SIZE, ICON_SIZE, engine::TextureFormat::ARGB32, false);
    std::vector<engine::Color> pixels(static_cast<std::size_t>(ICON_SIZE) * ICON_SIZE);
    // Samples at pixel centres in 0..1 coordinates, which fits a source of any size: x = 0 reads
    // at 0.5 / 150 = 0.0033 and x = 149 at 0.9967. A picture that is not square is stretched to a
    // square.
    for (int y = 0; y < ICON_SIZE; ++y)
        for (int x = 0; x < ICON_SIZE; ++x)
            pixels[static_cast<std::size_t>(y) * ICON_SIZE + x] =
                decoded->GetPixelBilinear((x + 0.5f) / ICON_SIZE, (y + 0.5f) / ICON_SIZE);
    icon->SetPixels(pixels);
    icon->SetFilterMode(engine::FilterMode::Trilinear);
    icon->Apply();
    engine::Object::Destroy(decoded);
    return engine::Sprite::Create(icon, engine::Rect(0, 0, ICON_SIZE, ICON_SIZE), engine::Vector2(0.5f, 0.5f));
}

void IconEntity::SetupPakage(const PackageInfo& package) {
    m_Package = package;
    // Set before the icon is asked for, so the tile has its name even when the icon fails.
    if (Name) Name->SetText(package.applicationName);
    std::vector<std::uint8_t> bytes;
    // Only the Java call is guarded; an error there costs this tile its picture and does not stop
    // the caller.
    try {
        // The package manager is kept by the Android facade, renewed with the phone.
        bytes = phone::JavaClass(AppInfo::ICON_LOADER_CLASS)
                    .CallStatic<std::vector<std::uint8_t>>("getIcon", AndroidNativeInterface::CurrentPackageManager(),
                                                           package.rawPackageInfo);
    } catch (const std::exception& error) {
        engine::Debug::LogError("[IconEntity] SetupPakage: " + package.packageName + ": " + error.what());
        return;
    }
    engine::Ref<engine::Sprite> sprite = MakeIconSprite(bytes);
    if (!sprite) {
        engine::Debug::LogError("[IconEntity] SetupPakage: no icon picture for " + package.packageName);
        return;
    }
    if (Icon) Icon->SetSprite(sprite);
}

}  // namespace dirudu
