/*
 * Builds the window's picture from the glasses' view and the phone's pane, and turns the mouse
 * over that picture into touches, pinches and shakes of the phone. Compose records the picture's
 * size and the pane's left edge, and Update maps the mouse against those numbers, so pointer input
 * does nothing until a picture has been composed. Attach shares one pane between the window's
 * picture callback and the per-frame input system. Presses, pinches and shakes last over several
 * frames, and their state stays in the members between calls.
 */
#include "zvapi/desktop/PhonePane.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "phone/Phone.h"
#include "phone/PhoneControl.h"
#include "engine/time/Time.h"
#include "phone/app/DeviceState.h"
#include "phone/app/PhoneScreen.h"

namespace zvsim {

namespace {

constexpr float kShakeG = 4;
constexpr float kShakeSeconds = 0.2f;
// A pinch with the wheel: two fingers this far apart (phone pixels) when it starts, moved apart
// by a tenth a notch up and together a tenth a notch down.
constexpr float kPinchStartSpread = 400.0f;
// Notches of one frame add up and frames multiply: 2 notches at once give 400 * 1.2 = 480, one in
// each of two frames 400 * 1.1 * 1.1 = 484.
constexpr float kPinchStepPerNotch = 0.1f;
// Keeps the fingers from meeting or crossing: 10 notches down in one frame would make the factor
// 0.
constexpr float kPinchMinSpread = 40.0f;

}  // namespace

PhonePane::PhonePane(RenderSink& sink, engine::RenderSystem& renderer, phone::Phone& phone)
    : m_Sink(sink), m_Renderer(renderer), m_Phone(phone) {}

bool PhonePane::Compose(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    // The sink's last picture comes first; the engine's screen is read if there is none. A false
    // return leaves the recorded geometry of the earlier picture in place.
    if (!m_Sink.LastPicture(m_View) && !m_Renderer.ReadScreen(m_View.rgba, m_View.width, m_View.height)) return false;
    const int viewWidth = m_View.width, viewHeight = m_View.height;
    if (viewWidth < 1 || viewHeight < 1) return false;
    const auto [screenWidth, screenHeight] = m_Phone.Screen().DisplaySize();
    // The pane takes the view's height and the phone's aspect: a view 720 high and a 1080 x 2400
    // phone give 720 * 1080 / 2400 = 324. The product is taken in 64 bits, and a very narrow
    // result still gets one pixel.
    const int paneWidth = std::max(1, static_cast<int>(static_cast<long long>(viewHeight) * screenWidth / screenHeight));
    // While the scanner is shown, even an app-drawn phone is drawn by its own Screen.
    if (m_Phone.Options().engineDrawnScreen && !m_Phone.Screen().ScannerShown())
        DrawAppScreen(paneWidth, viewHeight);
    else
        m_Phone.Screen().Draw(paneWidth, viewHeight, m_Pane);

    width = viewWidth + paneWidth;
    height = viewHeight;
    rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    const std::size_t viewRow = static_cast<std::size_t>(viewWidth) * 4;
    const std::size_t paneRow = static_cast<std::size_t>(paneWidth) * 4;
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = rgba.data() + static_cast<std::size_t>(y) * (viewRow + paneRow);
        // Each output row is a view row followed by the pane row of the same height, so both
        // sources must have rows in the same order and the pane must be exactly height rows tall.
        std::memcpy(row, m_View.rgba.data() + static_cast<std::size_t>(y) * viewRow, viewRow);
        std::memcpy(row + viewRow, m_Pane.data() + static_cast<std::size_t>(y) * paneRow, paneRow);
    }
    m_PictureWidth = width;
    m_PictureHeight = height;
    m_PaneLeft = viewWidth;
    return true;
}

void PhonePane::DrawAppScreen(int width, int height) {
    // If the screen can't be read or its buffer is too short, the pane stays zeroed and the
    // overlays are still drawn on it.
    m_Pane.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    int screenWidth = 0, screenHeight = 0;
    if (m_Renderer.ReadScreen(m_Screen, screenWidth, screenHeight) && screenWidth > 0 && screenHeight > 0 &&
        m_Screen.size() >= static_cast<std::size_t>(screenWidth) * static_cast<std::size_t>(screenHeight) * 4) {
        // Both rows from the bottom; the nearest pixel of the screen for each of the pane.
        for (int y = 0; y < height; ++y) {
            // Since y is below height, the result stays below screenHeight: row 359 of 360 reads
            // row 718 of 720.
            const int fromY = static_cast<int>(static_cast<long long>(y) * screenHeight / height);
            const std::uint8_t* from = m_Screen.data() + static_cast<std::size_t>(fromY) * static_cast<std::size_t>(screenWidth) * 4;
            std::uint8_t* to = m_Pane.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4;
            for (int x = 0; x < width; ++x) {
                const int fromX = static_cast<int>(static_cast<long long>(x) * screenWidth / width);
                std::memcpy(to + static_cast<std::size_t>(x) * 4, from + static_cast<std::size_t>(fromX) * 4, 4);
                // The pane is made opaque whatever alpha the screen's pixel carries.
                to[static_cast<std::size_t>(x) * 4 + 3] = 255;
            }
        }
    }
    m_Phone.Screen().DrawOverlays(width, height, m_Pane);
}

