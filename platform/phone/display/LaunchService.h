#pragma once
// The launch service: it runs phone applications in virtual displays for the home space. A launch makes
// the app's main display of the asked size and starts the package's simulated app in it; a second
// display of a running app can be opened through the control API. The app draws on the phone's UI
// thread; the service's update (the home's per-frame tick, on the main thread) hands each new picture
// to the display's GL texture. Reports go to the registered callback on the binder thread:
// onDisplayAdded and onAppLaunched after a start, onDisplaySizeChanged after a turn or resize,
// onDisplayRemoved for each display and then onAppClosed when an app ends, onAppLaunchFailed for a
// start that fails. Requests are taken on any attached thread; the state is locked.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "phone/JavaObject.h"
#include "phone/display/DisplayFrame.h"
#include "phone/display/DisplayTextures.h"

namespace phone {

class Phone;
class VirtualDisplay;

struct VirtualDisplayInfo {
  int id = 0;
  std::string packageName;
  int width = 0;
  int height = 0;
  int rotation = 0;
  bool main = false;
  bool off = false;
  // The GL texture made for it (0: none yet).
  std::uint32_t texture = 0;
};

class LaunchService {
 public:
  // Largest side of a virtual display.
  static constexpr int kMaxDisplaySize = 8192;

  LaunchService(Phone& phone, bool installed);
  ~LaunchService();
  LaunchService(const LaunchService&) = delete;
  LaunchService& operator=(const LaunchService&) = delete;

  bool Installed() const { return m_Installed; }

  // The requests of the home's launch manager. A launch answers false, and starts nothing, without the
  // service, for a package that is not installed or has no launcher entry, and for a size outside
  // 1 to kMaxDisplaySize; a running app is brought back (resized when asked for another size).
  bool RequestLaunch(const std::string& packageName, int width, int height);
  bool RequestClose(const std::string& packageName);
  // The store opens in a display of its own and shows the linked package's page.
  bool RequestPlaystore(const std::string& packageName, const std::string& linkPackage, int width, int height);
  void SetCallback(JavaObject callback);
  JavaObject Callback() const;
  // Input in the display's pixels (as the app sees its turned display); dropped for an unknown display.
  void Touch(int displayId, int x, int y, int action);
  void Scroll(int displayId, float horizontal, float vertical);
  // Back on an app's root screen closes it (its main display) or the display (another one).
  void PressBack(int displayId);
  void TurnOff(const std::string& packageName);
  void TurnOn(const std::string& packageName);
  // Redraws every display of the app.
  void RedrawAll(const std::string& packageName);
  // Closes every app.
  void Stop();
  // Main thread: hands new pictures to their textures and ticks the clocks.
  void Update();
  // Main thread: the display's texture, made on first use; 0 when no renderer makes textures.
  std::uint32_t CreateTexture(int displayId);
  // The texture made for the display, 0 for none.
  std::uint32_t TextureOf(int displayId) const;

  // What the Java side reads.
  std::shared_ptr<VirtualDisplay> Display(int displayId) const;
  bool IsRunning(const std::string& packageName) const;
  std::optional<std::string> OwnerOf(int displayId) const;
  // The app's displays, the main one first.
  std::vector<std::shared_ptr<VirtualDisplay>> DisplaysOf(const std::string& packageName) const;

  // The control API's side.
  bool CloseApp(const std::string& packageName);
  bool RemoveDisplay(int displayId);
  void FailNextLaunch(const std::string& packageName);
  bool RotateDisplay(int displayId, int rotation);
  // A second display of a running app; 0 when the app does not run or the size is out of range.
  int AddDisplay(const std::string& packageName, int width, int height);
  std::vector<VirtualDisplayInfo> Displays() const;
  // The display's last picture, top row first; nullptr before its first.
  std::shared_ptr<const DisplayFrame> Picture(int displayId) const;

 private:
  struct App {
    std::string kind;
    std::vector<std::shared_ptr<VirtualDisplay>> displays;  // the main one first
  };
  struct Texture {
    std::uint32_t name = 0;
    std::uint64_t uploaded = 0;
  };

  static bool SizeFits(int width, int height);
  std::shared_ptr<VirtualDisplay> NewDisplay(const std::string& packageName, const std::string& kind, int width,
                                             int height, bool main);  // the lock is held
  void StartDisplay(const std::shared_ptr<VirtualDisplay>& display, bool reportAdded);
  // Takes the displays out (the lock is held) and, outside it, stops them and reports.
  std::vector<std::shared_ptr<VirtualDisplay>> TakeApp(const std::string& packageName);
  void EndApp(const std::string& packageName, std::vector<std::shared_ptr<VirtualDisplay>> displays);
  void EndDisplay(const std::shared_ptr<VirtualDisplay>& display);
  void Report(const char* method, JavaValue argument);
  void OnUiThread(std::function<void()> work);

  Phone& m_Phone;
  const bool m_Installed;
  mutable std::mutex m_Mutex;
  JavaObject m_Callback;
  std::map<std::string, App> m_Apps;
  std::map<int, std::shared_ptr<VirtualDisplay>> m_Displays;
  std::set<std::string> m_FailNext;
  int m_NextDisplayId = 1;
  std::map<int, Texture> m_DisplayTextures;
  std::map<int, std::int64_t> m_Ticked;
  // Main thread only.
  DisplayTextures m_Textures;
};

}  // namespace phone
