#pragma once

#include <cstdint>
#include <vector>

#include "engine/Forward.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "zvapi/sink/RenderSink.h"

namespace phone {
class Phone;
}

namespace zvsim {

// The simulated phone's screen in the simulator's window: a pane as tall as the glasses' view
// (the engine's screen until the glasses show frames), right of it, drawn from the phone's
// controller view, or, on a phone whose screen the app draws itself, from the engine's screen (the
// phone's) with the phone's prompts and dialogs over it. The left mouse button pressed on the pane
// is a finger on the phone's screen: it holds the button under it and moves over the touch area
// while held (on the app-drawn screen it touches where it is). The wheel turned with
// Ctrl held over the pane is a two-finger pinch there (up spreads the fingers, down closes
// them) until Ctrl is let go. The K key shakes the
// phone: its accelerometer reads a hard jolt for a moment, then its earlier reading. Main thread.
class PhonePane {
public:
    PhonePane(RenderSink& sink, engine::RenderSystem& renderer, phone::Phone& phone);

    // The window's picture: the view with the pane right of it, RGBA32 rows from the bottom;
    // false when there is no view yet (no glasses frame and no screen).
    bool Compose(std::vector<std::uint8_t>& rgba, int& width, int& height);
    // One frame of the mouse over the window (engine::Input): presses on the last composed
    // picture's pane become touches of the phone's screen.
    void Update();

    // Shows the pane in the renderer's window and follows the mouse every frame of the host.
    static void Attach(engine::Host& host, engine::RenderSystem& renderer, RenderSink& sink, phone::Phone& phone);

private:
    // The engine's screen scaled into the pane, the phone's overlays over it.
    void DrawAppScreen(int width, int height);
    void Shake();
    void Pinch(bool onPane, float u, float v);

    RenderSink& m_Sink;
    engine::RenderSystem& m_Renderer;
    phone::Phone& m_Phone;
    Picture m_View;
    std::vector<std::uint8_t> m_Pane;
    std::vector<std::uint8_t> m_Screen;
    // The last composed picture: its size and where the pane starts in it.
    int m_PictureWidth = 0;
    int m_PictureHeight = 0;
    int m_PaneLeft = 0;
    // A press that began on the pane; it ends when the button comes up.
    bool m_Pressing = false;
    // A shake in progress: when it ends (real time) and the reading it gives back.
    float m_ShakeEnd = -1;
    engine::Vector3 m_BeforeShake = engine::Vector3::zero;
    // A wheel pinch in progress: its fingers' distance and centre in phone pixels.
    bool m_Pinching = false;
    float m_PinchSpread = 0;
    engine::Vector2 m_PinchCentre = engine::Vector2::zero;
};

}  // namespace zvsim
