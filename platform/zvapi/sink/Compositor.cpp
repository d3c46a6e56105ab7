/*
 * Draws textured quads over a black ground into an offscreen texture on the current EGL context,
 * and copies the result back to memory on request. Compose and ComposeQuads both end in Draw,
 * which has Prepare build or resize the GL objects, shields the caller's state with SavedState and
 * notes success in m_Composed; Read gives nothing until that flag is set. SurfaceTexture uploads
 * pixels from memory into cached textures that can serve as quad textures, and EndSurfaceFrame
 * ages that cache. The GL names belong to m_Context, so work on a different context starts again
 * from empty.
 */
#include "zvapi/sink/Compositor.h"

#include <GLES3/gl3.h>
#include <GLES2/gl2ext.h>

#include <cstring>
#include <string>

#include "engine/app/Debug.h"
#include "zvapi/sink/RenderSink.h"

namespace zvsim {

namespace {

// A quad from gl_VertexID (a four-vertex strip) between its four clip-space corners.
const char* const kVertexShader = R"(#version 300 es
uniform vec4 u_Corners[4];
uniform vec4 u_Uv;
out vec2 v_Uv;
void main() {
    vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));
    v_Uv = u_Uv.xy + corner * u_Uv.zw;
    gl_Position = u_Corners[gl_VertexID];
}
)";

// The texel's alpha goes out unchanged, because the blend in Draw weighs the quad by it.
const char* const kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D u_Image;
in vec2 v_Uv;
out vec4 o_Color;
void main() { o_Color = texture(u_Image, v_Uv); }
)";

// Returns 0 after logging the reason when the source does not compile; otherwise the caller owns
// the shader and must delete it.
GLuint CompileShader(GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        engine::Debug::LogError(std::string("[zv_api] compositor shader: ") + log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Compares whole names one by one, so a name that merely begins like the wanted one does not
// match.
bool HasExtension(const char* name) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        const char* extension = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
        if (extension && std::strcmp(extension, name) == 0) return true;
    }
    return false;
}

// The bindings the composite changes, put back afterwards for the context's other users.
struct SavedState {
    // The texture and sampler here are those of unit 0, the only unit the composite binds to.
    GLint framebuffer = 0, program = 0, vertexArray = 0, activeTexture = 0, texture = 0, sampler = 0;
    GLint viewport[4] = {};
    GLint blendSrcRgb = GL_ONE, blendDstRgb = GL_ZERO, blendSrcAlpha = GL_ONE, blendDstAlpha = GL_ZERO;
    GLboolean blend = GL_FALSE, depth = GL_FALSE, scissor = GL_FALSE, cull = GL_FALSE;

    SavedState() {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray);
        glGetIntegerv(GL_ACTIVE_TEXTURE, &activeTexture);
        // The active unit has to be read before this switch, and the two bindings below after it:
        // both queries answer for the active unit, and the destructor puts them back on unit 0.
        glActiveTexture(GL_TEXTURE0);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
        glGetIntegerv(GL_SAMPLER_BINDING, &sampler);
        glGetIntegerv(GL_VIEWPORT, viewport);
        blend = glIsEnabled(GL_BLEND);
        glGetIntegerv(GL_BLEND_SRC_RGB, &blendSrcRgb);
        glGetIntegerv(GL_BLEND_DST_RGB, &blendDstRgb);
        glGetIntegerv(GL_BLEND_SRC_ALPHA, &blendSrcAlpha);
        glGetIntegerv(GL_BLEND_DST_ALPHA, &blendDstAlpha);
        depth = glIsEnabled(GL_DEPTH_TEST);
        scissor = glIsEnabled(GL_SCISSOR_TEST);
        cull = glIsEnabled(GL_CULL_FACE);
    }
    ~SavedState() {
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
        glUseProgram(static_cast<GLuint>(program));
        glBindVertexArray(static_cast<GLuint>(vertexArray));
        // Unit 0 must still be active here, so the caller's active unit is restored only after
        // this bind.
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
        glBindSampler(0, static_cast<GLuint>(sampler));
        glActiveTexture(static_cast<GLenum>(activeTexture));
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        Set(GL_BLEND, blend);
        glBlendFuncSeparate(static_cast<GLenum>(blendSrcRgb), static_cast<GLenum>(blendDstRgb),
                            static_cast<GLenum>(blendSrcAlpha), static_cast<GLenum>(blendDstAlpha));
        Set(GL_DEPTH_TEST, depth);
        Set(GL_SCISSOR_TEST, scissor);
        Set(GL_CULL_FACE, cull);
    }
    static void Set(GLenum capability, GLboolean on) {
        if (on)
            glEnable(capability);
        else
            glDisable(capability);
    }
};

}  // namespace

