#pragma once

namespace dirudu {

// Base of plain objects that own resources and release them once, early, through Dispose().
// Derived classes supply DisposeManagedObjects (what they own: child objects, requests,
// downloads) and may supply DisposeUnmanagedObjects (raw resources). A class with raw
// resources calls DisposeOnDestruction() from its destructor so that an object destroyed
// without Dispose() still releases them (Dispose(false)).
class Disposable {
public:
    virtual ~Disposable() = default;
    Disposable(const Disposable&) = delete;
    Disposable& operator=(const Disposable&) = delete;

    void Dispose();
    bool IsDisposed() const { return m_Disposed; }

protected:
    Disposable() = default;

    // Releases once: the managed part only when disposing; the object counts as disposed
    // only after both parts ran without an exception.
    virtual void Dispose(bool disposing);
    virtual void DisposeManagedObjects() = 0;
    virtual void DisposeUnmanagedObjects() {}
    void DisposeOnDestruction();

    bool m_Disposed = false;
};

}  // namespace dirudu