void PhonePane::Update() {
    // Runs ahead of the early returns, so a shake also starts and ends while there is no picture
    // or window.
    Shake();
    if (m_PictureWidth < 1 || m_PictureHeight < 1) return;
    // The window shows the picture keeping its aspect, centred between black bars. The mouse's
    // position is in the window's pixels, its height counted up from the engine screen's bottom.
    int shownWindowWidth = 0, shownWindowHeight = 0;
    if (!m_Renderer.WindowSize(shownWindowWidth, shownWindowHeight)) {
        shownWindowWidth = engine::Screen::width();
        shownWindowHeight = engine::Screen::height();
    }
    const long windowWidth = shownWindowWidth, windowHeight = shownWindowHeight;
    if (windowWidth < 1 || windowHeight < 1) return;
    double left = 0, top = 0, shownWidth = static_cast<double>(windowWidth), shownHeight = static_cast<double>(windowHeight);
    // Compares the aspects by cross products. A 1600 x 720 picture in an 800 x 600 window gives
    // 960000 > 576000, so it fills the width, is 800 * 720 / 1600 = 360 high and has bars of 120
    // above and below.
    if (m_PictureWidth * windowHeight > m_PictureHeight * windowWidth) {
        shownHeight = static_cast<double>(windowWidth * m_PictureHeight / m_PictureWidth);
        top = static_cast<double>((windowHeight - static_cast<long>(shownHeight)) / 2);
    } else if (m_PictureWidth * windowHeight < m_PictureHeight * windowWidth) {
        shownWidth = static_cast<double>(windowHeight * m_PictureWidth / m_PictureHeight);
        left = static_cast<double>((windowWidth - static_cast<long>(shownWidth)) / 2);
    }
    const engine::Vector3 mouse = engine::Input::mousePosition();
    const double x = (mouse.x - left) / shownWidth * m_PictureWidth;
    // Flips the mouse to count from the top, so v is 0 at the phone's upper edge.
    const double y = (static_cast<double>(engine::Screen::height()) - mouse.y - top) / shownHeight * m_PictureHeight;
    const double paneWidth = m_PictureWidth - m_PaneLeft;
    const float u = static_cast<float>((x - m_PaneLeft) / paneWidth);
    const float v = static_cast<float>(y / m_PictureHeight);
    const bool onPane = u >= 0 && u < 1 && v >= 0 && v < 1;
    // Called off the pane too, since a running pinch must see Ctrl let go anywhere.
    Pinch(onPane, u, v);

    // A press has to begin on the pane; from then on the touch follows the mouse even where u or v
    // leaves 0..1.
    if (engine::Input::GetMouseButtonDown(0) && onPane) m_Pressing = true;
    if (!m_Pressing) return;
    const bool held = engine::Input::GetMouseButton(0);
    // The frame of the release still sends one touch, with held false, before the press is
    // forgotten.
    m_Phone.Screen().TouchAt(u, v, held);
    if (!held) m_Pressing = false;
}

void PhonePane::Pinch(bool onPane, float u, float v) {
    const bool modifier = engine::Input::GetKey(engine::KeyCode::LeftControl) || engine::Input::GetKey(engine::KeyCode::RightControl);
    const float notches = engine::Input::mouseScrollDelta().y;
    // Starting takes Ctrl, the pointer on the pane and a turned wheel; going on takes Ctrl alone.
    // The empty touch list lifts the fingers, and is sent just when a pinch was running so other
    // touches aren't disturbed.
    if (!modifier || (!m_Pinching && (!onPane || notches == 0))) {
        if (m_Pinching) m_Phone.Control().TouchScreen({});
        m_Pinching = false;
        return;
    }
    if (!m_Pinching) {
        m_Pinching = true;
        m_PinchSpread = kPinchStartSpread;
        const auto [width, height] = m_Phone.Screen().DisplaySize();
        // The centre is fixed at the start, so moving the mouse during the pinch doesn't drag the
        // fingers.
        m_PinchCentre = engine::Vector2(u * static_cast<float>(width), v * static_cast<float>(height));
    }
    m_PinchSpread = std::max(kPinchMinSpread, m_PinchSpread * (1.0f + kPinchStepPerNotch * notches));
    const float half = m_PinchSpread / 2.0f;
    m_Phone.Control().TouchScreen({{m_PinchCentre.x - half, m_PinchCentre.y}, {m_PinchCentre.x + half, m_PinchCentre.y}});
}

void PhonePane::Shake() {
    phone::DeviceState& device = m_Phone.Device();
    const float now = engine::Time::unscaledTime();
    // The old reading is given back before the K key is looked at, so a new shake in this same
    // frame saves the real reading.
    if (m_ShakeEnd >= 0 && now >= m_ShakeEnd) {
        m_ShakeEnd = -1;
        device.SetAcceleration(m_BeforeShake);
    }
    // A second K during a shake is ignored; otherwise the jolt itself would be saved as the
    // reading to return to.
    if (!engine::Input::GetKeyDown(engine::KeyCode::K) || m_ShakeEnd >= 0) return;
    m_BeforeShake = device.Acceleration();
    // Four g sideways on top of gravity: well past what a hand holding the phone still reads.
    device.SetAcceleration(engine::Vector3(kShakeG, 0, -1));
    m_ShakeEnd = now + kShakeSeconds;
}

void PhonePane::Attach(engine::Host& host, engine::RenderSystem& renderer, RenderSink& sink, phone::Phone& phone) {
    // Both callbacks below hold this pointer, so the pane lives as long as either. The sink,
    // renderer and phone are plain references and must outlive them.
    auto pane = std::make_shared<PhonePane>(sink, renderer, phone);
    // The window's user answers the permission prompts on the pane.
    phone.Screen().AskOnScreen();
    sink.ShowInWindow(renderer);
    renderer.SetWindowPicture(
        [pane](std::vector<std::uint8_t>& rgba, int& width, int& height) { return pane->Compose(rgba, width, height); });
    host.AddSystem("zvapi.phonePane", engine::FramePhase::Input, [pane] { pane->Update(); });
}

}  // namespace zvsim
