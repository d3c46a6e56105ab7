#pragma once
// The phone's web display service: web pages shown in off-screen displays for the home space, one
// display per open page window. Real pages run in one headless browser per phone (BrowserProcess),
// started on the first open and stopped with the phone; each display is one browser target at the
// display's size. The browser's frames are decoded on its reader thread and handed to the display's
// GL texture by the display's update (the home's per-frame call, main thread), as the launch service
// does. Page reports (start, progress, title, icon, finish) go to the display's page callback and
// display reports to the service callback, on the phone's binder thread.
//
// A browser that is missing, does not start or dies is one error line in the phone's log naming the
// package; its displays still open, show an error page and report a load as finished; the next open
// tries to start the browser again. Requests come on any attached thread; the state is locked.
#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "phone/JavaObject.h"
#include "phone/display/DisplayFrame.h"
#include "phone/display/DisplayTextures.h"
#include "phone/web/MultiViewApps.h"

namespace phone {

namespace os {
class Looper;
}
class Phone;
class BrowserProcess;

struct WebPageInfo {
  int id = 0;
  std::string key;
  int width = 0;
  int height = 0;
  std::string url;
  std::string title;
  bool ready = false;      // the browser's target is there (or the error page is shown)
  bool errorPage = false;
  std::uint32_t texture = 0;
  // The texture was handed the newest picture.
  bool pictureUploaded = false;
  // How many pictures the page has drawn.
  std::uint64_t pictures = 0;
  // A web-view container's page, and the surface it draws into while immersive.
  bool container = false;
  int immersiveWidth = 0;
  int immersiveHeight = 0;
  // Paused by its display's or container's onPause, until onResume.
  bool paused = false;
};

class WebService {
 public:
  static constexpr const char* kBrowserPackage = "chromium-headless-shell";
  static constexpr int kMaxDisplaySize = 8192;
  static constexpr const char* kDefaultSearchEngine = "https://www.bing.com/search?q=";
  // The page side of the containers' bindings (window.zvweb) calls this.
  static constexpr const char* kBindingName = "__zvwebBridge";
  // How often an immersive container draws.
  static constexpr int kImmersiveFrameMs = 16;
  // An activity's web view draws pages of this size, side by side at twice the width while immersive.
  static constexpr int kWebViewWidth = 1920;
  static constexpr int kWebViewHeight = 1080;

  explicit WebService(Phone& phone);
  ~WebService();
  WebService(const WebService&) = delete;
  WebService& operator=(const WebService&) = delete;

  // Closes every page and stops the browser; the phone calls it before its threads stop.
  void Stop();

  // The web launch manager's requests. Open answers the new display's id (0 for a size outside 1 to
  // kMaxDisplaySize); onDisplayAdded follows once the page can be shown.
  void SetCallback(JavaObject callback);
  int Open(const std::string& key, int width, int height);
  void Close(const std::string& key);
  // Display pixels; action 0 down, 1 up, 2 move. The touched page gets the keyboard's keys.
  void Touch(int displayId, int x, int y, int action);
  // Forgets the callback, closes every page and stops the browser.
  void Release();

  // One display. Unknown displays answer 0, "" and false and ignore requests.
  bool Has(int displayId) const;
  int Width(int displayId) const;
  int Height(int displayId) const;
  std::string Name(int displayId) const;
  // Main thread: the display's texture, made on first use; 0 when no renderer makes textures.
  std::uint32_t CreateTexture(int displayId);
  std::uint32_t TextureOf(int displayId) const;
  // Main thread: hands a new frame of the page to its texture.
  void Update(int displayId);
  void Pause(int displayId);
  void Resume(int displayId);
  // Loads an address as it is, anything else as a search (WrapUrl), with the mobile or desktop agent.
  void Search(int displayId, const std::string& query, bool useMobileUserAgent);
  void SetPageCallback(int displayId, JavaObject callback);
  bool CanGoBack(int displayId) const;
  bool CanGoForward(int displayId) const;
  void GoBack(int displayId);
  void GoForward(int displayId);
  void Refresh(int displayId);
  void SetUseMobileUserAgent(int displayId, bool mobile);

  // What to load for typed text: http, https, about and data addresses as they are, a host name
  // ("localhost:8080/a", "example.org") over http, anything else as a search of the search engine.
  std::string WrapUrl(const std::string& text) const;
  // The address prefix the search text is appended to, URL-encoded.
  void ChangeSearchEngine(const std::string& searchEngineUrl);
  void SetVolumeListener(JavaObject listener);
  // A volume key while a page has the focus (was touched last) goes to the web volume listener;
  // false when no page or listener takes it.
  bool PressVolumeKey(bool up);
  // The phone keyboard's text into the focused page: line breaks press Enter, '\b' Backspace.
  // A text field of the glasses' own views that is being edited takes the text first.
  bool TypeText(const std::string& text);
  // The glasses' field taking the keyboard's text: it answers false when it is not being edited.
  // Called on the thread the text arrives on; an empty one ends it.
  using FieldTyping = std::function<bool(const std::string& text)>;
  void SetFieldTyping(FieldTyping typing);

