#pragma once

#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "home/dialogs/BaseDialog.h"
#include "home/dialogs/BaseDialogBuilder.h"

namespace engine {
class RawImage;
class SceneObject;
class Text;
class Texture;
class Transform;
}  // namespace engine

namespace dirudu {

class RectTransformChangeDetector;

// The common design's message with an icon over it; its height follows the message's.
class SimpleDialog_Common : public BaseDialog {
public:
    static constexpr const char* ClassName = "SimpleDialog_Common";
    // The message's height in the template, which the dialog's height is made for.
    static constexpr float TEMPLATE_MESSAGE_HEIGHT = 26.0f;

    engine::Ref<engine::Transform> m_IconAnchor;
    engine::Ref<engine::RawImage> m_IconRawImage;
    engine::Ref<engine::Text> m_Message;
    engine::Ref<RectTransformChangeDetector> m_MessageComponent;
    // Seconds the dialog stays once visible; 0 or less keeps it until it is closed.
    float m_AliveTimeout = 0.0f;
    float m_InitialSizeY = 0.0f;
    engine::Ref<engine::SceneObject> m_IconObject;
    std::string m_IconPath;

    // The texture in the raw image, shown.
    void SetIcon(const engine::Ref<engine::Texture>& texture);
    // The object under the icon anchor, in place of the one held.
    void SetIcon(const engine::Ref<engine::SceneObject>& icon);
    // The icon template of the path under the icon anchor, in place of one of another path; a
    // missing template is logged with its path and the dialog goes on without an icon.
    void SetIcon(const std::string& path);
    // Sets the text; its size change resizes the dialog.
    void SetMessage(const std::string& message);
    // Height = the template's + (the message's height − 26).
    virtual void Message_OnSizeChanged();

    void OnEnter() override { FadeInThenEnter(); }
    void OnExit() override { FadeOutThenExit(); }
    std::string MessageText() const override;

    class Builder;

protected:
    void Awake() override;
    void AfterEnter() override { CloseAfter(m_AliveTimeout); }
};

// Fills the dialog, then adds it. The icon path wins over an icon object, which wins over a
// texture.
class SimpleDialog_Common::Builder : public BaseDialogBuilder<SimpleDialog_Common>,
                                     public DialogBuilderSettings<SimpleDialog_Common::Builder> {
public:
    Builder& SetIcon(std::string path) {
        m_IconPath = std::move(path);
        return *this;
    }
    Builder& SetIcon(const char* path) { return SetIcon(std::string(path ? path : "")); }
    Builder& SetIcon(engine::Ref<engine::SceneObject> icon) {
        m_IconObject = std::move(icon);
        return *this;
    }
    Builder& SetIcon(engine::Ref<engine::Texture> texture) {
        m_Texture = std::move(texture);
        return *this;
    }

    engine::Ref<SimpleDialog_Common> Create(engine::Ref<DialogContainer> container = nullptr) override;
    using BaseDialogBuilder<SimpleDialog_Common>::Create;

private:
    std::string m_IconPath;
    engine::Ref<engine::SceneObject> m_IconObject;
    engine::Ref<engine::Texture> m_Texture;
};

}  // namespace dirudu
