// The OpenGL ES renderer's drawing: targets, clears, draw lists and the state they set.
#include "engine/gl/GlBackend.h"

#include "engine/app/Debug.h"

#include <algorithm>

namespace engine::gl {

// Units 0 to 15 remember the name last bound through here, so a repeated bind costs no GL call. On
// such a hit the active unit is left as it was: code after this call can't assume that unit is the
// active one. Higher units have no record and are bound on every call.
void GlBackend::BindTexture(int unit, GLenum target, GLuint texture)
{
    if (unit < 16 && m_BoundTextures[unit] == texture) return;
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(target, texture);
    if (unit < 16) m_BoundTextures[unit] = texture;
}

// Brings blend, depth, cull and stencil state to what the item needs, comparing each with its
// cached m_ value and calling GL on a difference. Any code that changes these states directly must
// update or invalidate the cached values, as RestoreMultisampled does, or a needed call is skipped
// here.
void GlBackend::ApplyState(const DrawItem& item, const Material& material, const Shader& shader)
{
    static const int zWriteId = Shader::PropertyToID("_ZWrite");
    static const int zTestId = Shader::PropertyToID("_ZTest");
    static const int cullId = Shader::PropertyToID("_Cull");
    const ShaderSource& source = shader.source();
    const int blend = static_cast<int>(source.blend);
    if (blend != m_Blend) {
        m_Blend = blend;
        if (source.blend == ShaderBlend::Opaque) {
            glDisable(GL_BLEND);
        } else {
            glEnable(GL_BLEND);
            // Alpha gets its own factors so that coverage builds up in the target: source alpha
            // 0.5 over stored alpha 0.5 gives 0.5 + 0.5 * 0.5 = 0.75, where GL_SRC_ALPHA for both
            // would give 0.5.
            if (source.blend == ShaderBlend::Alpha)
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            else if (source.blend == ShaderBlend::Premultiplied)
                glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            else
                glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        }
    }
    const ShaderProperties& props = material.properties();
    // A _ZWrite set on the material or declared by the shader wins over the pass's own zWrite. The
    // value is a float, so anything above 0.5 counts as on.
    const int depthWrite = props.Has(zWriteId) || shader.HasProperty(zWriteId)
                               ? (material.ResolveVector(zWriteId).x > 0.5f ? 1 : 0)
                               : (source.zWrite ? 1 : 0);
    if (depthWrite != m_DepthWrite) {
        m_DepthWrite = depthWrite;
        glDepthMask(depthWrite ? GL_TRUE : GL_FALSE);
    }
    const GLenum depthFunc = props.Has(zTestId) || shader.HasProperty(zTestId)
                                 ? CompareOf(static_cast<int>(material.ResolveVector(zTestId).x))
                                 : CompareOf(static_cast<int>(source.zTest));
    if (depthFunc != m_DepthFunc) {
        m_DepthFunc = depthFunc;
        if (depthFunc == GL_ALWAYS && !depthWrite) {
            glDisable(GL_DEPTH_TEST);
        } else {
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(depthFunc);
        }
    }
    int cull = props.Has(cullId) ? static_cast<int>(props.GetFloat(cullId)) : static_cast<int>(source.cull);
    if (cull != m_Cull) {
        m_Cull = cull;
        if (cull == static_cast<int>(CullMode::Off)) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
            glCullFace(cull == static_cast<int>(CullMode::Front) ? GL_FRONT : GL_BACK);
        }
    }
    // An item's own mode (a UI mask shape) comes first, else the material's stencil state.
    static const int stencilCompId = Shader::PropertyToID("_StencilComp");
    static const int stencilOpId = Shader::PropertyToID("_StencilOp");
    static const int stencilRefId = Shader::PropertyToID("_StencilRef");
    int comp = static_cast<int>(CompareFunction::Disabled);
    int op = static_cast<int>(StencilOp::Keep);
    int ref = item.stencilRef;
    // Mask shapes pass where the stored stencil equals the item's reference. With reference 1,
    // WriteIncrement turns a stored 1 into 2, and WriteDecrement takes it down to 0. Other modes
    // test without changing the buffer.
    if (item.stencil != StencilMode::None) {
        comp = static_cast<int>(CompareFunction::Equal);
        op = item.stencil == StencilMode::WriteIncrement   ? static_cast<int>(StencilOp::IncrementSaturate)
             : item.stencil == StencilMode::WriteDecrement ? static_cast<int>(StencilOp::DecrementSaturate)
                                                           : static_cast<int>(StencilOp::Keep);
    } else {
        const auto resolved = [&](int id, int fallback) {
            return props.Has(id) || shader.HasProperty(id) ? static_cast<int>(material.ResolveVector(id).x) : fallback;
        };
        // The values come from float properties that can hold anything. The clamps keep op within
        // the eight entries of kOps and keep each field inside its share of the packed key below.
        comp = std::clamp(resolved(stencilCompId, static_cast<int>(source.stencilComp)), 0, 8);
        op = std::clamp(resolved(stencilOpId, static_cast<int>(source.stencilPass)), 0, 7);
        ref = std::clamp(resolved(stencilRefId, 0), 0, 255);
    }
    // 0 is "off", as EndTarget leaves it.
    const int stencil = comp == static_cast<int>(CompareFunction::Disabled) ? 0 : 1 + comp + 16 * op + 256 * ref;
    // The key packs the whole stencil setup into one int for a single comparison: comp 3, op 2 and
    // ref 1 give 1 + 3 + 32 + 256 = 292. The low part reaches at most 9 and op adds at most 112,
    // so the fields don't overlap.
    if (stencil != m_Stencil) {
        m_Stencil = stencil;
        if (stencil == 0) {
            glDisable(GL_STENCIL_TEST);
        } else {
            // Indexed by the numeric value of StencilOp, so the order here must follow that enum.
            static constexpr GLenum kOps[] = {GL_KEEP, GL_ZERO,   GL_REPLACE,   GL_INCR,
                                              GL_DECR, GL_INVERT, GL_INCR_WRAP, GL_DECR_WRAP};
            glEnable(GL_STENCIL_TEST);
            glStencilMask(0xFF);
            glStencilFunc(CompareOf(comp), ref, 0xFF);
            // A failed stencil or depth test leaves the stored value alone; the operation applies
            // where both pass.
            glStencilOp(GL_KEEP, GL_KEEP, kOps[op]);
        }
    }
}

