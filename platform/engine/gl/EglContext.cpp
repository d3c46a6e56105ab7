/*
 * Sets up OpenGL ES contexts that need no surface and binds them to threads. Create takes the
 * process-wide display, makes a main context and a second one sharing its objects, and leaves the
 * main one current on the calling thread. The render thread then binds the second with
 * MakeThreadCurrent and lets go of it with ReleaseThread. The destructor destroys both contexts
 * but not the display, which other instances may still be using.
 */
#include "engine/gl/EglContext.h"

#include "engine/app/Debug.h"

#include <EGL/eglext.h>

#include <cstdio>
#include <mutex>
#include <string>

namespace engine::gl {

namespace {

std::string EglError(const char* what)
{
    // eglGetError also resets the thread's error, so this has to run directly after the failed
    // call, before any other EGL call.
    char code[16];
    std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(eglGetError()));
    return std::string(what) + " failed (EGL error " + code + ")";
}

EGLDisplay SharedDisplay(std::string& error)
{
    static std::mutex mutex;
    static EGLDisplay display = EGL_NO_DISPLAY;
    static std::string failure;
    std::lock_guard lock(mutex);
    // Tried once per process: a failure is remembered and handed to later callers without another
    // attempt.
    if (display == EGL_NO_DISPLAY && failure.empty()) {
        EGLDisplay candidate = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        EGLint major = 0, minor = 0;
        if (candidate == EGL_NO_DISPLAY) {
            failure = EglError("eglGetPlatformDisplay(surfaceless)");
        } else if (!eglInitialize(candidate, &major, &minor)) {
            failure = EglError("eglInitialize");
        } else {
            display = candidate;
        }
    }
    error = failure;
    return display;
}

} // namespace

EglContext::~EglContext()
{
    if (m_Display == EGL_NO_DISPLAY) return;
    // A context that is still current is only marked for deletion, so it is unbound first. This
    // affects the calling thread alone; the render thread must have released its own.
    eglMakeCurrent(m_Display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (m_ThreadContext != EGL_NO_CONTEXT) eglDestroyContext(m_Display, m_ThreadContext);
    if (m_Context != EGL_NO_CONTEXT) eglDestroyContext(m_Display, m_Context);
}

bool EglContext::Create()
{
    std::string error;
    m_Display = SharedDisplay(error);
    if (m_Display == EGL_NO_DISPLAY) {
        Debug::LogError("[Renderer] " + error);
        return false;
    }
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        Debug::LogError("[Renderer] " + EglError("eglBindAPI(OpenGL ES)"));
        return false;
    }
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    m_Context = eglCreateContext(m_Display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (m_Context == EGL_NO_CONTEXT) {
        Debug::LogError("[Renderer] " + EglError("eglCreateContext(OpenGL ES 3)"));
        return false;
    }
    // Sharing covers textures, buffers and fences, but not frame buffers or vertex arrays, which
    // stay with the context that made them.
    m_ThreadContext = eglCreateContext(m_Display, EGL_NO_CONFIG_KHR, m_Context, attributes);
    if (m_ThreadContext == EGL_NO_CONTEXT) {
        Debug::LogError("[Renderer] " + EglError("eglCreateContext(render thread)"));
        return false;
    }
    if (!MakeCurrent()) {
        Debug::LogError("[Renderer] " + EglError("eglMakeCurrent"));
        return false;
    }
    return true;
}

bool EglContext::MakeCurrent() const
{
    if (eglGetCurrentContext() == m_Context) return true;
    return eglMakeCurrent(m_Display, EGL_NO_SURFACE, EGL_NO_SURFACE, m_Context) == EGL_TRUE;
}

bool EglContext::MakeThreadCurrent() const
{
    return eglMakeCurrent(m_Display, EGL_NO_SURFACE, EGL_NO_SURFACE, m_ThreadContext) == EGL_TRUE;
}

void EglContext::ReleaseThread() const
{
    eglMakeCurrent(m_Display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglReleaseThread();
}

} // namespace engine::gl
