/*
 * Keeps the open dialogs as a stack, draws the top one over the phone's picture and turns touches
 * and control calls into answers. A button or item answer goes through TakeAnswerLocked, which
 * removes the dialog under the lock, and then Call, which posts the listener to the main looper.
 * The list, the id counter and the finger state share one mutex, which is released before logging
 * or calling out.
 */
#include "phone/app/PhoneDialogs.h"

#include <algorithm>

#include "phone/Phone.h"
#include "phone/app/PanePaint.h"
#include "phone/app/PhoneScreen.h"
#include "phone/app/PixelFont.h"
#include "phone/os/Looper.h"

namespace phone {

namespace {

using Box = ControllerLayout::Box;

// Boxes here are fractions of the screen, as left, top, right, bottom, with top measured
// downwards. Draw and TouchAt use the same boxes, so a moved button stays touchable where it is
// seen.
constexpr Box kPanel{0.06f, 0.28f, 0.94f, 0.72f};
constexpr Box kField{0.10f, 0.44f, 0.90f, 0.50f};
// Android's order: neutral on the left, then negative, positive on the right.
constexpr std::array<Box, 3> kButtons{Box{0.66f, 0.63f, 0.92f, 0.69f}, Box{0.37f, 0.63f, 0.63f, 0.69f},
                                      Box{0.08f, 0.63f, 0.34f, 0.69f}};
constexpr float kItemsTop = 0.38f;
constexpr float kItemHeight = 0.05f;
constexpr std::size_t kMaxItems = 6;

// Rows are 0.05 apart and 0.045 high, which leaves a thin gap: index 2 runs from 0.48 to 0.525.
Box ItemBox(std::size_t index) {
  const float top = kItemsTop + kItemHeight * static_cast<float>(index);
  return {0.08f, top, 0.92f, top + kItemHeight * 0.9f};
}

using Rgb = PaneColour;
constexpr Rgb kPanelColour{12, 14, 18}, kEdge{84, 140, 228}, kButton{64, 70, 84}, kText{236, 238, 242},
    kFieldColour{38, 42, 52};

// Wraps to the box's width with one column to spare, and at least 4 columns for very narrow boxes.
// Height is not limited here: a long text runs on below its box.
void Text(std::vector<std::uint8_t>& rgba, int width, int height, const Box& box, const std::string& text, int scale) {
  const std::size_t columns = static_cast<std::size_t>(std::max(
      4, static_cast<int>((box.right - box.left) * static_cast<float>(width)) / (PixelFont::kAdvance * scale) - 1));
  const std::string wrapped = WrapPaneText(text, columns);
  PixelFont::Draw(rgba, width, height, static_cast<int>(box.left * static_cast<float>(width)) + scale,
                  static_cast<int>(box.top * static_cast<float>(height)) + scale, scale, wrapped, {kText.r, kText.g, kText.b});
}

}  // namespace

PhoneDialogs::PhoneDialogs(Phone& phone) : m_Phone(phone) {}

// Puts the dialog on top and returns its new id; a dialog shown again does not keep its old one.
// Null dialogs are not matched with each other, so several can be open at once.
int PhoneDialogs::Show(PhoneDialogInfo info, JavaObject dialog, std::array<JavaObject, 3> listeners, FieldSink onFieldText) {
  std::string line;
  int id = 0;
  {
    std::lock_guard lock(m_Mutex);
    // A dialog shown again (a progress spinner after hide) comes back on top.
    std::erase_if(m_Entries, [&dialog](const Entry& e) { return !dialog.IsNull() && e.dialog == dialog; });
    id = m_NextId++;
    info.id = id;
    // Built before info is moved into the entry. The separator appears only when both parts are
    // there: title "Update" and message "Ready" give "show #3: Update / Ready".
    line = "show #" + std::to_string(id) + ": " + info.title + (info.title.empty() || info.message.empty() ? "" : " / ") +
           info.message;
    m_Entries.push_back({std::move(info), std::move(dialog), std::move(listeners), std::move(onFieldText)});
  }
  m_Phone.Log().I("PhoneDialog", line);
  return id;
}

// Closes a dialog wherever it is in the stack, without calling its listeners. It returns false
// when the dialog has already gone, for example through an answer.
bool PhoneDialogs::Close(const JavaObject& dialog) {
  std::optional<int> closed;
  {
    std::lock_guard lock(m_Mutex);
    auto it = std::find_if(m_Entries.begin(), m_Entries.end(), [&dialog](const Entry& e) { return e.dialog == dialog; });
    if (it == m_Entries.end()) return false;
    closed = it->info.id;
    m_Entries.erase(it);
  }
  m_Phone.Log().I("PhoneDialog", "close #" + std::to_string(*closed));
  return true;
}

bool PhoneDialogs::IsShown(const JavaObject& dialog) const {
  std::lock_guard lock(m_Mutex);
  return std::any_of(m_Entries.begin(), m_Entries.end(), [&dialog](const Entry& e) { return e.dialog == dialog; });
}

std::vector<PhoneDialogInfo> PhoneDialogs::Shown() const {
  std::lock_guard lock(m_Mutex);
  std::vector<PhoneDialogInfo> shown;
  for (const Entry& e : m_Entries) shown.push_back(e.info);
  return shown;
}

// The caller must hold m_Mutex. An empty result means nothing was answered and the dialog stays; a
// pair with a null listener means the dialog was closed and there is nobody to tell. With an item
// given, which is ignored.
std::optional<std::pair<JavaObject, JavaArgs>> PhoneDialogs::TakeAnswerLocked(int which, std::optional<int> item) {
  if (m_Entries.empty()) return std::nullopt;
  Entry& top = m_Entries.back();
  // A progress dialog cannot be answered; it goes through Close or Clear, or is replaced when
  // shown again.
  if (top.info.kind == PhoneDialogInfo::Kind::Progress) return std::nullopt;
  JavaObject listener;
  std::int32_t argument = which;
  if (item) {
    if (top.info.kind != PhoneDialogInfo::Kind::List || *item < 0 || *item >= static_cast<int>(top.info.items.size()))
      return std::nullopt;
    // Items have no listener slot of their own: they use slot 0, which is also the positive
    // button's.
    listener = top.listeners[0];
    argument = *item;
  } else {
    if (which < kNeutral || which > kPositive || top.info.Button(which).empty()) return std::nullopt;
    // Android numbers the buttons -1 positive, -2 negative and -3 neutral, so -2 gives slot 1. A
    // button without a label was refused above.
    listener = top.listeners.at(static_cast<std::size_t>(-which - 1));
  }
  // Copied out first, because top refers to the entry that pop_back destroys.
  JavaObject dialog = top.dialog;
  m_Entries.pop_back();
  if (listener.IsNull()) return std::pair{JavaObject(), JavaArgs{}};
  return std::pair{listener, JavaArgs{JavaValue(dialog), JavaValue(argument)}};
}

// Posting means PressButton and PickItem return without waiting for the listener, and the dialog
// is already off the stack when onClick runs. The task captures the phone and copies of the
// arguments, not this object.
void PhoneDialogs::Call(std::optional<std::pair<JavaObject, JavaArgs>> answer) {
  if (!answer || answer->first.IsNull()) return;
  Phone& phone = m_Phone;
  phone.MainLooper().Post([&phone, listener = answer->first, args = answer->second] {
    phone.CallBack(listener, "onClick", args, "AlertDialog");
  });
}

bool PhoneDialogs::PressButton(int which) {
  std::optional<std::pair<JavaObject, JavaArgs>> answer;
  {
    std::lock_guard lock(m_Mutex);
    answer = TakeAnswerLocked(which, std::nullopt);
  }
  if (!answer) return false;
  m_Phone.Log().I("PhoneDialog", "button " + std::to_string(which));
  Call(std::move(answer));
  return true;
}

// Takes an index over the full item list, including rows past the sixth that Draw does not show.
bool PhoneDialogs::PickItem(int index) {
  std::optional<std::pair<JavaObject, JavaArgs>> answer;
  {
    std::lock_guard lock(m_Mutex);
    answer = TakeAnswerLocked(0, index);
  }
  if (!answer) return false;
  m_Phone.Log().I("PhoneDialog", "item " + std::to_string(index));
  Call(std::move(answer));
  return true;
}

// Replaces the field's whole text, it does not append. False means the top dialog has no field or
// none is open.
bool PhoneDialogs::TypeText(const std::string& text) {
  FieldSink sink;
  {
    std::lock_guard lock(m_Mutex);
    if (m_Entries.empty() || !m_Entries.back().info.field) return false;
    m_Entries.back().info.field = text;
    // The sink is copied so that it can run after the lock is released, on the calling thread; it
    // may then use the dialogs itself.
    sink = m_Entries.back().onFieldText;
  }
  if (sink) sink(text);
  return true;
}

void PhoneDialogs::Draw(int width, int height, std::vector<std::uint8_t>& rgba) const {
  // Works on a copy of the top dialog, so painting does not hold up touches or other calls.
  std::optional<PhoneDialogInfo> top;
  {
    std::lock_guard lock(m_Mutex);
    if (!m_Entries.empty()) top = m_Entries.back().info;
  }
  if (!top || width < 1 || height < 1 || rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
    return;
  // Whole-number division: a width of 720 gives scale 4, and widths below 360 give 1.
  const int scale = std::max(1, width / 180);
  // The edge is a slightly larger box painted first; the panel then covers all but its rim, so the
  // order matters.
  FillPaneBox(rgba, width, height, {kPanel.left - 0.005f, kPanel.top - 0.003f, kPanel.right + 0.005f, kPanel.bottom + 0.003f}, kEdge);
  FillPaneBox(rgba, width, height, kPanel, kPanelColour);
  const float line = static_cast<float>(PixelFont::kLineHeight * scale) / static_cast<float>(height);
  Text(rgba, width, height, {0.09f, 0.30f, 0.91f, 0.30f + line * 2}, top->title, scale);
  if (top->kind == PhoneDialogInfo::Kind::Progress) {
    Text(rgba, width, height, {0.09f, 0.36f, 0.91f, 0.60f}, "... " + top->message, scale);
    return;
  }
  Text(rgba, width, height, {0.09f, 0.34f, 0.91f, 0.43f}, top->message, scale);
  if (top->field) {
    FillPaneBox(rgba, width, height, kField, kFieldColour);
    Text(rgba, width, height, kField, *top->field + "_", scale);
  }
  for (std::size_t i = 0; i < std::min(top->items.size(), kMaxItems); ++i) {
    FillPaneBox(rgba, width, height, ItemBox(i), kButton);
    Text(rgba, width, height, ItemBox(i), top->items[i], scale);
  }
  for (std::size_t i = 0; i < kButtons.size(); ++i) {
    // An empty label means the dialog has no such button, and its place stays bare.
    if (top->buttons[i].empty()) continue;
    FillPaneBox(rgba, width, height, kButtons[i], kButton);
    Text(rgba, width, height, kButtons[i], top->buttons[i], scale);
  }
}

// Returns true while a dialog is open, even for a touch that hits nothing, so the caller can keep
// it from what lies beneath.
bool PhoneDialogs::TouchAt(float u, float v, bool down) {
  std::optional<std::pair<JavaObject, JavaArgs>> answer;
  {
    std::lock_guard lock(m_Mutex);
    // Only the moment of pressing counts. The finger state is stored even with no dialog open, so
    // a finger already down when one appears does not press it, nor the next dialog after an
    // answer.
    const bool edge = down && !m_FingerDown;
    m_FingerDown = down;
    if (m_Entries.empty()) return false;
    if (!edge) return true;
    const PhoneDialogInfo& top = m_Entries.back().info;
    for (std::size_t i = 0; i < std::min(top.items.size(), kMaxItems) && !answer; ++i)
      if (ItemBox(i).Contains(u, v)) answer = TakeAnswerLocked(0, static_cast<int>(i));
    // Slot 0 is the right-hand box and becomes button -1, slot 2 the left-hand one and becomes -3.
    for (std::size_t i = 0; i < kButtons.size() && !answer; ++i)
      if (kButtons[i].Contains(u, v)) answer = TakeAnswerLocked(-static_cast<int>(i) - 1, std::nullopt);
  }
  Call(std::move(answer));
  return true;
}

// Drops the dialogs without telling their listeners. Ids go on counting from where they were.
void PhoneDialogs::Clear() {
  std::lock_guard lock(m_Mutex);
  m_Entries.clear();
}

}  // namespace phone
