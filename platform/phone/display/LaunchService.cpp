/*
 * Runs the apps of the phone on virtual displays and tells the home what became of them. Requests
 * change the tables of apps and displays under m_Mutex, then post the work on the displays to the
 * main looper, which in turn posts the reports to the binder looper. Closures hold their display
 * by shared pointer, so it may have left the tables by the time they run; that is why input checks
 * Removed() first. Update, called by the home, links displays to textures and clocks.
 */
#include "phone/display/LaunchService.h"

#include <chrono>

#include "phone/Phone.h"
#include "phone/app/PackageRegistry.h"
#include "phone/display/VirtualDisplay.h"
#include "phone/os/Looper.h"

namespace phone {

namespace {
constexpr const char* kTag = "LaunchService";
// Android's motion actions.
constexpr int kTouchDown = 0;
constexpr int kTouchUp = 1;

std::string Size(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }
}  // namespace

LaunchService::LaunchService(Phone& phone, bool installed) : m_Phone(phone), m_Installed(installed) {}

LaunchService::~LaunchService() = default;

// Both limits are included: 1 and kMaxDisplaySize fit, 0 does not.
bool LaunchService::SizeFits(int width, int height) {
  return width >= 1 && height >= 1 && width <= kMaxDisplaySize && height <= kMaxDisplaySize;
}

// The caller holds m_Mutex, as the id counter and the display table change here. Ids count up and
// are not used again, so a stale id cannot reach a newer display.
std::shared_ptr<VirtualDisplay> LaunchService::NewDisplay(const std::string& packageName, const std::string& kind,
                                                          int width, int height, bool main) {
  const int id = m_NextDisplayId++;
  auto display = std::make_shared<VirtualDisplay>(id, packageName, kind, width, height, main);
  m_Displays[id] = display;
  return display;
}

void LaunchService::OnUiThread(std::function<void()> work) { m_Phone.MainLooper().Post(std::move(work)); }

// The method name is kept as a bare pointer until the closure runs, so pass a string literal. The
// callback is looked up on delivery, not on posting: one set in between gets the report, and after
// a null one it is dropped.
void LaunchService::Report(const char* method, JavaValue argument) {
  m_Phone.BinderLooper().Post([this, method, argument = std::move(argument)] {
    JavaObject callback = Callback();
    if (!callback.IsNull()) m_Phone.CallBack(callback, method, {argument}, kTag);
  });
}

// Has three outcomes once the checks pass: a failure asked for by FailNextLaunch, an app already
// running that is brought back, or a new app with a main display. Each returns true, the failure
// as well, which is told through the callback.
bool LaunchService::RequestLaunch(const std::string& packageName, int width, int height) {
  if (!m_Installed) {
    m_Phone.Log().W(kTag, "requestLaunchApp " + packageName + ": the launch service is not installed");
    return false;
  }
  auto record = m_Phone.Packages().Find(packageName);
  if (!record || !record->launcher) {
    m_Phone.Log().W(kTag, "requestLaunchApp " + packageName + ": no launchable package of that name");
    return false;
  }
  if (!SizeFits(width, height)) {
    m_Phone.Log().W(kTag, "requestLaunchApp " + packageName + ": no display of " + Size(width, height));
    return false;
  }
  std::shared_ptr<VirtualDisplay> started;
  std::shared_ptr<VirtualDisplay> running;
  bool failed = false;
  bool resized = false;
  {
    std::lock_guard lock(m_Mutex);
    // The erase uses the mark up, so one FailNextLaunch fails one launch, even of an app that is
    // running.
    if (m_FailNext.erase(packageName)) {
      failed = true;
    } else if (auto it = m_Apps.find(packageName); it != m_Apps.end()) {
      // The list of a running app is not empty: it starts with the main display, and that one
      // leaves together with the app.
      running = it->second.displays.front();
      resized = running->Width() != width || running->Height() != height;
      if (resized) running->SetSize(width, height);
    } else {
      started = NewDisplay(packageName, record->kind, width, height, true);
      m_Apps[packageName] = App{record->kind, {started}};
    }
  }
  if (failed) {
    m_Phone.Log().W(kTag, "start of " + packageName + " failed");
    Report("onAppLaunchFailed", packageName);
    return true;
  }
  if (started) {
    m_Phone.Log().I(kTag, "started " + packageName + " on display " + std::to_string(started->Id()) + " (" +
                              Size(width, height) + ")");
    // Start comes before the reports, so the home hears of a display that has already started, and
    // of the display before its app.
    OnUiThread([this, started, packageName] {
      started->Start();
      Report("onDisplayAdded", started->Id());
      Report("onAppLaunched", packageName);
    });
    return true;
  }
  m_Phone.Log().I(kTag, "brought back " + packageName + " on display " + std::to_string(running->Id()));
  // The display is reported as added although it was there before, so the home gets the same two
  // reports as for a fresh start. A change of size is redrawn and reported ahead of them.
  OnUiThread([this, running, packageName, resized] {
    if (resized) {
      running->Redraw();
      Report("onDisplaySizeChanged", running->Id());
    }
    Report("onDisplayAdded", running->Id());
    Report("onAppLaunched", packageName);
  });
  return true;
}

bool LaunchService::RequestPlaystore(const std::string& packageName, const std::string& linkPackage, int width,
                                     int height) {
  // The linked package goes into the log and nowhere else; the rest is an ordinary launch of
  // packageName.
  m_Phone.Log().I(kTag, "store page of " + linkPackage + " in " + packageName);
  return RequestLaunch(packageName, width, height);
}

// Takes the app and its displays out of both tables under one lock, so no lookup sees an app half
// gone. MarkRemoved makes input that is already queued for these displays pass without effect. An
// unknown app gives an empty list.
std::vector<std::shared_ptr<VirtualDisplay>> LaunchService::TakeApp(const std::string& packageName) {
  std::lock_guard lock(m_Mutex);
  auto it = m_Apps.find(packageName);
  if (it == m_Apps.end()) return {};
  std::vector<std::shared_ptr<VirtualDisplay>> displays = std::move(it->second.displays);
  m_Apps.erase(it);
  for (const auto& display : displays) {
    display->MarkRemoved();
    m_Displays.erase(display->Id());
  }
  return displays;
}

void LaunchService::EndApp(const std::string& packageName, std::vector<std::shared_ptr<VirtualDisplay>> displays) {
  m_Phone.Log().I(kTag, "closed " + packageName);
  // The closure owns the displays, which are in no table any more, until they have stopped. Each
  // removal is reported before the app's own end.
  OnUiThread([this, packageName, displays = std::move(displays)] {
    for (const auto& display : displays) {
      display->Stop();
      Report("onDisplayRemoved", display->Id());
    }
    Report("onAppClosed", packageName);
  });
}

void LaunchService::EndDisplay(const std::shared_ptr<VirtualDisplay>& display) {
  m_Phone.Log().I(kTag, "removed display " + std::to_string(display->Id()) + " of " + display->PackageName());
  OnUiThread([this, display] {
    display->Stop();
    Report("onDisplayRemoved", display->Id());
  });
}

bool LaunchService::RequestClose(const std::string& packageName) {
  auto displays = TakeApp(packageName);
  // A second close finds nothing to take and returns false, so one run of an app is reported
  // closed once.
  if (displays.empty()) return false;
  EndApp(packageName, std::move(displays));
  return true;
}

bool LaunchService::CloseApp(const std::string& packageName) { return RequestClose(packageName); }

bool LaunchService::RemoveDisplay(int displayId) {
  std::shared_ptr<VirtualDisplay> display;
  {
    std::lock_guard lock(m_Mutex);
    auto it = m_Displays.find(displayId);
    if (it == m_Displays.end()) return false;
    display = it->second;
    if (!display->IsMain()) {
      // Finds an existing entry, since a display in m_Displays has its app in m_Apps; both change
      // under the same lock.
      auto& displays = m_Apps[display->PackageName()].displays;
      std::erase(displays, display);
      m_Displays.erase(it);
      display->MarkRemoved();
    }
  }
  // Without its main display the app ends.
  if (display->IsMain()) return CloseApp(display->PackageName());
  EndDisplay(display);
  return true;
}

void LaunchService::SetCallback(JavaObject callback) {
  std::lock_guard lock(m_Mutex);
  m_Callback = std::move(callback);
}

JavaObject LaunchService::Callback() const {
  std::lock_guard lock(m_Mutex);
  // Hands out a copy, so that the callback is called without holding the mutex.
  return m_Callback;
}

void LaunchService::Touch(int displayId, int x, int y, int action) {
  if (auto display = Display(displayId))
    OnUiThread([this, display, x, y, action] {
      // The display was found when the touch was sent, but it may have been removed while this
      // waited in the queue.
      if (display->Removed()) return;
      // Presses and lifts, not every move, so that a run's log shows each tap.
      if (action == kTouchDown || action == kTouchUp)
        m_Phone.Log().I(kTag, std::string(action == kTouchDown ? "touch down" : "touch up") + " at " +
                                  std::to_string(x) + "," + std::to_string(y) + " on display " +
                                  std::to_string(display->Id()) + " of " + display->PackageName());
      display->Touch(x, y, action);
    });
}

void LaunchService::Scroll(int displayId, float horizontal, float vertical) {
  if (auto display = Display(displayId))
    OnUiThread([display, horizontal, vertical] {
      if (!display->Removed()) display->Scroll(horizontal, vertical);
    });
}

void LaunchService::PressBack(int displayId) {
  auto display = Display(displayId);
  if (!display) return;
  OnUiThread([this, display] {
    // When Back() returns true the press ends here. Otherwise the press closes the display, and
    // with a main display the whole app.
    if (display->Removed() || display->Back()) return;
    if (display->IsMain())
      CloseApp(display->PackageName());
    else
      RemoveDisplay(display->Id());
  });
}

// On the UI thread, in order with the input: what was sent before still meets the display as it was.
void LaunchService::TurnOff(const std::string& packageName) {
  for (const auto& display : DisplaysOf(packageName))
    OnUiThread([display] {
      display->SetOff(true);
      display->Redraw();
    });
}

void LaunchService::TurnOn(const std::string& packageName) {
  for (const auto& display : DisplaysOf(packageName))
    OnUiThread([display] {
      display->SetOff(false);
      display->Redraw();
    });
}

void LaunchService::RedrawAll(const std::string& packageName) {
  for (const auto& display : DisplaysOf(packageName)) OnUiThread([display] { display->Redraw(); });
}

void LaunchService::Stop() {
  std::vector<std::string> names;
  {
    std::lock_guard lock(m_Mutex);
    // The names are copied first because RequestClose locks m_Mutex and erases from m_Apps, which
    // would break this loop.
    for (const auto& [name, app] : m_Apps) names.push_back(name);
  }
  for (const auto& name : names) RequestClose(name);
}

// Works in two parts: under the lock it gathers what is to be done, then it destroys, uploads and
// posts without it. The lock is taken again just to note an upload.
void LaunchService::Update() {
  m_Textures.Collect();
  std::vector<std::pair<std::shared_ptr<VirtualDisplay>, Texture>> textured;
  std::vector<std::uint32_t> gone;
  std::vector<std::shared_ptr<VirtualDisplay>> ticks;
  const std::int64_t now =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  {
    std::lock_guard lock(m_Mutex);
    for (auto it = m_DisplayTextures.begin(); it != m_DisplayTextures.end();) {
      auto display = m_Displays.find(it->first);
      if (display == m_Displays.end()) {
        gone.push_back(it->second.name);
        m_Ticked.erase(it->first);
        it = m_DisplayTextures.erase(it);
        continue;
      }
      textured.emplace_back(display->second, it->second);
      ++it;
    }
    for (const auto& [id, display] : m_Displays) {
      if (!display->WantsTicks()) continue;
      // A display met for the first time gets an entry of 0, so it ticks at once. After that it
      // ticks at most once for each clock second, however often Update runs.
      std::int64_t& ticked = m_Ticked[id];
      if (ticked == now) continue;
      ticked = now;
      ticks.push_back(display);
    }
  }
  for (std::uint32_t texture : gone) m_Textures.Destroy(texture);
  for (const auto& [display, texture] : textured) {
    // The number is read before the picture. If number 7 is read and picture 8 arrives before
    // Picture(), 8 is uploaded but 7 noted, so the next Update uploads once more. In the other
    // order a new picture could be missed. 0 means that there is no picture yet.
    const std::uint64_t sequence = display->PictureSequence();
    if (sequence == 0 || sequence == texture.uploaded) continue;
    // A refused upload leaves the noted number as it was, so the next Update tries again.
    if (!m_Textures.Upload(texture.name, display->Picture())) continue;
    std::lock_guard lock(m_Mutex);
    // Looked up again, since the entry may have gone while the lock was free.
    if (auto it = m_DisplayTextures.find(display->Id()); it != m_DisplayTextures.end()) it->second.uploaded = sequence;
  }
  for (const auto& display : ticks)
    OnUiThread([display, now] {
      if (!display->Removed()) display->Tick(now);
    });
}

std::uint32_t LaunchService::CreateTexture(int displayId) {
  auto display = Display(displayId);
  if (!display) return 0;
  {
    std::lock_guard lock(m_Mutex);
    if (auto it = m_DisplayTextures.find(displayId); it != m_DisplayTextures.end()) {
      if (m_Textures.Holds(it->second.name)) return it->second.name;
      m_DisplayTextures.erase(it);  // its renderer has gone
    }
  }
  // The size is just a start: an upload of a picture of another size gives the texture new
  // storage.
  const std::uint32_t texture = m_Textures.Create(display->Width(), display->Height());
  if (texture == 0) return 0;
  std::lock_guard lock(m_Mutex);
  // Noting 0 as uploaded makes the next Update send the current picture, even one drawn long
  // before the texture was made.
  m_DisplayTextures[displayId] = Texture{texture, 0};
  return texture;
}

std::uint32_t LaunchService::TextureOf(int displayId) const {
  std::lock_guard lock(m_Mutex);
  auto it = m_DisplayTextures.find(displayId);
  return it == m_DisplayTextures.end() ? 0 : it->second.name;
}

std::shared_ptr<VirtualDisplay> LaunchService::Display(int displayId) const {
  std::lock_guard lock(m_Mutex);
  auto it = m_Displays.find(displayId);
  return it == m_Displays.end() ? nullptr : it->second;
}

bool LaunchService::IsRunning(const std::string& packageName) const {
  std::lock_guard lock(m_Mutex);
  return m_Apps.count(packageName) > 0;
}

std::optional<std::string> LaunchService::OwnerOf(int displayId) const {
  std::lock_guard lock(m_Mutex);
  auto it = m_Displays.find(displayId);
  if (it == m_Displays.end()) return std::nullopt;
  return it->second->PackageName();
}

// Returns a copy, so callers can walk the list while apps open and close.
std::vector<std::shared_ptr<VirtualDisplay>> LaunchService::DisplaysOf(const std::string& packageName) const {
  std::lock_guard lock(m_Mutex);
  auto it = m_Apps.find(packageName);
  return it == m_Apps.end() ? std::vector<std::shared_ptr<VirtualDisplay>>() : it->second.displays;
}

// The mark stays until a launch of this package passes the checks for installation, package and
// size; a request refused by those does not use it up.
void LaunchService::FailNextLaunch(const std::string& packageName) {
  std::lock_guard lock(m_Mutex);
  m_FailNext.insert(packageName);
}

bool LaunchService::RotateDisplay(int displayId, int rotation) {
  auto display = Display(displayId);
  // Turns outside 0 to 3 are refused here, not wrapped round as Canvas does.
  if (!display || rotation < 0 || rotation > 3) return false;
  OnUiThread([this, display, rotation] {
    display->SetRotation(rotation);
    display->Redraw();
    Report("onDisplaySizeChanged", display->Id());
  });
  return true;
}

int LaunchService::AddDisplay(const std::string& packageName, int width, int height) {
  if (!SizeFits(width, height)) return 0;
  std::shared_ptr<VirtualDisplay> display;
  {
    std::lock_guard lock(m_Mutex);
    auto it = m_Apps.find(packageName);
    if (it == m_Apps.end()) return 0;
    display = NewDisplay(packageName, it->second.kind, width, height, false);
    // Appended behind the main display, which has to stay at the front for RequestLaunch and the
    // app proxy.
    it->second.displays.push_back(display);
  }
  m_Phone.Log().I(kTag, "opened display " + std::to_string(display->Id()) + " of " + packageName + " (" +
                            Size(width, height) + ")");
  OnUiThread([this, display] {
    display->Start();
    Report("onDisplayAdded", display->Id());
  });
  return display->Id();
}

std::vector<VirtualDisplayInfo> LaunchService::Displays() const {
  std::lock_guard lock(m_Mutex);
  std::vector<VirtualDisplayInfo> infos;
  for (const auto& [id, display] : m_Displays) {
    auto texture = m_DisplayTextures.find(id);
    // Texture 0 marks a display for which none has been made.
    infos.push_back({id, display->PackageName(), display->Width(), display->Height(), display->Rotation(),
                     display->IsMain(), display->IsOff(), texture == m_DisplayTextures.end() ? 0 : texture->second.name});
  }
  return infos;
}

std::shared_ptr<const DisplayFrame> LaunchService::Picture(int displayId) const {
  auto display = Display(displayId);
  return display ? display->Picture() : nullptr;
}

}  // namespace phone
