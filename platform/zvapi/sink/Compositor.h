#pragma once

#include <cstdint>
#include <unordered_map>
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

// One textured quad of a layered composite: its four corners in clip space (bottom left, bottom
// right, top left, top right; w may differ for a quad seen in perspective), the part of the texture
// it shows (x, y, width, height in 0..1, origin bottom left), and the eye half of the pane it is
// drawn into (-1: the whole pane).
struct CompositeQuad {
    std::uint32_t texture = 0;
    float corners[4][4] = {{-1, -1, 0, 1}, {1, -1, 0, 1}, {-1, 1, 0, 1}, {1, 1, 0, 1}};
    float uv[4] = {0, 0, 1, 1};
    int eye = -1;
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
    // Quads in order over opaque black, each blended over what is there with its alpha (the
    // pane's alpha stays opaque).
    bool ComposeQuads(const std::vector<CompositeQuad>& quads, int width, int height);
    // The last composite as RGBA rows from the bottom.
    bool Read(Picture& picture);
    // Waits until the GPU has drawn the composite.
    void Finish();

    // The texture showing the newest picture a producer put into an external surface (RGBA rows
    // from the top, shown upright), filled again only when the frame count changed; 0 without a
    // context or a picture.
    std::uint32_t SurfaceTexture(std::uintptr_t surface, std::uint64_t frame, int width, int height,
                                 const std::uint8_t* rgba);
    // After a frame: the textures of surfaces no frame showed for a while go.
    void EndSurfaceFrame();

private:
    struct SurfacePicture {
        std::uint32_t texture = 0;
        std::uint64_t frame = 0;
        int unused = 0;
    };
    static constexpr int kSurfaceGrace = 300;

    bool Prepare(int width, int height);
    // A context of its own: the objects of another are not ours to delete here.
    bool UseCurrentContext();
    void Release();

    EGLContext m_Context = EGL_NO_CONTEXT;
    std::uint32_t m_Program = 0;
    std::uint32_t m_VertexArray = 0;
    std::uint32_t m_Framebuffer = 0;
    std::uint32_t m_Target = 0;
    std::uint32_t m_Sampler = 0;
    bool Draw(const std::vector<CompositeQuad>& quads, int width, int height, bool blend);

    int m_CornersLocation = -1;
    int m_UvLocation = -1;
    int m_Width = 0;
    int m_Height = 0;
    bool m_Composed = false;
    std::unordered_map<std::uintptr_t, SurfacePicture> m_Surfaces;
    std::vector<std::uint8_t> m_Rows;
};

}  // namespace zvsim