  // The home's web-view containers: further targets of the same browser, without a display. Made on
  // the phone's main thread; their page reports go to the event listener on the binder thread, with
  // the page's address first in every call. Unknown ids are ignored.
  int CreateContainer();
  // An activity's web view of its own (drawing every frame into its surface, flat or side by side):
  // a container page that opens at kWebViewWidth x kWebViewHeight on Show.
  int CreateWebView();
  bool ShowWebView(int id);
  // A touch at a point normalised to the page: touching after not touching presses, touching again
  // moves, not touching after touching releases.
  void TouchWebView(int id, float x, float y, bool touching);
  // The container is gone: its page closes and its drawing thread stops.
  void CloseContainer(int id);
  // The first size opens the target; a later one resizes the page.
  void SetContainerSize(int id, int width, int height);
  void SetImmersiveSize(int id, int width, int height);
  void SetContainerListeners(int id, JavaObject drawListener, JavaObject eventListener);
  void SetDataSource(int id, JavaObject dataSource);
  // The GL texture (made by CreateTexture) that Update fills with the newest picture.
  void SetTextureId(int id, std::uint32_t texture);
  // An address loaded as it is.
  void Load(int id, const std::string& url, bool useMobileUserAgent);
  // A point normalised to the page (0 to 1 from the left and the top) and an Android motion action:
  // down 0, up 1 and move 2 touch the page, hover enter 9 and hover move 7 move the pointer over it.
  void TouchNormalised(int id, float x, float y, int action);
  void SetZoom(int id, int zoom);
  int Zoom(int id) const;
  std::string Url(int id) const;
  std::string Title(int id) const;
  void SetInLayout(int id, bool inLayout);
  bool InLayout(int id) const;
  // While the page is immersive, each frame of its drawing thread goes into this surface.
  void SetOverlaySurface(int id, JavaObject surface);
  // Main thread: a GL texture for any user (the container's texture); 0 without a renderer.
  std::uint32_t CreateTexture(int width, int height);
  void DeleteTexture(std::uint32_t texture);
  bool HoldsTexture(std::uint32_t texture) const { return m_Textures.Holds(texture); }
  // The multi-view app manager the container pages reach through window.zvmrview.
  MultiViewApps& MultiView() { return *m_MultiView; }
  // Resolves a container page's pending zvmrview promise with the value; unknown pages are ignored.
  void SettlePageRequest(int id, int request, std::int32_t value);
  // An address a page asked the phone to open (a payment); kept for the control API.
  void StartApp(const std::string& url);
  std::vector<std::string> StartedApps() const;

  // For the control API and tests.
  std::shared_ptr<const DisplayFrame> Picture(int displayId) const;
  std::vector<WebPageInfo> Pages() const;
  // The running browser's process id, 0 when none runs; how often a browser was started.
  pid_t BrowserPid() const;
  int BrowserStarts() const;
  // Waits until the display's picture satisfies the test (checked at each new picture); false on time-out.
  bool WaitForPicture(int displayId, const std::function<bool(const DisplayFrame&)>& test,
                      std::chrono::milliseconds timeout);

 private:
  struct Page;

  std::shared_ptr<Page> Find(int displayId) const;  // the lock is held
  // A touch of the page at a pixel (the lock is held); false for an action that is no touch.
  bool SendTouch(const std::shared_ptr<Page>& page, int x, int y, int action);
  // A field of a page, read under the lock; `otherwise` for an unknown page.
  template <class V>
  V PageValue(int displayId, V Page::*field, std::type_identity_t<V> otherwise) const;
  // Starts the browser when none runs; false when it cannot (logged). The lock is not held.
  bool EnsureBrowser();
  void CreateTarget(const std::shared_ptr<Page>& page, std::uint64_t generation);
  void TargetReady(const std::shared_ptr<Page>& page, std::uint64_t generation);
  void FailPage(const std::shared_ptr<Page>& page, bool reportAdded);  // the lock is not held
  void OnEvent(std::uint64_t generation, const nlohmann::json& message);
  void OnFrame(const std::shared_ptr<Page>& page, const nlohmann::json& params);
  void OnExit(std::uint64_t generation);
  void AfterLoad(const std::shared_ptr<Page>& page);
  void RefreshHistory(const std::shared_ptr<Page>& page);
  void Navigate(const std::shared_ptr<Page>& page, const std::string& url, bool mobile);
  bool SendTo(const std::shared_ptr<Page>& page, const std::string& method, const nlohmann::json& params);
  void Report(JavaObject target, std::string method, std::vector<JavaValue> args);
  void ReportPage(int displayId, std::string method, std::vector<JavaValue> args);
  void ReportIcon(int displayId, std::string url, std::vector<std::uint8_t> encoded);
  void ReportFinishedErrorLoad(int displayId, const std::string& url);
  // Containers (WebServiceContainers.cpp).
  void PrepareContainer(const std::shared_ptr<Page>& page);  // the lock is held
  void OnBinding(const std::shared_ptr<Page>& page, const nlohmann::json& params);
  void SetImmersive(const std::shared_ptr<Page>& page, bool immersive);
  void DrawFrame(const std::weak_ptr<Page>& weak);
  void ScheduleDraw(const std::shared_ptr<Page>& page);  // the lock is held

  Phone& m_Phone;
  mutable std::mutex m_Mutex;
  std::mutex m_FieldMutex;
  FieldTyping m_FieldTyping;
  std::condition_variable m_PictureChanged;
  JavaObject m_Callback;
  JavaObject m_VolumeListener;
  std::map<int, std::shared_ptr<Page>> m_Pages;
  std::map<std::string, int> m_Sessions;  // browser session -> display id
  std::unique_ptr<BrowserProcess> m_Browser;
  std::uint64_t m_Generation = 0;
  int m_Starts = 0;
  bool m_Stopped = false;
  int m_NextDisplayId = 1;
  int m_Focused = 0;
  std::string m_SearchEngine = kDefaultSearchEngine;
  std::vector<std::string> m_StartedApps;
  // The containers' drawing threads, made on the first immersive frame and stopped with the service
  // (never on themselves, never under the lock).
  std::map<int, std::shared_ptr<os::Looper>> m_DrawThreads;
  // Main thread only.
  DisplayTextures m_Textures;
  std::unique_ptr<MultiViewApps> m_MultiView;
};

}  // namespace phone
