#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "home/shell/window/WidgetContent.h"

namespace dirudu {

// The live-television entry's window, where the window manager builds one: it sizes the window
// and lends the media views its "Offset" object.
class LiveWindowWidgetContent : public WidgetContent {
public:
    using WidgetContent::WidgetContent;

    void Init(const engine::Ref<MovableWidget>& widget) override;

    const engine::Ref<engine::SceneObject>& Offset() const { return m_Offset; }

private:
    engine::Ref<engine::SceneObject> m_Offset;
};

}  // namespace dirudu
