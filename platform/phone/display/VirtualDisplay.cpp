/*
 * Runs one app on a private canvas and publishes finished copies of it for other threads. Start,
 * input, ticks and redraws pass through the private Draw, which first applies the current size,
 * rotation and off state. The setters only store values under the lock, so a change shows at the
 * next call that draws. The app and canvas have no lock and must stay on the UI thread.
 */
#include "phone/display/VirtualDisplay.h"

#include <chrono>

#include "phone/display/Canvas.h"
#include "phone/display/SimulatedApp.h"

namespace phone {

VirtualDisplay::VirtualDisplay(int id, std::string packageName, std::string kind, int width, int height, bool main)
    : m_Id(id),
      m_PackageName(std::move(packageName)),
      m_Kind(std::move(kind)),
      m_Main(main),
      m_Width(width),
      m_Height(height) {}

// Defined here because the header only forward-declares SimulatedApp, and destroying the
// unique_ptr needs the full type.
VirtualDisplay::~VirtualDisplay() = default;

int VirtualDisplay::Width() const {
  std::lock_guard lock(m_Mutex);
  return m_Width;
}

int VirtualDisplay::Height() const {
  std::lock_guard lock(m_Mutex);
  return m_Height;
}

int VirtualDisplay::Rotation() const {
  std::lock_guard lock(m_Mutex);
  return m_Rotation;
}

std::string VirtualDisplay::Translation() const { return "0,0,0,0,0,0"; }

bool VirtualDisplay::Removed() const {
  std::lock_guard lock(m_Mutex);
  return m_Removed;
}

bool VirtualDisplay::IsOff() const {
  std::lock_guard lock(m_Mutex);
  return m_Off;
}

bool VirtualDisplay::WantsTicks() const {
  std::lock_guard lock(m_Mutex);
  return m_WantsTicks;
}

void VirtualDisplay::SetSize(int width, int height) {
  std::lock_guard lock(m_Mutex);
  m_Width = width;
  m_Height = height;
}

void VirtualDisplay::SetRotation(int rotation) {
  std::lock_guard lock(m_Mutex);
  // C++ remainders keep the sign, so 4 is added before the second remainder: -1 becomes 3, and 5
  // becomes 1.
  m_Rotation = ((rotation % 4) + 4) % 4;
}

void VirtualDisplay::MarkRemoved() {
  std::lock_guard lock(m_Mutex);
  m_Removed = true;
}

void VirtualDisplay::SetOff(bool off) {
  std::lock_guard lock(m_Mutex);
  m_Off = off;
}

// Brings the canvas to the display's size and turn (a full redraw), runs the step, and publishes the
// picture when anything changed. A display that is off shows black and takes no input.
template <class Step>
void VirtualDisplay::Draw(Step&& step) {
  // Work that arrives before Start or after Stop is dropped here.
  if (!m_App) return;
  int width, height, rotation;
  bool off;
  {
    // Copies the geometry and lets go of the lock before the app runs. The steps call IsOff, which
    // takes the same non-recursive mutex and would deadlock if it were still held.
    std::lock_guard lock(m_Mutex);
    width = m_Width, height = m_Height, rotation = m_Rotation, off = m_Off;
  }
  bool full = false;
  if (m_Canvas.width != width || m_Canvas.height != height) {
    m_Canvas = DisplayFrame(width, height);
    full = true;
  }
  if (rotation != m_CanvasRotation) m_CanvasRotation = rotation, full = true;
  if (off) {
    // Black is published once on turning off, and again only after a new size or turn.
    if (m_ShowsOff && !full) return;
    m_ShowsOff = true;
    auto black = std::make_shared<DisplayFrame>(width, height);
    for (std::size_t alpha = 3; alpha < black->rgba.size(); alpha += 4) black->rgba[alpha] = 255;
    std::lock_guard lock(m_Mutex);
    m_Picture = std::move(black);
    ++m_Sequence;
    return;
  }
  // Coming back on forces a full draw and a publish, which replaces the black picture even if the
  // step changes nothing.
  if (m_ShowsOff) m_ShowsOff = false, full = true;
  Canvas canvas(m_Canvas, rotation);
  // The full draw comes before the step, since a step may paint only a small part, such as one
  // stroke segment.
  if (full) m_App->Draw(canvas);
  // The step must stay on the left of the ||; with full first, the input would be skipped whenever
  // a full redraw was due.
  if (step(canvas) || full) Publish();
}

void VirtualDisplay::Publish() {
  // Publishes a copy, so readers holding an earlier picture never see later drawing. The copy is
  // made before taking the lock to keep the lock short.
  auto picture = std::make_shared<const DisplayFrame>(m_Canvas);
  std::lock_guard lock(m_Mutex);
  m_Picture = std::move(picture);
  ++m_Sequence;
}

void VirtualDisplay::Start() {
  if (m_App) return;
  m_App = SimulatedApp::Make(m_Kind, m_PackageName);
  {
    std::lock_guard lock(m_Mutex);
    // Cached under the lock so that other threads can ask without touching m_App.
    m_WantsTicks = m_App->WantsTicks();
  }
  m_Canvas = DisplayFrame();  // drawn in full by the first step
  const bool ticks = m_App->WantsTicks();
  // The first tick runs before the only publish, so a clock's first picture already shows the
  // current time.
  Draw([&](Canvas& canvas) {
    if (ticks)
      m_App->Tick(canvas, std::chrono::duration_cast<std::chrono::seconds>(
                              std::chrono::system_clock::now().time_since_epoch()).count());
    return true;
  });
}

void VirtualDisplay::Touch(int x, int y, int action) {
  // IsOff is asked again because another thread may turn the display off after Draw copied the
  // state.
  Draw([&](Canvas& canvas) { return !IsOff() && m_App->Touch(canvas, x, y, action); });
}

void VirtualDisplay::Scroll(float horizontal, float vertical) {
  Draw([&](Canvas& canvas) { return !IsOff() && m_App->Scroll(canvas, horizontal, vertical); });
}

bool VirtualDisplay::Back() {
  if (!m_App) return false;
  // Stays true when the step doesn't run or the display is off, so only an app on its root screen,
  // or no app at all, answers false.
  bool handled = true;
  Draw([&](Canvas& canvas) {
    if (IsOff()) return false;
    handled = m_App->Back(canvas);
    return handled;
  });
  return handled;
}

void VirtualDisplay::Tick(std::int64_t epochSeconds) {
  Draw([&](Canvas& canvas) { return !IsOff() && m_App->Tick(canvas, epochSeconds); });
}

void VirtualDisplay::Redraw() {
  Draw([&](Canvas& canvas) {
    m_App->Draw(canvas);
    return true;
  });
}

// Drops the app with its state; the last picture stays readable, and a later Start makes a fresh
// app.
void VirtualDisplay::Stop() { m_App.reset(); }

std::shared_ptr<const DisplayFrame> VirtualDisplay::Picture() const {
  std::lock_guard lock(m_Mutex);
  return m_Picture;
}

std::uint64_t VirtualDisplay::PictureSequence() const {
  std::lock_guard lock(m_Mutex);
  return m_Sequence;
}

}  // namespace phone