Compositor::~Compositor() {
    // GL objects can only be deleted on their own context; elsewhere they go with the context.
    if (m_Context != EGL_NO_CONTEXT && eglGetCurrentContext() == m_Context) Release();
}

// Needs m_Context to be current, since the names mean something else, or nothing, on another
// context. The zeroed names and size make the next Prepare build everything again.
void Compositor::Release() {
    if (m_Program) glDeleteProgram(m_Program);
    if (m_VertexArray) glDeleteVertexArrays(1, &m_VertexArray);
    if (m_Framebuffer) glDeleteFramebuffers(1, &m_Framebuffer);
    if (m_Target) glDeleteTextures(1, &m_Target);
    if (m_Sampler) glDeleteSamplers(1, &m_Sampler);
    for (const auto& [surface, picture] : m_Surfaces) glDeleteTextures(1, &picture.texture);
    m_Surfaces.clear();
    m_Program = m_VertexArray = m_Framebuffer = m_Target = m_Sampler = 0;
    m_Width = m_Height = 0;
    m_Composed = false;
}

// Makes the current context the owner of the GL objects. Returns false only when no context is
// current, and then leaves the stored names as they are.
bool Compositor::UseCurrentContext() {
    const EGLContext current = eglGetCurrentContext();
    if (current == EGL_NO_CONTEXT) return false;
    if (current != m_Context) {
        // Objects of another context are not ours to delete here; that context frees them.
        m_Program = m_VertexArray = m_Framebuffer = m_Target = m_Sampler = 0;
        m_Surfaces.clear();
        m_Width = m_Height = 0;
        m_Composed = false;
        m_Context = current;
    }
    return true;
}

// Gives the texture holding a surface's pixels, or 0 for null pixels, an empty size or no current
// context. The frame number alone decides whether to upload: with the same number neither new
// pixels nor a new size are looked at, so changed content needs a new number.
std::uint32_t Compositor::SurfaceTexture(std::uintptr_t surface, std::uint64_t frame, int width, int height,
                                         const std::uint8_t* rgba) {
    if (rgba == nullptr || width < 1 || height < 1 || !UseCurrentContext()) return 0;
    SurfacePicture& picture = m_Surfaces[surface];
    // Marks the entry as used, also when the cached texture is returned, so that EndSurfaceFrame
    // keeps it.
    picture.unused = 0;
    if (picture.texture && picture.frame == frame) return picture.texture;
    // The pane's texture coordinates start at the bottom: the rows go in from the last.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    // For a 2 by 3 picture a row is 8 bytes: source row 0 lands at byte 16 and source row 2 at
    // byte 0.
    m_Rows.resize(row * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        std::memcpy(m_Rows.data() + row * static_cast<std::size_t>(height - 1 - y),
                    rgba + row * static_cast<std::size_t>(y), row);
    if (!picture.texture) glGenTextures(1, &picture.texture);
    GLint previousTexture = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previousTexture);
    GLint previousAlignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &previousAlignment);
    glBindTexture(GL_TEXTURE_2D, picture.texture);
    // Rows are packed at width * 4 bytes, which alignment 4 reads without gaps. With a caller's
    // alignment of 8, a 3 pixel row of 12 bytes would be read as 16 and the picture would skew.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // No filter is set on this texture, which has a single level while GL's default minifying
    // filter expects mipmaps. It samples properly because Draw binds m_Sampler, whose filters take
    // precedence.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, m_Rows.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, previousAlignment);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previousTexture));
    picture.frame = frame;
    return picture.texture;
}

