// The simulated phone apps of the virtual displays: a scrolling list with detail screens, a notes pad,
// a paint surface and a clock.
#include <algorithm>
#include <cmath>
#include <ctime>
#include <set>
#include <utility>
#include <vector>

#include "phone/display/SimulatedApp.h"

namespace phone {

namespace {

// Draws four small interactive apps onto a canvas and keeps their state in plain members between
// calls. Make picks the class from the kind; the caller then drives it through Draw, Touch,
// Scroll, Back and Tick, where a true result means that new pixels are on the canvas. Sizes are
// worked out from the canvas at each call, so a Draw after a size change lays the screen out anew.
// Moves and ups count only after a down action. Nothing here locks, so calls to one app must not
// overlap.
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kInk{30, 30, 40, 255};
constexpr Rgba kRule{200, 200, 210, 255};

// Factors above 1 brighten. The clamp comes before the cast because converting a float outside the
// byte's range is undefined: 250 * 1.3 = 325 becomes 255. The result is opaque whatever alpha came
// in.
Rgba Shade(Rgba color, float factor) {
  auto scale = [factor](std::uint8_t v) {
    return static_cast<std::uint8_t>(std::clamp(static_cast<float>(v) * factor, 0.0f, 255.0f));
  };
  return {scale(color.r), scale(color.g), scale(color.b), 255};
}

// Hashes the name with FNV-1a, so a package gets the same colour at every start. Each channel
// takes seven bits from a different byte of the hash, which gives 64 to 191.
Rgba AccentOf(const std::string& packageName) {
  std::uint32_t hash = 2166136261u;
  // Reading the bytes as unsigned keeps values from 128 up from being sign-extended into the upper
  // bits of the hash.
  for (unsigned char c : packageName) hash = (hash ^ c) * 16777619u;
  // Mid-bright colours, so that both dark ink and white stand out on them.
  return {static_cast<std::uint8_t>(64 + hash % 128), static_cast<std::uint8_t>(64 + (hash >> 8) % 128),
          static_cast<std::uint8_t>(64 + (hash >> 16) % 128), 255};
}

// A press that turns into a drag once the finger moved further than a tap may.
struct Press {
  bool down = false;
  bool moved = false;
  int startX = 0, startY = 0, lastY = 0;

  void Down(int x, int y) { down = true, moved = false, startX = x, startY = y, lastY = y; }
  // Once set, moved stays set until the next Down, so a finger that drags away and comes back is
  // still no tap. The axes are tested separately, and the limit itself still counts as a tap: with
  // a slop of 18, 18 pixels is a tap and 19 a drag.
  void Move(int x, int y, int slop) {
    if (std::abs(x - startX) > slop || std::abs(y - startY) > slop) moved = true;
  }
};

// Scales with the shorter side: 1080 by 1920 gives 18 pixels, and the floor of 8 applies when that
// side is under 540.
int Slop(const Canvas& canvas) { return std::max(8, std::min(canvas.Width(), canvas.Height()) / 60); }

class ListApp final : public SimulatedApp {
 public:
  static constexpr int kRows = 40;
  explicit ListApp(Rgba accent) : SimulatedApp("list", accent) {}

  void Draw(Canvas& canvas) override {
    const int rowHeight = RowHeight(canvas);
    // m_Detail is the open row, or -1 while the list shows; a detail screen is just the row's
    // colour under a header bar.
    if (m_Detail >= 0) {
      canvas.Fill(RowColor(m_Detail));
      canvas.FillRect(0, 0, canvas.Width(), rowHeight, Shade(Accent(), 0.6f));
      return;
    }
    canvas.Fill(Shade(kWhite, 0.94f));
    const int offset = static_cast<int>(m_Offset);
    for (int row = 0; row < kRows; ++row) {
      const int top = row * rowHeight - offset;
      // Skips rows wholly above or below the screen; rows cut by an edge are still drawn.
      if (top + rowHeight <= 0 || top >= canvas.Height()) continue;
      canvas.FillRect(0, top, canvas.Width(), rowHeight, row % 2 ? kWhite : Shade(kWhite, 0.97f));
      canvas.FillRect(rowHeight / 4, top + rowHeight / 4, rowHeight / 2, rowHeight / 2, RowColor(row));
      canvas.FillRect(0, top + rowHeight - 1, canvas.Width(), 1, kRule);
    }
  }

