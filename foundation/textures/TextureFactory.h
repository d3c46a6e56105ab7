#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

// One cached picture with the number of holders that took it counted.
class CustomTexture {
public:
    int usedNum = 0;

    // Stores the picture; nobody holds it yet.
    void SetTexture(engine::Ref<engine::Texture2D> texture);
    // Counted: a negative count is raised to 0 first, then this holder added.
    engine::Ref<engine::Texture2D> GetTexture(bool addUseNum);
    const engine::Ref<engine::Texture2D>& texture() const { return _texture; }

private:
    engine::Ref<engine::Texture2D> _texture;
};
using CustomTexturePtr = std::shared_ptr<CustomTexture>;

// The pictures of web addresses shared between list items and panels (route covers, user heads):
// one texture per address, downloaded once however many ask at the same time, every waiting
// caller answered in the order it asked. A picture nobody holds any more is destroyed 10 s after
// its last release unless it is taken again, so the cache stays bounded. One per engine run; main
// thread.
class TextureFactory {
public:
    using EndCallBack = std::function<void(const std::string& url, const engine::Ref<engine::Texture2D>& texture)>;
    // A GET of the address decoded as a picture, answered on the main thread, null on any failure.
    using Download = std::function<void(const std::string& url, EndCallBack done)>;

    // The application's picture download (the framework's loader), registered at start-up;
    // without one every load answers null (logged).
    static void RegisterDownload(Download download);
    static TextureFactory& Instance();

    float delayTime = 10.0f;

    CustomTexturePtr GetTexture(const std::string& url) const;
    // Call after GetTexture gave none; a caller answered here holds the picture without a count.
    void LoadTexture(const std::string& url, EndCallBack endCallBack);
    // A picture for an address already cached is a duplicate: it is destroyed and the cached
    // entry answered, its count unchanged.
    CustomTexturePtr RegisterTexture(const std::string& url, engine::Ref<engine::Texture2D> texture);
    // One holder fewer, never below 0.
    void ReleaseTexture(const std::string& url);
    void ReleaseTexture(const engine::Ref<engine::Texture2D>& texture);
    bool ContainsTexture(const engine::Ref<engine::Texture2D>& texture) const;
    void UnRegisterTexture(const std::string& url);
    // After delayTime, when nobody holds the entry, it leaves the cache and its picture goes.
    void DelayDestory(const std::string& url, const CustomTexturePtr& customTexture);

    bool Downloading(const std::string& url) const { return m_ActionDic.count(url) > 0; }
    std::size_t Count() const { return m_AllTextures.size(); }

private:
    void Release(const std::string& url, const CustomTexturePtr& entry);
    void Loaded(const std::string& url, const engine::Ref<engine::Texture2D>& texture);

    std::map<std::string, CustomTexturePtr> m_AllTextures;
    std::map<std::string, std::vector<EndCallBack>> m_ActionDic;
    std::uint64_t m_Run = 0;
};

}  // namespace dirudu
