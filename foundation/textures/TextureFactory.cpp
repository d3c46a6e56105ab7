/*
 * Shares one downloaded picture per address and counts its holders. LoadTexture queues callers in
 * m_ActionDic and starts one download per address; Loaded stores the result in m_AllTextures and
 * answers the queue. When a release brings the count to 0, a timer is started that removes the
 * entry if it is still unheld. Both maps belong to one engine run, and late downloads and timers
 * compare run numbers before they touch them.
 */
#include "foundation/textures/TextureFactory.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/render/Texture2D.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/singleton/SingletonSupport.h"
#include "foundation/timing/DelayActionManager.h"

namespace dirudu {
namespace {

TextureFactory::Download& Registered() {
    static TextureFactory::Download s_Download;
    return s_Download;
}

void DestroyPicture(const engine::Ref<engine::Texture2D>& texture) {
    if (texture) engine::Object::Destroy(texture);
}

}  // namespace

void CustomTexture::SetTexture(engine::Ref<engine::Texture2D> texture) {
    _texture = std::move(texture);
    // The count belongs to the picture, so a new picture starts without holders.
    usedNum = 0;
}

engine::Ref<engine::Texture2D> CustomTexture::GetTexture(bool addUseNum) {
    // A count of -2 becomes 1, not -1.
    if (addUseNum) usedNum = std::max(usedNum, 0) + 1;
    return _texture;
}

void TextureFactory::RegisterDownload(Download download) { Registered() = std::move(download); }

TextureFactory& TextureFactory::Instance() {
    static TextureFactory s_Factory;
    // The pictures of an earlier engine run went with it.
    const std::uint64_t run = singleton_detail::CurrentRun();
    // Run 0 leaves everything as it is. On a new run the pictures are dropped without being
    // destroyed, and callers still waiting from the old run are never answered.
    if (run != 0 && run != s_Factory.m_Run) {
        s_Factory.m_AllTextures.clear();
        s_Factory.m_ActionDic.clear();
        s_Factory.m_Run = run;
    }
    return s_Factory;
}

CustomTexturePtr TextureFactory::GetTexture(const std::string& url) const {
    const auto found = m_AllTextures.find(url);
    return found == m_AllTextures.end() ? nullptr : found->second;
}

void TextureFactory::LoadTexture(const std::string& url, EndCallBack endCallBack) {
    // A key in m_ActionDic means a download is under way, so later callers only join its queue.
    if (auto waiting = m_ActionDic.find(url); waiting != m_ActionDic.end()) {
        waiting->second.push_back(std::move(endCallBack));
        return;
    }
    // Queued before the download starts, so an answer given at once, like the null one below,
    // already finds the caller.
    m_ActionDic[url].push_back(std::move(endCallBack));
    if (!Registered()) {
        ZVLogger::Warning("[TextureFactory] no picture download registered for " + url);
        Loaded(url, nullptr);
        return;
    }
    // Taken by value, so the answer can tell whether its run is still the current one.
    const std::uint64_t run = m_Run;
    Registered()(url, [run](const std::string& loadedUrl, const engine::Ref<engine::Texture2D>& texture) {
        TextureFactory& factory = Instance();
        if (factory.m_Run != run) {
            DestroyPicture(texture);  // for a run that has ended
            return;
        }
        factory.Loaded(loadedUrl, texture);
    });
}

void TextureFactory::Loaded(const std::string& url, const engine::Ref<engine::Texture2D>& texture) {
    if (texture) RegisterTexture(url, texture);
    const CustomTexturePtr entry = GetTexture(url);
    // Read back from the cache instead of using the argument: if the address was registered
    // meanwhile, RegisterTexture destroyed the new picture and the callers must get the cached
    // one. A failed download also answers with a cached picture if there is one.
    const engine::Ref<engine::Texture2D> picture = entry ? entry->texture() : engine::Ref<engine::Texture2D>();
    const auto waiting = m_ActionDic.find(url);
    if (waiting == m_ActionDic.end()) return;
    const std::vector<EndCallBack> callbacks = std::move(waiting->second);
    // The queue is moved out and its key erased before any callback runs, so a callback that asks
    // for the same address starts a new download instead of growing the list being walked.
    m_ActionDic.erase(waiting);
    for (const EndCallBack& callback : callbacks)
        if (callback) callback(url, picture);
}

CustomTexturePtr TextureFactory::RegisterTexture(const std::string& url, engine::Ref<engine::Texture2D> texture) {
    if (const CustomTexturePtr cached = GetTexture(url)) {
        // Registering the very picture already cached must not destroy it.
        if (texture && texture != cached->texture()) DestroyPicture(texture);
        return cached;
    }
    auto entry = std::make_shared<CustomTexture>();
    entry->SetTexture(std::move(texture));
    m_AllTextures[url] = entry;
    return entry;
}

void TextureFactory::Release(const std::string& url, const CustomTexturePtr& entry) {
    // Remembered before the decrement, so only the step from 1 to 0 starts the timer. A release at
    // 0 leaves the count at 0 and starts none.
    const bool held = entry->usedNum > 0;
    entry->usedNum = std::max(entry->usedNum - 1, 0);
    // The last holder let go: the picture goes unless someone takes it meanwhile.
    if (held && entry->usedNum == 0) DelayDestory(url, entry);
}

void TextureFactory::ReleaseTexture(const std::string& url) {
    if (const CustomTexturePtr entry = GetTexture(url)) Release(url, entry);
}

void TextureFactory::ReleaseTexture(const engine::Ref<engine::Texture2D>& texture) {
    for (const auto& [url, entry] : m_AllTextures)
        if (entry->texture() == texture) {
            Release(url, entry);
            // Only the first entry with this picture loses a holder.
            return;
        }
}

bool TextureFactory::ContainsTexture(const engine::Ref<engine::Texture2D>& texture) const {
    return std::any_of(m_AllTextures.begin(), m_AllTextures.end(),
                       [&](const auto& item) { return item.second->texture() == texture; });
}

void TextureFactory::UnRegisterTexture(const std::string& url) {
    const auto found = m_AllTextures.find(url);
    if (found == m_AllTextures.end()) return;
    // Keeps the entry alive past the erase so its picture can still be destroyed. The count is not
    // looked at: the picture goes even while someone holds it.
    const CustomTexturePtr entry = found->second;
    m_AllTextures.erase(found);
    DestroyPicture(entry->texture());
}

void TextureFactory::DelayDestory(const std::string& url, const CustomTexturePtr& customTexture) {
    const engine::Ref<DelayActionManager> timers = DelayActionManager::Instance();
    // Without a timer service nothing is scheduled, and the entry stays cached.
    if (!timers || !customTexture) return;
    // Weak, so a waiting timer does not keep an entry alive that has already left the cache.
    const std::weak_ptr<CustomTexture> weak = customTexture;
    const std::uint64_t run = m_Run;
    timers->AddDelayEvent(
        [url, weak, run] {
            const CustomTexturePtr entry = weak.lock();
            TextureFactory& factory = Instance();
            // A count of 1 or more means the picture was taken again during the delay.
            if (!entry || factory.m_Run != run || entry->usedNum >= 1) return;
            // Only the entry this was for: the address may hold a newer one by now.
            if (factory.GetTexture(url) == entry) factory.UnRegisterTexture(url);
        },
        delayTime);
}

}  // namespace dirudu