  bool Touch(Canvas& canvas, int x, int y, int action) override {
    if (action == kActionDown) {
      m_Press.Down(x, y);
      return false;
    }
    if (!m_Press.down) return false;
    if (action == kActionMove) {
      m_Press.Move(x, y, Slop(canvas));
      const int dy = y - m_Press.lastY;
      // lastY follows the finger even before the press counts as a drag, so the list doesn't jump
      // by the slop when scrolling starts. With a slop of 18, a press at 500 moved to 490 and then
      // 470 scrolls by 20, not 30.
      m_Press.lastY = y;
      return m_Press.moved && m_Detail < 0 && ScrollBy(canvas, -static_cast<float>(dy));
    }
    m_Press.down = false;
    // The end of a drag opens nothing, and a detail screen ignores taps; Back is the way out of
    // it.
    if (m_Press.moved || m_Detail >= 0) return false;
    // Inverse of the layout in Draw. With rows of 100 and an offset of 130, a tap at y 250 gives
    // 380 / 100, so row 3, which is drawn from 170 to 270.
    const int row = static_cast<int>((static_cast<float>(y) + m_Offset) / static_cast<float>(RowHeight(canvas)));
    if (row < 0 || row >= kRows) return false;
    m_Detail = row;
    Draw(canvas);
    return true;
  }

  bool Scroll(Canvas& canvas, float, float vertical) override {
    return m_Detail < 0 && ScrollBy(canvas, vertical * static_cast<float>(RowHeight(canvas)));
  }

  bool Back(Canvas& canvas) override {
    if (m_Detail < 0) return false;
    // m_Offset is left alone, so the list returns where it was scrolled to.
    m_Detail = -1;
    Draw(canvas);
    return true;
  }

 private:
  static int RowHeight(const Canvas& canvas) { return std::max(8, canvas.Height() / 12); }
  // Five shades repeat down the list, with factors 0.7, 0.85, 1.0, 1.15 and 1.3.
  Rgba RowColor(int row) const { return Shade(Accent(), 0.7f + 0.6f * static_cast<float>(row % 5) / 4.0f); }

  // Keeps the offset between the top and the last full screen: a height of 1200 has rows of 100,
  // so the limit is 4000 - 1200 = 2800. At either end the offset doesn't change and the false
  // result spares a redraw.
  bool ScrollBy(Canvas& canvas, float pixels) {
    const float limit = std::max(0.0f, static_cast<float>(kRows * RowHeight(canvas) - canvas.Height()));
    const float offset = std::clamp(m_Offset + pixels, 0.0f, limit);
    if (offset == m_Offset) return false;
    m_Offset = offset;
    Draw(canvas);
    return true;
  }

  float m_Offset = 0.0f;
  int m_Detail = -1;
  Press m_Press;
};

class NotesApp final : public SimulatedApp {
 public:
  explicit NotesApp(Rgba accent) : SimulatedApp("notes", accent) {}

  void Draw(Canvas& canvas) override {
    const int line = LineHeight(canvas);
    canvas.Fill({255, 250, 220, 255});
    canvas.FillRect(0, 0, canvas.Width(), line, Accent());
    for (int y = 2 * line; y < canvas.Height(); y += line) canvas.FillRect(0, y, canvas.Width(), 1, kRule);
    for (int written : m_Written)
      canvas.FillRect(canvas.Width() / 10, written * line + line / 3, canvas.Width() * 6 / 10, line / 3, kInk);
  }

  // A tap on a line writes on it, another tap clears it again.
  bool Touch(Canvas& canvas, int x, int y, int action) override {
    if (action == kActionDown) m_Press.Down(x, y);
    if (!m_Press.down) return false;
    if (action == kActionMove) m_Press.Move(x, y, Slop(canvas));
    if (action != kActionUp) return false;
    m_Press.down = false;
    const int line = y / LineHeight(canvas);
    if (m_Press.moved || line < 1) return false;
    // erase returns the number removed, so 0 means that the line was blank and gets written.
    if (!m_Written.erase(line)) m_Written.insert(line);
    Draw(canvas);
    return true;
  }

 private:
  static int LineHeight(const Canvas& canvas) { return std::max(8, canvas.Height() / 16); }

  std::set<int> m_Written;
  Press m_Press;
};

class PaintApp final : public SimulatedApp {
 public:
  explicit PaintApp(Rgba accent) : SimulatedApp("paint", accent) {}

  void Draw(Canvas& canvas) override {
    canvas.Fill(kWhite);
    const float radius = Radius(canvas);
    // Replays the strokes in the order they were made. Each holds at least the point of its down
    // action, so front is valid, and a lone point leaves a dab.
    for (const auto& stroke : m_Strokes) {
      canvas.FillCircle(stroke.front().first, stroke.front().second, radius, kInk);
      for (std::size_t i = 1; i < stroke.size(); ++i)
        canvas.Line(stroke[i - 1].first, stroke[i - 1].second, stroke[i].first, stroke[i].second, radius, kInk);
    }
  }