// Selects where the following Clear and Draw calls go, with a null target meaning the screen
// framebuffer. EndTarget must follow, since the multisample resolve happens there.
void GlBackend::SetTarget(RenderTexture* target, int x, int y, int width, int height)
{
    m_Context.MakeCurrent();
    GLuint fbo = m_ScreenFbo;
    m_Target = nullptr;
    // A pending restore belongs to one target, so it is dropped before the new target decides
    // whether it needs its own.
    m_RestorePending = false;
    if (target) {
        GpuTexture* gpu = Prepare(*target);
        if (gpu) {
            ReadBeforeChange(gpu->texture);
            m_Target = gpu;
            fbo = gpu->msaaFbo ? gpu->msaaFbo : gpu->fbo;
            // Drawing over earlier pixels: the multisampled buffer starts from the resolved ones
            // (also when another target drew into the shared samples since), unless a clear of
            // the whole target comes first.
            if (gpu->msaaFbo) {
                auto shared = m_Multisample.find(gpu->msaaKey);
                // Targets with the same msaaKey share one set of samples. If A is drawn, then B,
                // then A again, lastUser is B's texture, so the samples hold B's image and A has
                // to be restored from its resolved pixels.
                const bool others = shared != m_Multisample.end() && shared->second.lastUser != gpu->texture;
                // The restore is just noted here; the first Clear, non-empty Draw or EndTarget
                // carries it out or, for a covering colour clear, drops it.
                m_RestorePending = target->gpuNewer() || others;
                if (shared != m_Multisample.end()) shared->second.lastUser = gpu->texture;
            }
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(x, y, width, height);
    // Sets the box but not the test: Clear turns the scissor test on around its glClear, and this
    // box then limits it to the viewport.
    glScissor(x, y, width, height);
    // True when the viewport spans the whole target: for 256 x 256, a viewport at 0,0 of that size
    // qualifies, one starting at x 128 does not. Clear relies on it to skip the restore, so a
    // partial viewport must give false.
    m_TargetCovered = m_Target && x <= 0 && y <= 0 && x + width >= m_Target->width && y + height >= m_Target->height;
}

// OpenGL ES cannot blit into a multisampled buffer: the resolved pixels are drawn into it.
static const char* const kRestoreVertex = R"(#version 300 es
void main() {
    vec2 corner = vec2(float((gl_VertexID & 1) << 2), float((gl_VertexID & 2) << 1));
    gl_Position = vec4(corner - 1.0, 0.0, 1.0);
}
)";

// texelFetch copies without filtering: a fragment centre at 10.5 truncates to texel 10, so pixels
// land exactly where they were.
static const char* const kRestoreFragment = R"(#version 300 es
precision highp float;
uniform highp sampler2D u_Image;
out vec4 o_Color;
void main() { o_Color = texelFetch(u_Image, ivec2(gl_FragCoord.xy), 0); }
)";