// Meant to run once a frame, after that frame's SurfaceTexture calls; a second call would age the
// entries twice as fast.
void Compositor::EndSurfaceFrame() {
    if (eglGetCurrentContext() != m_Context || m_Context == EGL_NO_CONTEXT) return;
    for (auto it = m_Surfaces.begin(); it != m_Surfaces.end();) {
        // The increment applies to the counter, not the iterator. With a grace of 2, for instance,
        // an entry goes at the third call after its last use.
        if (++it->second.unused <= kSurfaceGrace) {
            ++it;
            continue;
        }
        glDeleteTextures(1, &it->second.texture);
        it = m_Surfaces.erase(it);
    }
}

// Builds the program, vertex array and sampler once per context, and the target again whenever the
// size changes. It puts back the bindings it touches itself, because Draw calls it before
// SavedState exists.
bool Compositor::Prepare(int width, int height) {
    if (!UseCurrentContext()) return false;
    if (!m_Program) {
        GLuint vertex = CompileShader(GL_VERTEX_SHADER, kVertexShader);
        GLuint fragment = CompileShader(GL_FRAGMENT_SHADER, kFragmentShader);
        if (!vertex || !fragment) return false;
        m_Program = glCreateProgram();
        glAttachShader(m_Program, vertex);
        glAttachShader(m_Program, fragment);
        glLinkProgram(m_Program);
        // An attached shader is only flagged by this and is freed with the program.
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        GLint linked = GL_FALSE;
        glGetProgramiv(m_Program, GL_LINK_STATUS, &linked);
        if (!linked) {
            engine::Debug::LogError("[zv_api] the compositor's program does not link");
            glDeleteProgram(m_Program);
            m_Program = 0;
            return false;
        }
        m_CornersLocation = glGetUniformLocation(m_Program, "u_Corners");
        m_UvLocation = glGetUniformLocation(m_Program, "u_Uv");
        GLint previous = 0;
        glGetIntegerv(GL_CURRENT_PROGRAM, &previous);
        glUseProgram(m_Program);
        glUniform1i(glGetUniformLocation(m_Program, "u_Image"), 0);
        glUseProgram(static_cast<GLuint>(previous));
        // Stays empty, as the vertex shader works from gl_VertexID; binding it keeps the caller's
        // vertex arrays out of the draw.
        glGenVertexArrays(1, &m_VertexArray);
        // A sampler object overrides the textures' own parameters, so the layers' textures are
        // sampled alike without being altered.
        glGenSamplers(1, &m_Sampler);
        glSamplerParameteri(m_Sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glSamplerParameteri(m_Sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glSamplerParameteri(m_Sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(m_Sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // The target is plain RGBA8 and does not encode on writing. Decoded sRGB texels would be
        // stored as linear values and look too dark, so the encoded values are passed through.
        if (HasExtension("GL_EXT_texture_sRGB_decode"))
            glSamplerParameteri(m_Sampler, GL_TEXTURE_SRGB_DECODE_EXT, GL_SKIP_DECODE_EXT);
        else
            engine::Debug::LogWarning("[zv_api] no sRGB decode control: sRGB eye images show darker in the pane");
    }
    if (width != m_Width || height != m_Height || !m_Target) {
        if (!m_Target) glGenTextures(1, &m_Target);
        if (!m_Framebuffer) glGenFramebuffers(1, &m_Framebuffer);
        GLint previousTexture = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &previousTexture);
        glBindTexture(GL_TEXTURE_2D, m_Target);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previousTexture));
        GLint previousFramebuffer = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Target, 0);
        const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer));
        if (status != GL_FRAMEBUFFER_COMPLETE) {
            engine::Debug::LogError("[zv_api] the glasses pane cannot be drawn into");
            return false;
        }
        // Recorded only once the framebuffer is complete, so a failed size is tried again at the
        // next call.
        m_Width = width;
        m_Height = height;
    }
    return true;
}

