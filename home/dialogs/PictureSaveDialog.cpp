#include "home/dialogs/PictureSaveDialog.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "home/dialogs/DialogTexts.h"
#include "tween/DelayedCall.h"
#include "tween/Ease.h"
#include "tween/Sequence.h"
#include "tween/TransformTweens.h"

namespace dirudu {

void PictureSaveDialog::SetPreviewImage(const engine::Ref<engine::SceneObject>& image) {
    // Linked to the view: an alert closed or pushed aside within the delay takes its anchor along.
    tween::DelayedCall(FLIGHT_DELAY, [this, image] {
        if (!image || !m_IconAnchor) return;
        const engine::Ref<engine::Transform> preview = image->transform();
        preview->SetParent(m_IconAnchor, true);
        tween::Sequence::Create()
            .Append(tween::LocalMove(preview, engine::Vector3::zero, FLIGHT_SECONDS))
            .Join(tween::Scale(preview, FLIGHT_SCALE, FLIGHT_SECONDS))
            .Join(tween::LocalRotateQuaternion(preview, engine::Quaternion::identity, FLIGHT_SECONDS))
            .SetEase(tween::Ease::InCubic)
            .SetLink(image);
    }).SetLink(sceneObject());
}

engine::Ref<PictureSaveDialog> PictureSaveDialog::Builder::Create(engine::Ref<DialogContainer> container) {
    engine::Ref<PictureSaveDialog> dialog = BaseDialogBuilder<PictureSaveDialog>::Create(container, false);
    if (!dialog) return nullptr;
    dialog->m_AliveTimeout = m_AliveTimeout;
    dialog->SetTitleText(DialogTexts::Resolve(m_Title, m_IsKey));
    dialog->SetMessage(DialogTexts::Resolve(m_Message, m_IsKey));
    dialog->SetPriority(m_Priority);
    dialog->SetLabel(m_Label);
    dialog->SetPreviewImage(m_Preview);
    m_Container->Add(dialog);
    return dialog;
}

}  // namespace dirudu
