#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "framework/files/Disposable.h"

namespace dirudu {

struct RURirAppInfo;
class UICompRURirAppIcon;

// The catalogue's icons, recycled per application id and look: an idle icon waits switched off
// under "RURirAppIconRoot" until a list shows its application again. Main thread.
class RURirAppIconPool : public Disposable {
public:
    static constexpr const char* ICON_TEMPLATE = "UIMRLabAppIcon";
    static constexpr const char* BANNER_TEMPLATE = "UIMRLabAppIcon_Banner";

    RURirAppIconPool();
    ~RURirAppIconPool() override;

    // A fed icon of the look at the world origin with its picture requested, or none for a record
    // without id (logged).
    engine::Ref<UICompRURirAppIcon> SpawnAppIcon(const std::shared_ptr<RURirAppInfo>& info, bool bannerMode);
    // Back to the idle icons; an icon without usable record, or a second one of an id already
    // waiting, is destroyed.
    void UnSpawnAppIcon(const engine::Ref<UICompRURirAppIcon>& icon);
    engine::Ref<UICompRURirAppIcon> CreateAppIcon(const std::shared_ptr<RURirAppInfo>& info, bool bannerMode);

    const engine::Ref<engine::SceneObject>& Root() const { return mRoot; }
    std::size_t IdleCount(bool banner) const { return (banner ? mCachedBannerIcons : mCachedIcons).size(); }

protected:
    void DisposeManagedObjects() override;

private:
    std::map<std::string, engine::Ref<UICompRURirAppIcon>> mCachedIcons;
    std::map<std::string, engine::Ref<UICompRURirAppIcon>> mCachedBannerIcons;
    engine::Ref<engine::SceneObject> mRoot;
};

}  // namespace dirudu
