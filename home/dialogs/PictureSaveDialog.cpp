/*
 * Creates the alert for a saved picture and flies the picture into its icon anchor. Create fills
 * the alert, starts the delayed flight and only then adds the alert to its container. The delayed
 * call later asks that container whether the alert is still there before it touches the picture.
 */
#include "home/dialogs/PictureSaveDialog.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/DialogTexts.h"
#include "tween/DelayedCall.h"
#include "tween/Ease.h"
#include "tween/Sequence.h"
#include "tween/TransformTweens.h"

namespace dirudu {

void PictureSaveDialog::SetPreviewImage(const engine::Ref<engine::SceneObject>& image) {
    // Linked to the view, and skipped for an alert closed or pushed aside by then: its anchor goes
    // with the view, and the preview would go with it.
    const engine::Ref<PictureSaveDialog> self(this);
    tween::DelayedCall(FLIGHT_DELAY, [self, image] {
        if (!self || !image || !self->m_IconAnchor) return;
        const engine::Ref<DialogContainer>& container = self->container();
        // The lookup by id must give this very dialog; a missing entry, or another dialog under
        // the same id, cancels the flight and leaves the picture where it is.
        if (!container || container->GetDialog(self->id).Get() != self.Get()) return;
        const engine::Ref<engine::Transform> preview = image->transform();
        // Keeping the world pose lets the flight start where the picture stands. With the in-cubic
        // curve it starts slowly: after 0.5 s of the 1 s it has covered 0.5 * 0.5 * 0.5 = 0.125 of
        // the way.
        preview->SetParent(self->m_IconAnchor, true);
        // One in-cubic curve over the three together.
        tween::Sequence::Create()
            .Append(tween::LocalMove(preview, engine::Vector3::zero, FLIGHT_SECONDS).SetEase(tween::Ease::Linear))
            .Join(tween::Scale(preview, FLIGHT_SCALE, FLIGHT_SECONDS).SetEase(tween::Ease::Linear))
            .Join(tween::LocalRotateQuaternion(preview, engine::Quaternion::identity, FLIGHT_SECONDS).SetEase(tween::Ease::Linear))
            .SetEase(tween::Ease::InCubic)
            .SetLink(image);
    }).SetLink(sceneObject());
}

engine::Ref<PictureSaveDialog> PictureSaveDialog::Builder::Create(engine::Ref<DialogContainer> container) {
    // Passing false holds back the adding, so the alert enters the container with its timeout,
    // texts and priority already set.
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
