/*
 * Holds one film window and one live main view for the media app, and answers questions about
 * titles, pictures, paging and adverts. Opening a film window first closes the one before. The
 * advert calls share the cue list of LiveInfoProxy: GetLoadingAdvertUrl marks a cue as loading,
 * and IsPlayAdvert plays only a cue so marked, so loading must come first.
 */
#include "apps/media/LiveWindowViews.h"

#include <cctype>

#include "apps/media/data/LiveFacade.h"
#include "apps/media/data/LiveInfoProxy.h"
#include "apps/media/vod/VodWindowView.h"
#include "apps/media/windows/LiveProgramMainView.h"
#include "apps/media/windows/LiveWindowViewManager.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/utilities/CacheTransform.h"

namespace dirudu {

// Returned by reference, so a caller can fill or clear the shared slot directly; it starts out
// null.
engine::Ref<LiveProgramMainView>& VodViewManager::LiveMainView() {
    static engine::Ref<LiveProgramMainView> s_View;
    return s_View;
}

engine::Ref<VodWindowView>& VodViewManager::VodView() {
    static engine::Ref<VodWindowView> s_View;
    return s_View;
}

void VodViewManager::CreateVodWindowView(const VodInfoItem& item) {
    // Closing comes first because assigning over the slot would drop the old window without its
    // CloseUI.
    DeleteVodWindowView();
    VodView() = VodWindowView::Create(item);
}

void VodViewManager::CreateVodWindowView(const engine::Ref<engine::Transform>& trans, const VodInfoItem& item) {
    DeleteVodWindowView();
    VodView() = VodWindowView::Create(trans, item, CreateLivingWindow::MainView);
    if (VodView()) VodView()->ResetPosAndRot();
}

// Words are the runs between white space, which itself is kept: "the USA o'NEIL" becomes "The USA
// O'neil".
std::string VodViewManager::HandleFirstChar(const std::string& str) {
    std::string out = str;
    std::size_t start = 0;
    while (start < out.size()) {
        while (start < out.size() && std::isspace(static_cast<unsigned char>(out[start]))) ++start;
        std::size_t end = start;
        while (end < out.size() && !std::isspace(static_cast<unsigned char>(out[end]))) ++end;
        // A word without a lower-case letter counts as capitals, so "3D" and "42" pass unchanged.
        bool allUpper = true;
        for (std::size_t i = start; i < end; ++i)
            if (std::islower(static_cast<unsigned char>(out[i]))) allUpper = false;
        // The first letter is raised rather than the first character: "(the" gives "(The".
        bool first = true;
        for (std::size_t i = start; i < end && !allUpper; ++i) {
            const unsigned char c = static_cast<unsigned char>(out[i]);
            if (!std::isalpha(c)) continue;
            out[i] = static_cast<char>(first ? std::toupper(c) : std::tolower(c));
            first = false;
        }
        start = end;
    }
    return out;
}

std::string VodViewManager::GetChannelName(VodChannelType channelType) {
    if (channelType == VodChannelType::Bloody) return "Bloody Disgusting ";
    return ToString(channelType);
}

bool VodViewManager::PreLoadCategoryFilms(VodChannelType type, const std::string& typeStr, int index) {
    std::shared_ptr<LiveFacade> facade = LiveFacade::GetInstance();
    std::shared_ptr<LiveInfoProxy> proxy = facade ? facade->RetrieveProxy<LiveInfoProxy>(LiveInfoProxy::NAME) : nullptr;
    if (!proxy) return false;
    const auto channel = proxy->VodCategoryListDic.find(type);
    if (channel == proxy->VodCategoryListDic.end()) return false;
    const auto films = channel->second.find(typeStr);
    if (films == channel->second.end()) return false;
    // For index 5 the bound is 60, so 59 films give true and 60 give false. The signed casts keep
    // a negative index from wrapping in the comparison.
    return static_cast<long>(films->second.size()) < static_cast<long>(index) * 4 + 40;
}

std::string VodViewManager::GetImageUrl(const VodInfoItem& item, bool isDetailInfo) {
    if (item.id.empty()) return {};
    const std::string& wide = item.recommendedPositionPic1080.url;
    if (isDetailInfo) return wide.empty() ? item.image : wide;
    if (!item.image.empty()) return item.image;
    // The poster is empty here, so this yields the wide picture, or empty text when both are
    // missing.
    return wide.empty() ? item.image : wide;
}

std::string VodViewManager::GetLoadingAdvertUrl(const VodInfoItem&, int preTime) {
    std::shared_ptr<LiveInfoProxy> proxy = LiveFacade::InfoProxy();
    if (!proxy) return {};
    // Looped by reference so that the mark stays in the shared list. A cue for second 300 made by
    // AdvertInfo::At has PreTimePoint 240, and >= still catches it if 240 itself was skipped. One
    // call hands out one cue at most.
    for (AdvertInfo& cue : proxy->AdvertCuePoints)
        if (preTime >= cue.PreTimePoint && !cue.IsPreLoading && !cue.Url.empty()) {
            cue.IsPreLoading = true;
            return cue.Url;
        }
    return {};
}

bool VodViewManager::IsPlayAdvert(const VodInfoItem&, int currentTime) {
    std::shared_ptr<LiveInfoProxy> proxy = LiveFacade::InfoProxy();
    if (!proxy) return false;
    AdvertInfo* due = nullptr;
    // The match is on the exact second, so this has to be asked for each second of playback.
    for (AdvertInfo& cue : proxy->AdvertCuePoints)
        if (cue.TimePoint == currentTime && cue.IsPreLoading && !cue.IsAdPlaying) {
            due = &cue;
            break;
        }
    if (!due) return false;
    due->IsAdPlaying = true;
    // Clearing the mark lets GetLoadingAdvertUrl hand the cue out again. With cues at 300 and 330
    // both loaded, playing the first unloads the second, whose address is then returned anew from
    // second 270 on.
    for (AdvertInfo& cue : proxy->AdvertCuePoints)
        if (&cue != due && cue.IsPreLoading && !cue.IsAdPlaying) cue.IsPreLoading = false;
    return true;
}

void VodViewManager::DeleteVodWindowView() {
    // The slot is emptied before CloseUI runs, so code reached from the closing finds no open
    // window and a nested delete does nothing.
    engine::Ref<VodWindowView> view = VodView();
    VodView() = {};
    if (view) view->CloseUI();
}

}  // namespace dirudu
