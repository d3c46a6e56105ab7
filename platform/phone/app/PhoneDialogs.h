#pragma once
// The phone's own dialogs for the person holding it: alerts (buttons, a text field or a list), progress
// spinners, and the sheets of share choosers and e-mails the system starts. They are drawn over the phone's
// screen, the newest on top, and answered by a finger on the screen or through the control API.
#include <array>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "phone/JavaObject.h"

namespace phone {

class Phone;

struct PhoneDialogInfo {
  enum class Kind { Alert, List, Progress, Sheet };
  int id = 0;
  Kind kind = Kind::Alert;
  std::string title;
  std::string message;
  // The buttons' texts by Android's identifiers -1 (positive), -2 (negative), -3 (neutral); "" when absent.
  std::array<std::string, 3> buttons;
  std::vector<std::string> items;
  // A text field: its current text.
  std::optional<std::string> field;

  const std::string& Button(int which) const { return buttons.at(static_cast<std::size_t>(-which - 1)); }
};

class PhoneDialogs {
 public:
  static constexpr int kPositive = -1;
  static constexpr int kNegative = -2;
  static constexpr int kNeutral = -3;

  explicit PhoneDialogs(Phone& phone);

  using FieldSink = std::function<void(const std::string& text)>;

  // Shows a dialog on top; answers its id. The dialog object is what the listeners get back; listeners
  // holds a listener per button (by identifier) or, for a list, the item listener under kPositive. Text typed
  // into the dialog's field goes to onFieldText, before any answer that follows.
  int Show(PhoneDialogInfo info, JavaObject dialog, std::array<JavaObject, 3> listeners, FieldSink onFieldText = {});
  // Takes a dialog off the screen (hide or dismiss); false when it is not shown.
  bool Close(const JavaObject& dialog);
  bool IsShown(const JavaObject& dialog) const;

  // The dialogs shown, the top one last.
  std::vector<PhoneDialogInfo> Shown() const;
  // The top dialog's button, item or field. A press ends an alert and calls its listener on the UI thread
  // with the dialog and the identifier (a list: the item's position); false when there is no such button or
  // item, or when the top dialog is a progress spinner (which nothing but the app ends).
  bool PressButton(int which);
  bool PickItem(int index);
  bool TypeText(const std::string& text);

  // Over the phone's screen picture (RGBA32, rows from the bottom): the top dialog. A finger that comes down
  // on its button or item presses it; while a dialog is shown it takes every finger (true).
  void Draw(int width, int height, std::vector<std::uint8_t>& rgba) const;
  bool TouchAt(float u, float v, bool down);

  void Clear();

 private:
  struct Entry {
    PhoneDialogInfo info;
    JavaObject dialog;
    std::array<JavaObject, 3> listeners;
    FieldSink onFieldText;
  };
  // Removes the top entry when it can be answered so; the listener and argument to call.
  std::optional<std::pair<JavaObject, JavaArgs>> TakeAnswerLocked(int which, std::optional<int> item);
  void Call(std::optional<std::pair<JavaObject, JavaArgs>> answer);

  Phone& m_Phone;
  mutable std::mutex m_Mutex;
  std::vector<Entry> m_Entries;
  int m_NextId = 1;
  bool m_FingerDown = false;
};

}  // namespace phone