// Returns 0 on failure, after logging the compiler's message and deleting the shader, so the
// caller has nothing to release.
static GLuint CompileRestore(GLenum kind, const char* source)
{
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    Debug::LogError(std::string("[Renderer] the multisample restore does not compile: ") + log);
    glDeleteShader(shader);
    return 0;
}

// Builds the restore program on first use. A failure is remembered in m_RestoreFailed, so a driver
// that rejects the shaders isn't asked to compile them, or logged about, again for every target.
bool GlBackend::PrepareRestore()
{
    if (m_RestoreProgram) return true;
    if (m_RestoreFailed) return false;
    const GLuint vertex = CompileRestore(GL_VERTEX_SHADER, kRestoreVertex);
    const GLuint fragment = vertex ? CompileRestore(GL_FRAGMENT_SHADER, kRestoreFragment) : 0;
    GLint linked = GL_FALSE;
    if (fragment) {
        m_RestoreProgram = glCreateProgram();
        glAttachShader(m_RestoreProgram, vertex);
        glAttachShader(m_RestoreProgram, fragment);
        glLinkProgram(m_RestoreProgram);
        glGetProgramiv(m_RestoreProgram, GL_LINK_STATUS, &linked);
        if (!linked) {
            glDeleteProgram(m_RestoreProgram);
            m_RestoreProgram = 0;
        }
    }
    // The shaders are no longer needed once linking is done; GL keeps those attached to a live
    // program until that program goes.
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
    m_RestoreFailed = m_RestoreProgram == 0;
    if (m_RestoreFailed) return false;
    // The vertex shader makes its positions from gl_VertexID, so this vertex array needs no
    // buffers or attributes.
    glGenVertexArrays(1, &m_RestoreVao);
    glUseProgram(m_RestoreProgram);
    // The sampler's unit is stored in the program, so setting it once is enough. glUniform acts on
    // the program in use, hence the glUseProgram before it.
    glUniform1i(glGetUniformLocation(m_RestoreProgram, "u_Image"), 0);
    m_BoundProgram = m_RestoreProgram;
    return true;
}