bool Compositor::Compose(const std::vector<CompositeLayer>& layers, int width, int height) {
    std::vector<CompositeQuad> quads;
    quads.reserve(layers.size());
    for (const CompositeLayer& layer : layers) {
        CompositeQuad quad;
        quad.texture = layer.texture;
        const float x0 = layer.x * 2 - 1, y0 = layer.y * 2 - 1;
        const float x1 = (layer.x + layer.width) * 2 - 1, y1 = (layer.y + layer.height) * 2 - 1;
        // The order must match the shader's strip, where bit 0 of the vertex number means right
        // and bit 1 means top.
        const float corners[4][2] = {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}};
        for (int i = 0; i < 4; ++i) {
            quad.corners[i][0] = corners[i][0];
            quad.corners[i][1] = corners[i][1];
        }
        quads.push_back(quad);
    }
    return Draw(quads, width, height, true);
}

bool Compositor::ComposeQuads(const std::vector<CompositeQuad>& quads, int width, int height) {
    return Draw(quads, width, height, true);
}

// Quads are drawn in list order, later ones over earlier ones, without a depth test. An empty list
// still yields a valid black picture.
bool Compositor::Draw(const std::vector<CompositeQuad>& quads, int width, int height, bool blend) {
    if (width < 1 || height < 1 || !Prepare(width, height)) return false;
    SavedState saved;
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glViewport(0, 0, width, height);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    // The scissor box would limit the clear as well as the quads, leaving old pixels outside it.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (blend) {
        glEnable(GL_BLEND);
        // Colour is mixed by source alpha: 0.25 gives a quarter of the quad and three quarters of
        // what lies below. The alpha factors keep the target's own alpha, so it stays at the 1 it
        // was cleared to.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    }
    glUseProgram(m_Program);
    glBindVertexArray(m_VertexArray);
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, m_Sampler);
    const int half = width / 2;
    // Matches the full viewport set above. A negative eye covers the whole width, 0 the left half
    // and any other value the right; at width 5 the left gets 2 pixels and the right 3, so no
    // column is lost.
    int viewportEye = -1;
    for (const CompositeQuad& quad : quads) {
        // Texture 0 means there is no picture, as when SurfaceTexture returns 0; the other quads
        // are still drawn.
        if (!quad.texture) continue;
        if (quad.eye != viewportEye) {
            if (quad.eye < 0)
                glViewport(0, 0, width, height);
            else
                glViewport(quad.eye == 0 ? 0 : half, 0, quad.eye == 0 ? half : width - half, height);
            viewportEye = quad.eye;
        }
        glBindTexture(GL_TEXTURE_2D, quad.texture);
        glUniform4fv(m_CornersLocation, 4, &quad.corners[0][0]);
        glUniform4f(m_UvLocation, quad.uv[0], quad.uv[1], quad.uv[2], quad.uv[3]);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
    m_Composed = glGetError() == GL_NO_ERROR;
    return m_Composed;
}

// Rows come out bottom first, as GL counts them, four bytes a pixel without gaps. The call waits
// for the drawing to be done, and fails unless a composite succeeded on the context that is
// current now.
bool Compositor::Read(Picture& picture) {
    if (!m_Composed || eglGetCurrentContext() != m_Context) return false;
    picture.width = m_Width;
    picture.height = m_Height;
    picture.rgba.resize(static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height) * 4);
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glReadPixels(0, 0, m_Width, m_Height, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return glGetError() == GL_NO_ERROR;
}

// Blocks until the GPU has carried out the commands given on this context; does nothing when
// another context, or none, is current.
void Compositor::Finish() {
    if (eglGetCurrentContext() == m_Context && m_Context != EGL_NO_CONTEXT) glFinish();
}

}  // namespace zvsim
