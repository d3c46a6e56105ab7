// The OpenGL ES renderer's programs: shaders compiled and linked, and the uniforms they take.
#include "engine/gl/GlBackend.h"

#include "engine/app/Debug.h"

namespace engine::gl {

// Returns the shader's name, or 0 after logging the driver's message. The failed shader object is
// deleted here, so a caller has nothing to free on 0.
static GLuint Compile(GLenum kind, const std::string& source, const std::string& name)
{
    GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Debug::LogError("[Renderer] shader '" + name + "' does not compile: " + log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Builds a shader's program at its first use and hands out the stored one afterwards; null means
// it cannot be used.
Program* GlBackend::PrepareProgram(const Shader& shader)
{
    Program& program = m_Programs[shader.GetInstanceID()];
    if (program.owner) return program.failed ? nullptr : &program;
    // Set before compiling, so that a failure is remembered too: later calls see an owner with
    // failed set and return null without compiling or logging again.
    program.owner = Ref<Shader>(const_cast<Shader*>(&shader));
    const ShaderSource& source = shader.source();
    GLuint vs = Compile(GL_VERTEX_SHADER, source.vertex, source.name);
    GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, source.fragment, source.name) : 0;
    if (!vs || !fs) {
        // The fragment shader is compiled only after the vertex shader succeeded, so the vertex
        // shader is the one object that can be left over here.
        if (vs) glDeleteShader(vs);
        program.failed = true;
        const_cast<Shader&>(shader).SetSupported(false);
        return nullptr;
    }
    program.id = glCreateProgram();
    glAttachShader(program.id, vs);
    glAttachShader(program.id, fs);
    glLinkProgram(program.id);
    // GL only marks an attached shader for deletion, so the program keeps both for as long as it
    // lives.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program.id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program.id, sizeof log, nullptr, log);
        Debug::LogError("[Renderer] shader '" + source.name + "' does not link: " + log);
        glDeleteProgram(program.id);
        program.id = 0;
        program.failed = true;
        const_cast<Shader&>(shader).SetSupported(false);
        return nullptr;
    }
    GLint count = 0;
    glGetProgramiv(program.id, GL_ACTIVE_UNIFORMS, &count);
    // glUniform1i below writes to the program in use, so this one must be made current before the
    // samplers get their units.
    glUseProgram(program.id);
    m_BoundProgram = program.id;
    int unit = 0;
    for (GLint i = 0; i < count; ++i) {
        char name[256];
        GLsizei length = 0;
        Uniform u;
        glGetActiveUniform(program.id, static_cast<GLuint>(i), sizeof name, &length, &u.size, &u.type, name);
        std::string key(name, static_cast<size_t>(length));
        // GL reports an array as its first element: "u_Tint[0]" is looked up as a property under
        // "u_Tint", while the location is asked with the full name.
        if (auto bracket = key.find('['); bracket != std::string::npos) key.resize(bracket);
        u.location = glGetUniformLocation(program.id, name);
        if (key == "u_MVP") u.builtin = Builtin::MVP;
        else if (key == "u_Model") u.builtin = Builtin::Model;
        else if (key == "u_ViewProj") u.builtin = Builtin::ViewProj;
        else if (key == "u_LightDir") u.builtin = Builtin::LightDir;
        else if (key == "u_LightColor") u.builtin = Builtin::LightColor;
        else if (key == "u_Ambient") u.builtin = Builtin::Ambient;
        else u.property = Shader::PropertyToID(key);
        if (u.type == GL_SAMPLER_2D || u.type == GL_SAMPLER_EXTERNAL_OES) {
            // Units are counted over samplers alone, in the order GL lists them: a sampler, a
            // vector and a sampler give units 0 and 1.
            u.unit = unit++;
            glUniform1i(u.location, u.unit);
        }
        program.uniforms.push_back(u);
    }
    return &program;
}

} // namespace engine::gl