// Draws the resolved texture into the multisampled buffer if SetTarget asked for it. The flag is
// cleared first, so later calls for the same target return at once, even when the program could
// not be built.
void GlBackend::RestoreMultisampled()
{
    if (!m_RestorePending) return;
    m_RestorePending = false;
    if (!m_Target || !m_Target->msaaFbo || m_Target->target != GL_TEXTURE_2D || !PrepareRestore()) return;
    // The pass may be using a smaller viewport, while the restore must cover the whole target. The
    // old one is put back at the end.
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    // Every pixel of the target, as stored: no blending, depth, culling or stencil.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // No real state equals -1, and CompareOf does not return 0, so the next ApplyState sends
    // everything again instead of trusting values from before the glDisable calls.
    m_Blend = m_DepthWrite = m_Cull = m_Stencil = -1;
    m_DepthFunc = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, m_Target->msaaFbo);
    glViewport(0, 0, m_Target->width, m_Target->height);
    glUseProgram(m_RestoreProgram);
    m_BoundProgram = m_RestoreProgram;
    glBindVertexArray(m_RestoreVao);
    m_BoundVao = m_RestoreVao;
    BindTexture(0, GL_TEXTURE_2D, m_Target->texture);
    // Vertices 0, 1 and 2 land at (-1,-1), (3,-1) and (-1,3): one triangle large enough to cover
    // the whole viewport.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    if (scissor) glEnable(GL_SCISSOR_TEST);
}

void GlBackend::Clear(bool color, bool depth, const Color& clearColor)
{
    GLbitfield bits = 0;
    if (color) {
        glClearColor(clearColor.r, clearColor.g, clearColor.b, clearColor.a);
        // glClear obeys the write masks, so each mask is opened before its buffer is cleared. A
        // depth mask left off by an earlier draw would otherwise keep the old depth.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    if (depth) {
        glDepthMask(GL_TRUE);
        m_DepthWrite = 1;
        // Stencil is cleared along with depth, so mask levels from earlier drawing don't carry
        // over.
        glStencilMask(0xFF);
        bits |= GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    }
    if (!bits) return;
    // A colour clear of the whole target leaves nothing of the earlier pixels to restore.
    if (color && m_TargetCovered) m_RestorePending = false;
    // Must come before glClear: a partial or depth-only clear leaves older colour visible, and
    // restoring afterwards would paint over the cleared area.
    RestoreMultisampled();
    // Only the viewport is cleared, as the engine does.
    glEnable(GL_SCISSOR_TEST);
    glClear(bits);
    // A scissor test left on would also clip the resolve blit in EndTarget.
    glDisable(GL_SCISSOR_TEST);
}

