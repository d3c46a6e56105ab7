#pragma once

#include <cstdint>
#include <vector>

#include <EGL/egl.h>

namespace zvsim {

struct Picture;

// One image placed in the pane: a GL texture drawn over a rectangle given in fractions of the
// pane (origin bottom left).
struct CompositeLayer {
    std::uint32_t texture = 0;
    float x = 0;
    float y = 0;
    float width = 1;
    float height = 1;
};

// Draws a list of images, in order, into the glasses pane: an RGBA8 texture of its own on the
// calling thread's GL context. Texels are copied as stored (sRGB textures are not decoded), so
// the pane holds the eye images' bytes. GL objects belong to the context they were made in; on
// another context they are made anew. The caller serialises calls.
class Compositor {
public:
    Compositor() = default;
    ~Compositor();
    Compositor(const Compositor&) = delete;
    Compositor& operator=(const Compositor&) = delete;

    // False when no GL context is current or the GL objects cannot be made.
    bool Compose(const std::vector<CompositeLayer>& layers, int width, int height);
    // The last composite as RGBA rows from the bottom.
    bool Read(Picture& picture);
    // Waits until the GPU has drawn the composite.
    void Finish();

private:
    bool Prepare(int width, int height);
    void Release();

    EGLContext m_Context = EGL_NO_CONTEXT;
    std::uint32_t m_Program = 0;
    std::uint32_t m_VertexArray = 0;
    std::uint32_t m_Framebuffer = 0;
    std::uint32_t m_Target = 0;
    std::uint32_t m_Sampler = 0;
    int m_RectLocation = -1;
    int m_Width = 0;
    int m_Height = 0;
    bool m_Composed = false;
};

}  // namespace zvsim
