#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "home/dialogs/BaseDialog.h"

namespace dirudu {

class RectTransformChangeDetector;

// What the common design's icon dialogs share: an icon under its anchor, a message the dialog's
// height follows, the fades, and an optional close after a while once visible.
class IconMessageDialogBase : public FadingDialog {
public:
    // The message's height in the template, which the dialog's height is made for.
    static constexpr float TEMPLATE_MESSAGE_HEIGHT = 26.0f;

    engine::Ref<engine::Transform> m_IconAnchor;
    engine::Ref<engine::Text> m_Message;
    engine::Ref<RectTransformChangeDetector> m_MessageComponent;
    // Seconds the dialog stays once visible; 0 or less keeps it until it is closed.
    float m_AliveTimeout = 0.0f;
    float m_InitialSizeY = 0.0f;
    engine::Ref<engine::SceneObject> m_IconObject;
    std::string m_IconPath;

    // The icon template of the path under the icon anchor, in place of one of another path; a
    // missing template is logged with its path and the dialog goes on without an icon.
    void SetIcon(const std::string& path);
    // Height = the template's + (the message's height − 26).
    virtual void Message_OnSizeChanged();

    std::string MessageText() const override;

protected:
    // The message's size changes resize the dialog from the template's height.
    void Awake() override;
    void AfterEnter() override { CloseAfter(m_AliveTimeout); }
};

}  // namespace dirudu