// Draws the listed items in the given order and returns the number of draw calls made. Items
// without a usable material, shader, program or mesh, or with no indices, are skipped and not
// counted.
int GlBackend::Draw(const DrawList& list, const std::vector<uint32_t>& order, const PassState& pass)
{
    if (order.empty()) return 0;
    RestoreMultisampled();
    if (!list.vertices.empty()) {
        // The index buffer binding is part of the vertex array, so the stream array must be bound
        // before its indices are uploaded; otherwise they would go into the buffer of whichever
        // array was bound last.
        glBindVertexArray(m_StreamVao);
        m_BoundVao = m_StreamVao;
        glBindBuffer(GL_ARRAY_BUFFER, m_StreamVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(DrawVertex)),
                     list.vertices.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(uint32_t)),
                     list.indices.data(), GL_STREAM_DRAW);
    }
    const Matrix4x4 viewProj = pass.projection * pass.view;
    int calls = 0;
    // Forgets which material each program last held, so the first use in this call sends all
    // values. Pointers kept from an earlier call could match a different material placed at the
    // same address.
    for (auto& [id, program] : m_Programs) program.lastMaterial = nullptr;
    for (uint32_t index : order) {
        const DrawItem& item = list.items[index];
        if (!item.material) continue;
        const Shader* shader = item.material->shader().Get();
        if (!shader) continue;
        Program* program = PrepareProgram(*shader);
        if (!program) continue;
        GLuint vao = m_StreamVao;
        uint32_t first = item.firstIndex, count = item.indexCount;
        GLenum mode = GL_TRIANGLES;
        if (item.mesh) {
            GpuMesh* mesh = PrepareMesh(*item.mesh);
            if (!mesh || item.subMesh >= static_cast<int>(mesh->subMeshes.size())) continue;
            vao = mesh->vao;
            first = mesh->subMeshes[static_cast<size_t>(item.subMesh)].first;
            count = mesh->subMeshes[static_cast<size_t>(item.subMesh)].second;
            mode = mesh->modes[static_cast<size_t>(item.subMesh)];
        }
        if (count == 0) continue;
        if (program->id != m_BoundProgram) {
            glUseProgram(program->id);
            m_BoundProgram = program->id;
        }
        const Material& material = *item.material;
        // Uniform values stay in a program while others are used, so they can be reused if
        // material, block and both versions are unchanged. Two successive items with one material
        // at version 7 and no block send its plain values once.
        const bool sameValues = program->lastMaterial == &material && program->lastBlock == item.block &&
                                program->lastMaterialVersion == material.properties().version() &&
                                (!item.block || program->lastBlockVersion == item.block->version());
        const Matrix4x4 mvp = viewProj * item.model;
        // The item's block wins over the material, but a block entry that is not a texture is
        // passed over in favour of the material's.
        const auto samplerTexture = [&](const Uniform& u) -> Texture* {
            const ShaderProperties::Value* v = item.block ? item.block->Find(u.property) : nullptr;
            if (!v || v->kind != ShaderProperties::Kind::Texture) v = material.properties().Find(u.property);
            return v && v->kind == ShaderProperties::Kind::Texture ? v->texture.Get() : nullptr;
        };
        // Uploads and sampling changes bind on unit 0, so they all happen before any sampler is
        // bound: one made while binding would take unit 0 from the sampler bound there.
        for (const Uniform& u : program->uniforms) {
            if (u.unit < 0) continue;
            if (Texture* texture = samplerTexture(u)) Prepare(*texture);
        }
        for (const Uniform& u : program->uniforms) {
            // These depend on the item or the pass, not on the material, so they are sent even
            // when sameValues holds. The continue statements go on to the next uniform.
            switch (u.builtin) {
            case Builtin::MVP: glUniformMatrix4fv(u.location, 1, GL_FALSE, mvp.Data()); continue;
            case Builtin::Model: glUniformMatrix4fv(u.location, 1, GL_FALSE, item.model.Data()); continue;
            case Builtin::ViewProj: glUniformMatrix4fv(u.location, 1, GL_FALSE, viewProj.Data()); continue;
            case Builtin::LightDir: glUniform4fv(u.location, 1, &pass.lightDirection.x); continue;
            case Builtin::LightColor: glUniform4fv(u.location, 1, &pass.lightColor.x); continue;
            case Builtin::Ambient: glUniform4fv(u.location, 1, &pass.ambient.x); continue;
            case Builtin::None: break;
            }
            if (u.unit >= 0) {
                Texture* texture = samplerTexture(u);
                GpuTexture* gpu = texture ? Prepare(*texture) : nullptr;
                if (gpu && gpu == m_Target) gpu = nullptr; // never sample the target being drawn
                // Texture units are shared by all programs, so samplers are bound for every item.
                // A missing texture, or the target itself, is replaced by m_White.
                BindTexture(u.unit, gpu ? gpu->target : GL_TEXTURE_2D, gpu ? gpu->texture : m_White);
                continue;
            }
            if (sameValues) continue;
            const ShaderProperties::Value* v = item.block ? item.block->Find(u.property) : nullptr;
            if (!v) v = material.properties().Find(u.property);
            if (u.size > 1 || (v && (v->kind == ShaderProperties::Kind::VectorArray ||
                                     v->kind == ShaderProperties::Kind::FloatArray))) {
                if (!v || v->array.empty()) continue;
                // Sends no more than the property holds: 5 values for an 8-element uniform update
                // the first 5 and leave the other 3 as the program had them.
                const GLsizei n = std::min<GLsizei>(u.size, static_cast<GLsizei>(v->array.size()));
                if (u.type == GL_FLOAT_VEC4) glUniform4fv(u.location, n, &v->array[0].x);
                else if (u.type == GL_FLOAT) {
                    // Float arrays keep one number in the x of each vector, while glUniform1fv
                    // reads consecutive floats, so they are packed first.
                    std::vector<float> values(static_cast<size_t>(n));
                    for (GLsizei i = 0; i < n; ++i) values[static_cast<size_t>(i)] = v->array[static_cast<size_t>(i)].x;
                    glUniform1fv(u.location, n, values.data());
                }
                continue;
            }
            if (u.type == GL_FLOAT_MAT4) {
                Matrix4x4 m = v && v->kind == ShaderProperties::Kind::Matrix ? v->matrix : Matrix4x4::identity;
                glUniformMatrix4fv(u.location, 1, GL_FALSE, m.Data());
                continue;
            }
            Vector4 value = v ? v->vector : shader->DefaultVector(u.property);
            switch (u.type) {
            case GL_FLOAT: glUniform1f(u.location, value.x); break;
            case GL_FLOAT_VEC2: glUniform2f(u.location, value.x, value.y); break;
            case GL_FLOAT_VEC3: glUniform3f(u.location, value.x, value.y, value.z); break;
            case GL_FLOAT_VEC4: glUniform4f(u.location, value.x, value.y, value.z, value.w); break;
            case GL_INT: glUniform1i(u.location, static_cast<GLint>(value.x)); break;
            default: break;
            }
        }
        // The clip rectangle belongs to the draw, not to the material.
        static const int clipId = Shader::PropertyToID("_ClipRect");
        static const int useClipId = Shader::PropertyToID("_UseClipRect");
        // Runs after the general loop, which may have sent the material's own values for these two
        // properties, and regardless of sameValues: items sharing a material can have different
        // rectangles.
        for (const Uniform& u : program->uniforms) {
            if (u.property == clipId && item.useClip) glUniform4fv(u.location, 1, &item.clipRect.x);
            if (u.property == useClipId) glUniform1f(u.location, item.useClip ? 1.0f : 0.0f);
        }
        program->lastMaterial = &material;
        program->lastBlock = item.block;
        program->lastMaterialVersion = material.properties().version();
        program->lastBlockVersion = item.block ? item.block->version() : 0;
        ApplyState(item, material, *shader);
        if (vao != m_BoundVao) {
            glBindVertexArray(vao);
            m_BoundVao = vao;
        }
        // With an index buffer bound, the last argument is a byte offset: first 300 becomes 1200.
        glDrawElements(mode, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<uintptr_t>(first) * sizeof(uint32_t)));
        ++calls;
    }
    return calls;
}

void GlBackend::EndTarget()
{
    // If nothing was cleared or drawn, the restore is still pending. Without it, the blit below
    // would overwrite the target's pixels with whatever the shared samples hold.
    RestoreMultisampled();
    if (m_Target && m_Target->msaaFbo) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Target->msaaFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_Target->fbo);
        glBlitFramebuffer(0, 0, m_Target->width, m_Target->height, 0, 0, m_Target->width, m_Target->height,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    // Drawing changed the texture on the GPU, so the owner's current update count is recorded as
    // the one this copy stands for.
    if (m_Target && m_Target->owner) m_Target->uploaded = m_Target->owner->updateCount();
    m_Target = nullptr;
    glBindFramebuffer(GL_FRAMEBUFFER, m_ScreenFbo);
    // Also true for the -1 left by a restore, so the stencil test ends up off and the cached value
    // is known again.
    if (m_Stencil != 0) {
        glDisable(GL_STENCIL_TEST);
        m_Stencil = 0;
    }
}
} // namespace engine::gl
