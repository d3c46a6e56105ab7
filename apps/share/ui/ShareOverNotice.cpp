/*
 * Builds a one-button dialog and hands the same close action to its confirm button and to a delay
 * timer, both reading the dialog's id from one shared cell.
 */
#include "apps/share/ui/ShareOverNotice.h"

#include <memory>
#include <string>

#include "foundation/timing/DelayActionManager.h"
#include "framework/uikit/LocalizedText.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/MediaPlayDialog_Common.h"

namespace dirudu {

int ShareOverNotice::Show(float seconds) {
    // The dialog's id is known only once it is made; both closers read it then.
    auto id = std::make_shared<int>(0);
    // Captured by value, so the id cell outlives this call while either closer is held; a closer
    // that runs second asks for the same id again.
    const auto close = [id] {
        if (const engine::Ref<DialogContainer> container = DialogContainer::Instance()) container->CloseDialog(*id);
    };
    const engine::Ref<MediaPlayDialog_Common> dialog =
        MediaPlayDialog_Common::Builder()
            .SetTextContent(LocalizedText::GetText("share_channel_over"), LocalizedText::GetText("common_confirm"), std::string(), false)
            .SetOnConfirm(close)
            .Create();
    if (!dialog) return 0;
    *id = dialog->id;
    if (const engine::Ref<DelayActionManager> timers = DelayActionManager::Instance()) timers->AddDelayEvent(close, seconds);
    return *id;
}

}  // namespace dirudu
