#include "home/dialogs/BaseDialog.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace dirudu {

void BaseDialog::Start() {
    if (aliveTimeout > 0.0f) Invoke("AliveTimeout", [this] { Close(); }, aliveTimeout);
}

void BaseDialog::Confirm() {
    if (m_Closed) return;
    if (onConfirm) onConfirm();
    Close();
}

void BaseDialog::Cancel() {
    if (m_Closed) return;
    if (onCancel) onCancel();
    Close();
}

void BaseDialog::Close() {
    if (m_Closed) return;
    m_Closed = true;
    if (onClose) onClose();
    engine::Object::Destroy(sceneObject());
}

}  // namespace dirudu
