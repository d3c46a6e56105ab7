#pragma once

#include <string>
#include <utility>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "home/dialogs/BaseDialog.h"
#include "home/dialogs/BaseDialogBuilder.h"
#include "home/dialogs/IconMessageDialogBase.h"

namespace dirudu {

class RectTransformChangeDetector;

// The common design's message with an icon over it; its height follows the message's.
class SimpleDialog_Common : public IconMessageDialogBase {
public:
    static constexpr const char* ClassName = "SimpleDialog_Common";

    engine::Ref<engine::RawImage> m_IconRawImage;

    // The texture in the raw image, shown.
    void SetIcon(const engine::Ref<engine::Texture>& texture);
    // The object under the icon anchor, in place of the one held.
    void SetIcon(const engine::Ref<engine::SceneObject>& icon);
    using IconMessageDialogBase::SetIcon;
    // Sets the text; its size change resizes the dialog.
    void SetMessage(const std::string& message);

    class Builder;

protected:
    // The raw image stays hidden until it has a texture.
    void Awake() override;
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
