#pragma once

#include "engine/ui/events/PointerInputModule.h"

namespace engine {

// The mouse and keyboard module of the desktop: the three mouse buttons as pointers, the
// scroll wheel, and per-frame updates and key presses for the selected object.
class StandaloneInputModule : public PointerInputModule {
public:
    void UpdateModule() override;
    bool IsModuleSupported() override { return true; }
    bool ShouldActivateModule() override;
    void ActivateModule() override;
    void DeactivateModule() override;
    void Process() override;

protected:
    void ProcessMouseEvent();

private:
    ButtonState m_Buttons[3];
    Vector2 m_LastMousePosition;
    Vector2 m_MousePosition;
};

} // namespace engine
