#include "apps/share/ui/HeadPicture.h"

#include "engine/core/Component.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "foundation/textures/TextureFactory.h"

namespace dirudu {

void HeadPicture::Show(const engine::Ref<engine::Component>& owner, const engine::Ref<engine::RawImage>& image, const std::string& url) {
    TextureFactory& factory = TextureFactory::Instance();
    if (factory.GetTexture(url)) {
        Put(image, url);
        return;
    }
    factory.LoadTexture(url, [this, owner, image](const std::string& loaded, const engine::Ref<engine::Texture2D>& texture) {
        // The picture lives in the owner: a gone owner took it along.
        if (!owner || !texture) return;
        Put(image, loaded);
    });
}

void HeadPicture::Put(const engine::Ref<engine::RawImage>& image, const std::string& url) {
    const CustomTexturePtr entry = TextureFactory::Instance().GetTexture(url);
    // Counted like a cached picture, so that both kinds give their use back alike; no image takes no use.
    if (!entry || !image) return;
    Release();
    image->SetTexture(entry->GetTexture(true));
    m_Url = url;
}

void HeadPicture::Release() {
    if (m_Url.empty()) return;
    TextureFactory::Instance().ReleaseTexture(m_Url);
    m_Url.clear();
}

}  // namespace dirudu
