#pragma once
// A phone application as it runs in a virtual display: it draws its screens into the display's canvas
// and answers touches, scrolls, the back key and, for a clock, the passing seconds. The kind comes with
// the package ("kind" in packages.json): "list" (the default), "notes", "paint" or "clock". Runs on the
// phone's UI thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "phone/display/Canvas.h"

namespace phone {

class SimulatedApp {
 public:
  // Android's motion actions.
  static constexpr int kActionDown = 0;
  static constexpr int kActionUp = 1;
  static constexpr int kActionMove = 2;

  virtual ~SimulatedApp() = default;

  // A known kind, or "list" for any other; the accent colour comes from the package's name.
  static std::unique_ptr<SimulatedApp> Make(const std::string& kind, const std::string& packageName);
  static bool IsKnownKind(const std::string& kind);

  const std::string& Kind() const { return m_Kind; }

  // Paints the whole screen (at the start, after a turn or size change, and when the app asks).
  virtual void Draw(Canvas& canvas) = 0;
  // Each returns whether the screen changed; the app has drawn the change already.
  virtual bool Touch(Canvas& canvas, int x, int y, int action) = 0;
  virtual bool Scroll(Canvas& canvas, float horizontal, float vertical);
  // The back key: false on the root screen (the app closes), else goes back a screen.
  virtual bool Back(Canvas& canvas);
  virtual bool WantsTicks() const { return false; }
  virtual bool Tick(Canvas& canvas, std::int64_t epochSeconds);

 protected:
  SimulatedApp(std::string kind, Rgba accent) : m_Kind(std::move(kind)), m_Accent(accent) {}
  Rgba Accent() const { return m_Accent; }

 private:
  std::string m_Kind;
  Rgba m_Accent;
};

}  // namespace phone
