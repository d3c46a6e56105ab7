#include "foundation/textures/SharedTexture.h"

#include "engine/host/MainThread.h"
#include "engine/render/Texture2D.h"

namespace dirudu {

struct SharedTexture::Owner {
    engine::Ref<engine::Texture2D> Texture;
    int Width = 0;
    int Height = 0;

    Owner(const engine::Ref<engine::Texture2D>& texture, int width, int height)
        : Texture(texture), Width(width), Height(height) {}
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    ~Owner() {
        if (engine::MainThread::IsMainThread()) {
            engine::Object::Destroy(Texture);
            return;
        }
        engine::MainThread::Post([texture = Texture] { engine::Object::Destroy(texture); });
    }
};

SharedTexture SharedTexture::Adopt(const engine::Ref<engine::Texture2D>& texture) {
    SharedTexture shared;
    if (texture) shared.m_Owner = std::make_shared<Owner>(texture, texture->width(), texture->height());
    return shared;
}

engine::Ref<engine::Texture2D> SharedTexture::Get() const {
    return m_Owner ? m_Owner->Texture : engine::Ref<engine::Texture2D>();
}

engine::Texture2D* SharedTexture::operator->() const {
    if (!m_Owner) return engine::Ref<engine::Texture2D>().operator->();
    return m_Owner->Texture.operator->();
}

SharedTexture::operator bool() const { return m_Owner && static_cast<bool>(m_Owner->Texture); }

int SharedTexture::width() const { return m_Owner ? m_Owner->Width : 0; }

int SharedTexture::height() const { return m_Owner ? m_Owner->Height : 0; }

}  // namespace dirudu