  // Every touch leaves ink: a dab where it goes down, a stroke where it moves.
  bool Touch(Canvas& canvas, int x, int y, int action) override {
    // Aims at the middle of the touched pixel rather than its corner.
    const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
    if (action == kActionDown) {
      m_Strokes.push_back({{px, py}});
      m_Drawing = true;
      canvas.FillCircle(px, py, Radius(canvas), kInk);
      return true;
    }
    if (!m_Drawing) return false;
    if (action == kActionUp) {
      m_Drawing = false;
      return false;
    }
    // m_Drawing is set only after a stroke was added, so back is valid here. Just the new segment
    // is painted; storing its end point lets Draw repeat it later.
    auto& stroke = m_Strokes.back();
    canvas.Line(stroke.back().first, stroke.back().second, px, py, Radius(canvas), kInk);
    stroke.emplace_back(px, py);
    return true;
  }

 private:
  static float Radius(const Canvas& canvas) {
    return std::max(4.0f, static_cast<float>(std::min(canvas.Width(), canvas.Height())) / 100.0f);
  }

  std::vector<std::vector<std::pair<float, float>>> m_Strokes;
  bool m_Drawing = false;
};

class ClockApp final : public SimulatedApp {
 public:
  explicit ClockApp(Rgba accent) : SimulatedApp("clock", accent) {}

  void Draw(Canvas& canvas) override {
    canvas.Fill(m_Dark ? Rgba{20, 20, 28, 255} : kWhite);
    const Rgba color = m_Dark ? Accent() : kInk;
    std::tm local{};
    const std::time_t now = static_cast<std::time_t>(m_Seconds);
    localtime_r(&now, &local);
    // Eight cells for HH:MM:SS, with -1 in the two separator places.
    const int digits[8] = {local.tm_hour / 10, local.tm_hour % 10, -1, local.tm_min / 10,
                           local.tm_min % 10,  -1,                 local.tm_sec / 10, local.tm_sec % 10};
    // Eight boxes and seven quarter-box gaps take about 9.75 boxes, so an eleventh of the width
    // leaves a margin: at 1100, box 100 and gap 25 fill 975 and x starts at 62.
    const int box = std::max(4, canvas.Width() / 11);
    const int gap = box / 4;
    const int height = box * 9 / 5;
    int x = (canvas.Width() - (8 * box + 7 * gap)) / 2;
    const int y = (canvas.Height() - height) / 2;
    for (int digit : digits) {
      canvas.Digit(digit, x, y, box, height, color);
      x += box + gap;
    }
  }

  // A tap switches between the dark and the light face.
  bool Touch(Canvas& canvas, int x, int y, int action) override {
    if (action == kActionDown) m_Press.Down(x, y);
    if (action != kActionUp || !m_Press.down) return false;
    m_Press.down = false;
    m_Dark = !m_Dark;
    Draw(canvas);
    return true;
  }

  bool WantsTicks() const override { return true; }
  bool Tick(Canvas& canvas, std::int64_t epochSeconds) override {
    // Ticks may come far more often than once a second; repeats within the same second cost no
    // redraw.
    if (epochSeconds == m_Seconds) return false;
    m_Seconds = epochSeconds;
    Draw(canvas);
    return true;
  }

 private:
  std::int64_t m_Seconds = 0;
  bool m_Dark = true;
  Press m_Press;
};

}  // namespace

bool SimulatedApp::Scroll(Canvas&, float, float) { return false; }
// An app that doesn't override this has only a root screen, so the back key closes it.
bool SimulatedApp::Back(Canvas&) { return false; }
bool SimulatedApp::Tick(Canvas&, std::int64_t) { return false; }

// Keep in step with Make, which turns a kind it doesn't name into a list without reporting it.
bool SimulatedApp::IsKnownKind(const std::string& kind) {
  return kind == "list" || kind == "notes" || kind == "paint" || kind == "clock";
}

std::unique_ptr<SimulatedApp> SimulatedApp::Make(const std::string& kind, const std::string& packageName) {
  const Rgba accent = AccentOf(packageName);
  if (kind == "notes") return std::make_unique<NotesApp>(accent);
  if (kind == "paint") return std::make_unique<PaintApp>(accent);
  if (kind == "clock") return std::make_unique<ClockApp>(accent);
  return std::make_unique<ListApp>(accent);
}

}  // namespace phone
