#pragma once

#include <EGL/egl.h>

namespace engine::gl {

// OpenGL ES 3 contexts on Mesa's surfaceless EGL platform: the main context draws into frame
// buffer objects, a second one shares its objects for the render thread. The EGL display stays
// initialised for the whole process (several renderers may start and stop one after another).
class EglContext {
public:
    EglContext() = default;
    ~EglContext();
    EglContext(const EglContext&) = delete;
    EglContext& operator=(const EglContext&) = delete;

    // False (with the reason logged) when EGL or OpenGL ES 3 is not available.
    bool Create();
    bool MakeCurrent() const;
    // The render thread's shared context, on the calling thread.
    bool MakeThreadCurrent() const;
    void ReleaseThread() const;

private:
    EGLDisplay m_Display = EGL_NO_DISPLAY;
    EGLContext m_Context = EGL_NO_CONTEXT;
    EGLContext m_ThreadContext = EGL_NO_CONTEXT;
};

} // namespace engine::gl
