#include "framework/files/Disposable.h"

namespace dirudu {

void Disposable::Dispose() {
    Dispose(true);
}

void Disposable::Dispose(bool disposing) {
    if (m_Disposed) return;
    if (disposing) DisposeManagedObjects();
    DisposeUnmanagedObjects();
    m_Disposed = true;
}

void Disposable::DisposeOnDestruction() {
    if (m_Disposed) return;
    try {
        Dispose(false);
    } catch (...) {
        // A destructor must not throw; the object is going away regardless.
    }
}

}  // namespace dirudu
