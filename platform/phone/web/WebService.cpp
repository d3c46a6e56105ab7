/*
 * Runs web pages in an external browser process and presents them as displays: pictures go out to
 * textures, and input and load requests go in. Opening a display starts the browser when needed,
 * then a chain of asynchronous replies creates a target, attaches a session and makes the page
 * Ready; commands go through SendTo, while browser messages come back through OnEvent. Each page
 * is Opening, Ready or Failed, and a Failed page shows a drawn error picture and still reports its
 * loads as finished. m_Mutex guards the pages, sessions and browser pointer, and reports to Java
 * callbacks are posted to the binder looper. m_Generation counts browser starts and releases, so
 * handlers belonging to an earlier browser can tell that they are stale.
 */
#include "phone/web/WebService.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <nlohmann/json.hpp>

#include "imaging/ImageCodec.h"
#include "intake/AsciiCase.h"
#include "phone/Phone.h"
#include "phone/app/PixelFont.h"
#include "phone/os/Looper.h"
#include "phone/web/BrowserProcess.h"
#include "phone/web/ScreencastFrame.h"
#include "phone/web/WebPage.h"
#include "phone/android/BitmapObject.h"

namespace phone {

namespace {

constexpr const char* kTag = "WebService";
constexpr const char* kPageTag = "WebPresentation";
constexpr const char* kDesktopAgent =
    "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Safari/537.36";
constexpr const char* kMobileAgent =
    "Mozilla/5.0 (Linux; Android 13) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36";

// The page's title and its icon's bytes, fetched by the page itself so that the icon comes through
// the same loopback-only network as the page.
constexpr const char* kTitleAndIcon = R"JS((async () => {
  let icon = null;
  try {
    const link = document.querySelector('link[rel~="icon"]');
    const url = link ? link.href : new URL('/favicon.ico', location.href).href;
    const response = await fetch(url);
    if (response.ok) {
      const bytes = new Uint8Array(await response.arrayBuffer());
      let text = '';
      for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
      icon = btoa(text);
    }
  } catch (e) {}
  return {title: document.title, icon: icon};
})())JS";

// Collects six bits per character and emits a byte whenever eight are there. For "TQ==", T is 19
// and Q is 16, so bits is 19 * 64 + 16 = 1232 with count 12; 1232 >> 4 gives 77, the letter M, and
// the four bits left over are dropped. Characters outside the alphabet are skipped rather than
// refused, so malformed input gives wrong or short bytes, never an error.
std::vector<std::uint8_t> Base64Decode(std::string_view text) {
  // Built once on first use; -1 marks the characters that carry no bits.
  static const std::array<int, 256> table = [] {
    std::array<int, 256> t{};
    t.fill(-1);
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(alphabet[i])] = i;
    return t;
  }();
  std::vector<std::uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  std::uint32_t bits = 0;
  int count = 0;
  for (char c : text) {
    const int value = table[static_cast<unsigned char>(c)];
    if (value < 0) continue;  // padding and line breaks
    // Old bits run off the top of the 32-bit value, which is harmless for an unsigned type: fewer
    // than eight pending bits are needed from one round to the next.
    bits = (bits << 6) | static_cast<std::uint32_t>(value);
    count += 6;
    if (count >= 8) {
      count -= 8;
      out.push_back(static_cast<std::uint8_t>((bits >> count) & 0xFF));
    }
  }
  return out;
}

// Form-style encoding for a search query: a space becomes a plus and other reserved bytes become
// %XX, so "a b&c" gives "a+b%26c". It works byte by byte, so a two-byte UTF-8 character becomes
// two escapes.
std::string UrlEncode(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // The unsigned type matters: isalnum is undefined for negative values, and the shift below must
  // give an index from 0 to 15.
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out.push_back(static_cast<char>(c));
    } else if (c == ' ') {
      out.push_back('+');
    } else {
      out.push_back('%');
      out.push_back(hex[c >> 4]);
      out.push_back(hex[c & 15]);
    }
  }
  return out;
}

// The page shown when the browser is not there: light grey with two lines of dark text.
std::shared_ptr<const DisplayFrame> ErrorPage(int width, int height) {
  auto frame = std::make_shared<DisplayFrame>(width, height);
  for (std::size_t i = 0; i < frame->rgba.size(); i += 4) {
    frame->rgba[i] = frame->rgba[i + 1] = frame->rgba[i + 2] = 236;
    frame->rgba[i + 3] = 255;
  }
  const std::string text = std::string("WEB PAGE NOT AVAILABLE\n\nTHE BROWSER (") + WebService::kBrowserPackage +
                           ")\nIS NOT INSTALLED OR DID NOT START";
  // One step of scale for each 240x120 of display, limited by the tighter side: 1280x720 gives
  // min(5, 6) = 5. Smaller displays would come to 0, so 1 is the floor.
  const int scale = std::max(1, std::min(width / 240, height / 120));
  // The font draws into rows that run from the bottom; the frame's run from the top.
  std::vector<std::uint8_t> bottomUp(frame->rgba.size());
  // Four bytes per pixel; the rows are flipped into bottomUp, drawn on and flipped back, so the
  // background has to be filled in before the first copy.
  const std::size_t stride = static_cast<std::size_t>(width) * 4;
  for (int row = 0; row < height; ++row)
    std::copy_n(frame->rgba.data() + static_cast<std::size_t>(height - 1 - row) * stride, stride,
                bottomUp.data() + static_cast<std::size_t>(row) * stride);
  PixelFont::Draw(bottomUp, width, height, 4 * scale, 4 * scale, scale, text, {60, 60, 60});
  for (int row = 0; row < height; ++row)
    std::copy_n(bottomUp.data() + static_cast<std::size_t>(height - 1 - row) * stride, stride,
                frame->rgba.data() + static_cast<std::size_t>(row) * stride);
  return frame;
}

// In the DevTools protocol a page's main frame has the same id as its target, so this leaves out
// events of embedded frames.
bool MainFrame(const nlohmann::json& params, const std::string& targetId) {
  return params.value("frameId", std::string()) == targetId;
}

}  // namespace

// Returns null when the image does not decode; the caller then keeps its earlier picture. The 4
// asks for four channels, matching the RGBA layout of DisplayFrame.
std::shared_ptr<const DisplayFrame> DecodeScreencastFrame(std::string_view base64) {
  const std::vector<std::uint8_t> bytes = Base64Decode(base64);
  auto image = imaging::ImageCodec::Decode(bytes, 4);
  if (!image) return nullptr;
  auto frame = std::make_shared<DisplayFrame>();
  frame->width = image->width;
  frame->height = image->height;
  frame->rgba = std::move(image->pixels);
  return frame;
}

WebService::WebService(Phone& phone) : m_Phone(phone), m_MultiView(std::make_unique<MultiViewApps>(phone)) {}

WebService::~WebService() { Stop(); }

// Final, unlike Release: m_Stopped is never cleared here, and EnsureBrowser and Open refuse once
// it is set. A second call finds nothing left to move out and does no harm.
void WebService::Stop() {
  std::unique_ptr<BrowserProcess> browser;
  std::map<int, std::shared_ptr<os::Looper>> drawing;
  {
    std::lock_guard lock(m_Mutex);
    m_Stopped = true;
    browser = std::move(m_Browser);
    drawing = std::move(m_DrawThreads);
    // A moved-from map is only guaranteed to be valid, not empty, hence the explicit clear.
    m_DrawThreads.clear();
    m_Pages.clear();
    m_Sessions.clear();
    m_Callback = JavaObject();
    m_VolumeListener = JavaObject();
  }
  // Outside the lock: the reader and the drawing threads may be waiting for it.
  drawing.clear();
  browser.reset();
}

// Call with m_Mutex held. The shared pointer keeps the page alive after the lock is released, but
// the page may by then have left m_Pages.
std::shared_ptr<WebService::Page> WebService::Find(int displayId) const {
  auto it = m_Pages.find(displayId);
  return it == m_Pages.end() ? nullptr : it->second;
}

void WebService::SetCallback(JavaObject callback) {
  std::lock_guard lock(m_Mutex);
  m_Callback = std::move(callback);
}

// Binds the target now, in contrast to ReportPage, so a report already posted still reaches a
// callback that has been replaced since. An empty target is dropped without posting.
void WebService::Report(JavaObject target, std::string method, std::vector<JavaValue> args) {
  if (target.IsNull()) return;
  m_Phone.BinderLooper().Post([this, target = std::move(target), method = std::move(method), args = std::move(args)] {
    m_Phone.CallBack(target, method, args, kPageTag);
  });
}

// The page's callback is read when the report is delivered: one cleared meanwhile hears nothing.
void WebService::ReportPage(int displayId, std::string method, std::vector<JavaValue> args) {
  // The lambda is mutable because a container's arguments get the address put in front:
  // onProgressChanged(50) is delivered as onProgressChanged(address, 50).
  m_Phone.BinderLooper().Post([this, displayId, method = std::move(method), args = std::move(args)]() mutable {
    JavaObject callback;
    {
      std::lock_guard lock(m_Mutex);
      if (auto page = Find(displayId)) {
        callback = page->callback;
        // A container's listener hears which page the progress is of.
        if (page->container && method == "onProgressChanged")
          args.insert(args.begin(), JavaValue(page->loadingUrl.empty() ? page->url : page->loadingUrl));
      }
    }
    // Called after the lock is released, so that Java code can call back into this service.
    if (!callback.IsNull()) m_Phone.CallBack(callback, method, args, kPageTag);
  });
}

// The bitmap is made on the binder looper and outside the lock, and only when a callback is there
// to receive it. An icon that does not decode is logged and not reported.
void WebService::ReportIcon(int displayId, std::string url, std::vector<std::uint8_t> encoded) {
  m_Phone.BinderLooper().Post([this, displayId, url = std::move(url), encoded = std::move(encoded)] {
    JavaObject callback;
    {
      std::lock_guard lock(m_Mutex);
      if (auto page = Find(displayId)) callback = page->callback;
    }
    if (callback.IsNull()) return;
    JavaValue bitmap = MakeAndroidBitmap(m_Phone, encoded);
    if (bitmap.IsNull()) {
      m_Phone.Log().W(kTag, "the icon of " + url + " does not decode");
      return;
    }
    m_Phone.CallBack(callback, "onReceivedIcon", {JavaValue(url), bitmap}, kPageTag);
  });
}

// Gives a page without a working browser the full start, 100 and finish sequence, so that a
// listener waiting for the end of a load is not left hanging. No title or icon is reported.
void WebService::ReportFinishedErrorLoad(int displayId, const std::string& url) {
  ReportPage(displayId, "onPageStarted", {JavaValue(url)});
  ReportPage(displayId, "onProgressChanged", {JavaValue(std::int32_t{100})});
  ReportPage(displayId, "onPageFinished", {JavaValue(url)});
}

// Returns true when a live browser is in place. The process is started without the lock, because
// starting takes time and the event handlers need m_Mutex themselves.
bool WebService::EnsureBrowser() {
  std::unique_ptr<BrowserProcess> dead;
  std::uint64_t generation = 0;
  {
    std::lock_guard lock(m_Mutex);
    if (m_Stopped) return false;
    if (m_Browser && m_Browser->Alive()) return true;
    // Moved out so that the ended process object is destroyed after the lock is released.
    dead = std::move(m_Browser);
    // Raised before the start, because the handlers capture the number and may run before Start
    // returns. It stays raised when the start fails.
    generation = ++m_Generation;
  }
  dead.reset();
  BrowserOptions options;
  options.binary = m_Phone.Options().browserBinary;
  options.profile = m_Phone.DataFolder() / "browser-profile";
  options.logFile = m_Phone.DataFolder() / "browser.log";
  std::string error;
  std::unique_ptr<BrowserProcess> browser = BrowserProcess::Start(
      options, [this, generation](const nlohmann::json& message) { OnEvent(generation, message); },
      [this, generation] { OnExit(generation); }, &error);
  if (!browser) {
    m_Phone.Log().E(kTag, "web pages cannot be shown: " + error + " (the Debian package " + kBrowserPackage +
                              " provides the browser)");
    return false;
  }
  m_Phone.Log().I(kTag, "browser started, pid " + std::to_string(browser->Pid()));
  std::lock_guard lock(m_Mutex);
  // Stop may have run while the browser was starting. The new process is then handed to dead,
  // which is declared before the lock and so is destroyed after the lock is released.
  if (m_Stopped) {
    dead = std::move(browser);
    return false;
  }
  m_Browser = std::move(browser);
  ++m_Starts;
  return true;
}

// Returns the new display's id, or 0 when the size is out of range or the service is stopped. A
// browser that does not start is no reason for 0: the display exists and shows the error page.
int WebService::Open(const std::string& key, int width, int height) {
  if (width < 1 || height < 1 || width > kMaxDisplaySize || height > kMaxDisplaySize) {
    m_Phone.Log().W(kTag, "openWebView " + key + ": no display of " + std::to_string(width) + "x" +
                              std::to_string(height));
    return 0;
  }
  const bool browser = EnsureBrowser();
  auto page = std::make_shared<Page>();
  std::uint64_t generation = 0;
  {
    std::lock_guard lock(m_Mutex);
    if (m_Stopped) return 0;
    page->id = m_NextDisplayId++;
    page->key = key;
    page->width = width;
    page->height = height;
    generation = m_Generation;
    page->generation = generation;
    // Registered before the target is requested, because TargetReady and FailPage ignore a page
    // that Find does not return. Until the replies arrive, Load keeps its request in
    // pendingSearch.
    m_Pages[page->id] = page;
  }
  m_Phone.Log().I(kTag, "opened display " + std::to_string(page->id) + " for " + key);
  if (browser)
    CreateTarget(page, generation);
  else
    FailPage(page, true);
  return page->id;
}

// Two requests in a row: createTarget yields the target id, attachToTarget yields the session id,
// and only then does TargetReady run. A missing id at either step ends in FailPage with the
// display still announced, since nothing has announced it yet. The lambdas hold the page by shared
// pointer, so a reply arriving after Close still has a valid object.
void WebService::CreateTarget(const std::shared_ptr<Page>& page, std::uint64_t generation) {
  std::lock_guard lock(m_Mutex);
  if (!m_Browser || generation != m_Generation) return;
  const nlohmann::json params = {{"url", "about:blank"}, {"width", page->width}, {"height", page->height}};
  m_Browser->Send("Target.createTarget", params, {}, [this, page, generation](const nlohmann::json& created) {
    const std::string targetId = created.contains("result") ? created["result"].value("targetId", "") : "";
    if (targetId.empty()) {
      FailPage(page, true);
      return;
    }
    std::lock_guard lock(m_Mutex);
    // The reply arrives later and without the lock, so the browser may have gone or been replaced
    // since the request.
    if (!m_Browser || generation != m_Generation) return;
    page->targetId = targetId;
    // With flatten, messages of the session travel over the same connection and carry a sessionId,
    // which is what OnEvent uses to find the page.
    m_Browser->Send("Target.attachToTarget", {{"targetId", targetId}, {"flatten", true}}, {},
                    [this, page, generation](const nlohmann::json& attached) {
                      const std::string sessionId =
                          attached.contains("result") ? attached["result"].value("sessionId", "") : "";
                      if (sessionId.empty()) {
                        FailPage(page, true);
                        return;
                      }
                      {
                        std::lock_guard lock(m_Mutex);
                        page->sessionId = sessionId;
                        m_Sessions[sessionId] = page->id;
                      }
                      TargetReady(page, generation);
                    });
  });
}

// Turns an attached target into a usable display. For an ordinary page the order is set up,
// announce, then load, so onDisplayAdded is posted ahead of the reports of its first load.
void WebService::TargetReady(const std::shared_ptr<Page>& page, std::uint64_t generation) {
  std::optional<std::pair<std::string, bool>> search;
  JavaObject callback;
  {
    std::lock_guard lock(m_Mutex);
    // Comparing the pointer as well as looking up the id catches a page closed while its target
    // was being created.
    if (!m_Browser || generation != m_Generation || Find(page->id) != page) return;
    // Has to come before the commands below: SendTo drops what is sent to a page that is not
    // Ready.
    page->state = Page::State::Ready;
    SendTo(page, "Page.enable", nlohmann::json::object());
    SendTo(page, "Emulation.setDeviceMetricsOverride",
           {{"width", page->width}, {"height", page->height}, {"deviceScaleFactor", 1}, {"mobile", false}});
    // A page paused while still Opening gets no screencast here; Resume starts it later.
    if (!page->paused)
      SendTo(page, "Page.startScreencast",
             {{"format", "jpeg"}, {"quality", 85}, {"maxWidth", page->width}, {"maxHeight", page->height}});
    search = std::move(page->pendingSearch);
    // Moving from an optional leaves it engaged, so without the reset an old request would still
    // appear to be waiting.
    page->pendingSearch.reset();
    if (page->container) {
      // Its load follows once the bindings are in place.
      page->pendingSearch = std::move(search);
      search.reset();
      PrepareContainer(page);
    } else {
      callback = m_Callback;
    }
  }
  // For a container the callback was left unset, so no display is announced through m_Callback.
  Report(callback, "onDisplayAdded", {JavaValue(static_cast<std::int32_t>(page->id))});
  if (search) Load(page->id, search->first, search->second);
}

// Moves a page to Failed once: a second call, or a call for a closed page, returns at once.
// reportAdded is true for a page that never became Ready and so has not been announced.
void WebService::FailPage(const std::shared_ptr<Page>& page, bool reportAdded) {
  JavaObject callback;
  std::optional<std::string> load;
  {
    std::lock_guard lock(m_Mutex);
    if (Find(page->id) != page || page->state == Page::State::Failed) return;
    page->state = Page::State::Failed;
    page->picture = ErrorPage(page->width, page->height);
    // The new number makes Update upload the error picture, and the notification wakes
    // WaitForPicture.
    ++page->sequence;
    m_PictureChanged.notify_all();
    if (!page->sessionId.empty()) m_Sessions.erase(page->sessionId);
    // A request still waiting counts as a load that ended in an error. If a page was asked for an
    // address while Opening and the browser then ends, the listener gets onPageStarted, 100 and
    // onPageFinished for that address.
    if (page->pendingSearch) {
      page->url = page->pendingSearch->first;
      page->navigated = true;
      page->pendingSearch.reset();
    }
    if (page->navigated) load = page->url;
    if (!page->container) callback = m_Callback;
  }
  if (reportAdded) Report(callback, "onDisplayAdded", {JavaValue(static_cast<std::int32_t>(page->id))});
  if (load) ReportFinishedErrorLoad(page->id, *load);
}

// Runs when the browser process ends. Exits of a replaced or released browser are ignored through
// the generation, and a stopping service ignores them altogether. The ended BrowserProcess stays
// in m_Browser; EnsureBrowser notices it through Alive and replaces it.
void WebService::OnExit(std::uint64_t generation) {
  std::vector<std::pair<std::shared_ptr<Page>, bool>> pages;
  {
    std::lock_guard lock(m_Mutex);
    if (m_Stopped || generation != m_Generation) return;
    // Opening is noted here because FailPage overwrites the state, and only pages still Opening
    // need onDisplayAdded. FailPage takes the lock itself, so it is called after this block.
    for (const auto& [id, page] : m_Pages)
      if (page->state != Page::State::Failed) pages.emplace_back(page, page->state == Page::State::Opening);
  }
  m_Phone.Log().E(kTag, std::string("the browser has ended; web pages show an error page until it is started "
                                    "again (the Debian package ") +
                            kBrowserPackage + ")");
  for (const auto& [page, opening] : pages) FailPage(page, opening);
}

// Closes the pages opened under this key, which may be several, and leaves containers alone. The
// pages leave the maps under the lock, while textures and reports follow afterwards, so a listener
// told of the removal no longer finds the display.
void WebService::Close(const std::string& key) {
  std::vector<std::shared_ptr<Page>> closed;
  JavaObject callback;
  {
    std::lock_guard lock(m_Mutex);
    for (auto it = m_Pages.begin(); it != m_Pages.end();) {
      if (it->second->key != key || it->second->container) {
        ++it;
        continue;
      }
      closed.push_back(it->second);
      if (!it->second->sessionId.empty()) m_Sessions.erase(it->second->sessionId);
      if (m_Browser && !it->second->targetId.empty())
        m_Browser->Send("Target.closeTarget", {{"targetId", it->second->targetId}});
      // 0 stands for no focused display, so typing and volume keys find no page until the next
      // touch.
      if (m_Focused == it->first) m_Focused = 0;
      it = m_Pages.erase(it);
    }
    callback = m_Callback;
  }
  for (const auto& page : closed) {
    if (page->texture != 0) m_Textures.Destroy(page->texture);
    m_Phone.Log().I(kTag, "closed display " + std::to_string(page->id) + " of " + key);
    Report(callback, "onDisplayRemoved", {JavaValue(static_cast<std::int32_t>(page->id))});
  }
}

// Drops the pages, containers included, along with the browser, but leaves the service usable: a
// later Open starts a new browser. No onDisplayRemoved is sent, and the volume listener stays set.
void WebService::Release() {
  std::vector<std::shared_ptr<Page>> pages;
  std::unique_ptr<BrowserProcess> browser;
  std::map<int, std::shared_ptr<os::Looper>> drawing;
  {
    std::lock_guard lock(m_Mutex);
    drawing = std::move(m_DrawThreads);
    m_DrawThreads.clear();
    m_Callback = JavaObject();
    for (const auto& [id, page] : m_Pages) pages.push_back(page);
    m_Pages.clear();
    m_Sessions.clear();
    m_Focused = 0;
    browser = std::move(m_Browser);
    // Makes events and replies still on their way from the old browser stale.
    ++m_Generation;
  }
  drawing.clear();
  for (const auto& page : pages)
    if (page->texture != 0) m_Textures.Destroy(page->texture);
  browser.reset();
}

// Call with m_Mutex held. A command for a page that is not Ready is dropped and false returned;
// Pause, Resume and SetUseMobileUserAgent rely on this, since they record the wish in the page
// first.
bool WebService::SendTo(const std::shared_ptr<Page>& page, const std::string& method, const nlohmann::json& params) {
  if (!m_Browser || page->sessionId.empty() || page->state != Page::State::Ready) return false;
  return m_Browser->Send(method, params, page->sessionId);
}

void WebService::Touch(int displayId, int x, int y, int action) {
  std::lock_guard lock(m_Mutex);
  auto page = Find(displayId);
  if (!page) return;
  // Touching a display gives it the focus that TypeText and PressVolumeKey go by.
  m_Focused = displayId;
  // Points outside are moved to the edge: on a page 800 wide, x = 900 becomes 799. Open refuses
  // sizes below 1, so the upper bound is not negative for its pages.
  x = std::clamp(x, 0, page->width - 1);
  y = std::clamp(y, 0, page->height - 1);
  SendTouch(page, x, y, action);
}

// Android's touch actions: down 0, up 1, move 2.
bool WebService::SendTouch(const std::shared_ptr<Page>& page, int x, int y, int action) {
  const nlohmann::json point = nlohmann::json::array({{{"x", x}, {"y", y}}});
  switch (action) {
    case 0: SendTo(page, "Input.dispatchTouchEvent", {{"type", "touchStart"}, {"touchPoints", point}}); return true;
    case 2: SendTo(page, "Input.dispatchTouchEvent", {{"type", "touchMove"}, {"touchPoints", point}}); return true;
    case 1:
      SendTo(page, "Input.dispatchTouchEvent", {{"type", "touchEnd"}, {"touchPoints", nlohmann::json::array()}});
      return true;
    default: return false;
  }
}

bool WebService::Has(int displayId) const {
  std::lock_guard lock(m_Mutex);
  return Find(displayId) != nullptr;
}

int WebService::Width(int displayId) const { return PageValue(displayId, &Page::width, 0); }

int WebService::Height(int displayId) const { return PageValue(displayId, &Page::height, 0); }

std::string WebService::Name(int displayId) const { return PageValue(displayId, &Page::key, std::string()); }

// Returns the existing texture while m_Textures still holds it, otherwise creates one outside the
// lock. 0 means that there is no such display or that creation failed.
std::uint32_t WebService::CreateTexture(int displayId) {
  std::shared_ptr<Page> page;
  {
    std::lock_guard lock(m_Mutex);
    page = Find(displayId);
    if (!page) return 0;
    if (page->texture != 0 && m_Textures.Holds(page->texture)) return page->texture;
  }
  const std::uint32_t texture = m_Textures.Create(page->width, page->height);
  if (texture == 0) return 0;
  std::lock_guard lock(m_Mutex);
  page->texture = texture;
  // A new texture has no content, so any existing picture counts as not yet uploaded and the next
  // Update sends it.
  page->uploaded = 0;
  return texture;
}

std::uint32_t WebService::TextureOf(int displayId) const { return PageValue(displayId, &Page::texture, 0); }

// Uploads the newest picture when its sequence differs from the one last uploaded. Collect runs
// first, even if the display has nothing new or does not exist.
void WebService::Update(int displayId) {
  m_Textures.Collect();
  std::shared_ptr<const DisplayFrame> picture;
  std::uint32_t texture = 0;
  std::uint64_t sequence = 0;
  std::shared_ptr<Page> page;
  {
    std::lock_guard lock(m_Mutex);
    page = Find(displayId);
    if (!page || page->texture == 0 || page->sequence == page->uploaded) return;
    picture = page->picture;
    texture = page->texture;
    sequence = page->sequence;
  }
  // A failed upload leaves uploaded as it was, so the next call tries again.
  if (!m_Textures.Upload(texture, std::move(picture))) return;
  std::lock_guard lock(m_Mutex);
  // Records the number taken with the picture, not the current one. If picture 7 was taken and 8
  // arrived during the upload, uploaded becomes 7 and the next Update sends 8.
  page->uploaded = sequence;
}

// Stops new frames but keeps the last picture. A repeated call sends nothing.
void WebService::Pause(int displayId) {
  std::lock_guard lock(m_Mutex);
  auto page = Find(displayId);
  if (!page || page->paused) return;
  page->paused = true;
  SendTo(page, "Page.stopScreencast", nlohmann::json::object());
}

void WebService::Resume(int displayId) {
  std::lock_guard lock(m_Mutex);
  auto page = Find(displayId);
  if (!page || !page->paused) return;
  page->paused = false;
  SendTo(page, "Page.startScreencast",
         {{"format", "jpeg"}, {"quality", 85}, {"maxWidth", page->width}, {"maxHeight", page->height}});
}

// Decides whether typed text is an address or a search. "localhost:8080/x" has the host part
// "localhost" and gets http in front; "cats" has no dot and "a.b c" is two words, so both go to
// the search engine. Text of blanks only gives the blank page.
std::string WebService::WrapUrl(const std::string& text) const {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "about:blank";
  // For " cats " the first kept index is 1 and the last is 4, giving a length of 4 - 1 + 1 = 4.
  const std::string trimmed = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
  const std::string lower = intake::ToLowerAscii(trimmed);
  for (const char* scheme : {"http://", "https://", "about:", "data:"})
    if (lower.rfind(scheme, 0) == 0) return trimmed;
  const bool oneWord = trimmed.find_first_of(" \t") == std::string::npos;
  const bool hasScheme = lower.find("://") != std::string::npos;
  const std::string host = lower.substr(0, lower.find_first_of(":/?#"));
  // The front and back tests are reached only once a dot was found, so host is not empty there.
  // They send text such as "..." or "hello." to the search.
  const bool hostLike = host == "localhost" || (host.find('.') != std::string::npos && host.front() != '.' &&
                                                host.back() != '.');
  if (oneWord && !hasScheme && hostLike) return "http://" + trimmed;
  std::string engine;
  {
    std::lock_guard lock(m_Mutex);
    engine = m_SearchEngine;
  }
  return engine + UrlEncode(trimmed);
}

// The encoded query is appended directly to this address, so it has to end where the query
// belongs. Anything that is not http or https is logged and the former engine stays.
void WebService::ChangeSearchEngine(const std::string& searchEngineUrl) {
  const std::string lower = intake::ToLowerAscii(searchEngineUrl);
  if (lower.rfind("http://", 0) != 0 && lower.rfind("https://", 0) != 0) {
    m_Phone.Log().W(kTag, "changeSearchEngine: not an http address: " + searchEngineUrl);
    return;
  }
  std::lock_guard lock(m_Mutex);
  m_SearchEngine = searchEngineUrl;
}

void WebService::Search(int displayId, const std::string& query, bool useMobileUserAgent) {
  Load(displayId, WrapUrl(query), useMobileUserAgent);
}

// What happens depends on the page's state: while Opening the request waits, and a later one
// replaces it; when Ready it is sent to the browser; when Failed it is only reported as finished.
// The container case waits too, but takes on the address at once.
void WebService::Load(int displayId, const std::string& url, bool useMobileUserAgent) {
  std::shared_ptr<Page> page;
  {
    std::lock_guard lock(m_Mutex);
    page = Find(displayId);
    if (!page) return;
    if (page->state == Page::State::Opening) {
      page->pendingSearch = std::make_pair(url, useMobileUserAgent);
      return;
    }
    // A container's page already names the address it is about to load while the browser takes
    // its bindings.
    if (page->container && page->state == Page::State::Ready && !page->bindingsReady) {
      page->pendingSearch = std::make_pair(url, useMobileUserAgent);
      page->mobile = useMobileUserAgent;
      page->url = url;
      return;
    }
    page->mobile = useMobileUserAgent;
    // OnEvent drops load events until this is set, which keeps the initial blank page from being
    // reported as a load.
    page->navigated = true;
    page->url = url;
    if (page->state == Page::State::Ready) {
      Navigate(page, url, useMobileUserAgent);
      return;
    }
  }
  ReportFinishedErrorLoad(displayId, url);
}

// Call with m_Mutex held. The user agent is sent before the navigation so that the first request
// already carries it, and loadingUrl is set so that onPageStarted can name the new address before
// the browser commits to it.
void WebService::Navigate(const std::shared_ptr<Page>& page, const std::string& url, bool mobile) {
  page->loadingUrl = url;
  SendTo(page, "Emulation.setUserAgentOverride", {{"userAgent", mobile ? kMobileAgent : kDesktopAgent}});
  SendTo(page, "Page.navigate", {{"url", url}});
}

void WebService::SetPageCallback(int displayId, JavaObject callback) {
  std::lock_guard lock(m_Mutex);
  if (auto page = Find(displayId)) page->callback = std::move(callback);
}

bool WebService::CanGoBack(int displayId) const {
  std::lock_guard lock(m_Mutex);
  auto page = Find(displayId);
  // With the history [blank, A, B], historyFirst is 1: at index 2 there is a way back to A, at
  // index 1 there is none, because only the blank page lies before it.
  return page && page->state == Page::State::Ready && page->historyIndex > page->historyFirst;
}

bool WebService::CanGoForward(int displayId) const {
  std::lock_guard lock(m_Mutex);
  auto page = Find(displayId);
  return page && page->state == Page::State::Ready &&
         page->historyIndex + 1 < static_cast<int>(page->historyIds.size());
}

// Only asks the browser to move; historyIndex changes later, when the navigation event leads to
// RefreshHistory. The entry read is historyIndex - 1, which is why an index equal to the size
// still passes the check.
void WebService::GoBack(int displayId) {
  std::lock_guard lock(m_Mutex);
  auto page = Find(displayId);
  if (!page || page->historyIndex <= page->historyFirst ||
      page->historyIndex > static_cast<int>(page->historyIds.size()))
    return;
  SendTo(page, "Page.navigateToHistoryEntry", {{"entryId", page->historyIds[page->historyIndex - 1]}});
}

void WebService::GoForward(int displayId) {
  std::lock_guard lock(m_Mutex);
  auto page = Find(displayId);
  if (!page || page->historyIndex + 1 >= static_cast<int>(page->historyIds.size())) return;
  SendTo(page, "Page.navigateToHistoryEntry", {{"entryId", page->historyIds[page->historyIndex + 1]}});
}

// Does nothing before the first load. A Failed page has no browser to ask, so its last address is
// reported as loaded once more.
void WebService::Refresh(int displayId) {
  std::string url;
  {
    std::lock_guard lock(m_Mutex);
    auto page = Find(displayId);
    if (!page || !page->navigated) return;
    if (page->state == Page::State::Ready) {
      SendTo(page, "Page.reload", nlohmann::json::object());
      return;
    }
    if (page->state != Page::State::Failed) return;
    url = page->url;
  }
  ReportFinishedErrorLoad(displayId, url);
}

// Applies to requests made from now on and does not reload the page. A later Load sets the agent
// again from its own argument.
void WebService::SetUseMobileUserAgent(int displayId, bool mobile) {
  std::lock_guard lock(m_Mutex);
  auto page = Find(displayId);
  if (!page) return;
  page->mobile = mobile;
  SendTo(page, "Emulation.setUserAgentOverride", {{"userAgent", mobile ? kMobileAgent : kDesktopAgent}});
}

void WebService::SetVolumeListener(JavaObject listener) {
  std::lock_guard lock(m_Mutex);
  m_VolumeListener = std::move(listener);
}

// Returns true when the key was taken: a listener is set and the focused display exists. On false
// nothing has been reported and the key is left to the caller.
bool WebService::PressVolumeKey(bool up) {
  JavaObject listener;
  {
    std::lock_guard lock(m_Mutex);
    if (m_VolumeListener.IsNull() || !Find(m_Focused)) return false;
    listener = m_VolumeListener;
  }
  m_Phone.Log().I(kTag, up ? "volume up in a page" : "volume down in a page");
  Report(listener, up ? "onVolumeUp" : "onVolumeDown", {});
  return true;
}

// Has a mutex of its own, apart from the one guarding the pages.
void WebService::SetFieldTyping(FieldTyping typing) {
  std::lock_guard lock(m_FieldMutex);
  m_FieldTyping = std::move(typing);
}

// Offers the text to a field first and otherwise types it into the focused page. False means that
// nobody took it: no field accepted it and no Ready page has the focus.
bool WebService::TypeText(const std::string& text) {
  FieldTyping typing;
  {
    std::lock_guard field(m_FieldMutex);
    typing = m_FieldTyping;
  }
  // Called unlocked: the field may end its edit and let go of the keyboard.
  if (typing && typing(text)) return true;
  std::lock_guard lock(m_Mutex);
  auto page = Find(m_Focused);
  if (!page || page->state != Page::State::Ready) return false;
  // Sends a press and a release. Enter carries a carriage return as its text, so that the page
  // handles it as typed input; Backspace carries none because it produces no character.
  auto key = [&](const char* name, int code, const char* typed) {
    nlohmann::json down = {{"type", "keyDown"}, {"key", name}, {"code", name}, {"windowsVirtualKeyCode", code}};
    if (typed) down["text"] = typed;
    SendTo(page, "Input.dispatchKeyEvent", down);
    SendTo(page, "Input.dispatchKeyEvent",
           {{"type", "keyUp"}, {"key", name}, {"code", name}, {"windowsVirtualKeyCode", code}});
  };
  // Characters go as char events, through the same input queue as the keys: inserted text takes
  // another way into the page and can arrive after an Enter sent behind it.
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '\n' || c == '\b') {
      if (c == '\n')
        key("Enter", 13, "\r");
      else
        key("Backspace", 8, nullptr);
      ++i;
      continue;
    }
    std::size_t length = 1;  // one UTF-8 sequence: its lead byte and the continuation bytes after it
    while (i + length < text.size() && (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80) ++length;
    SendTo(page, "Input.dispatchKeyEvent", {{"type", "char"}, {"text", text.substr(i, length)}});
    i += length;
  }
  return true;
}

// Entry point for browser messages. An ordinary load gives onPageStarted, progress 10, 50, 80 and
// 100, and AfterLoad then adds the title and the finish. Messages without a session, from an older
// browser or for a page that is not Ready are dropped.
void WebService::OnEvent(std::uint64_t generation, const nlohmann::json& message) {
  const std::string sessionId = message.value("sessionId", "");
  const std::string method = message.value("method", "");
  const nlohmann::json& params = message.contains("params") && message["params"].is_object()
                                     ? message["params"]
                                     : nlohmann::json::object();
  std::shared_ptr<Page> page;
  {
    std::lock_guard lock(m_Mutex);
    if (generation != m_Generation || sessionId.empty()) return;
    auto it = m_Sessions.find(sessionId);
    if (it == m_Sessions.end()) return;
    page = Find(it->second);
    if (!page || page->state != Page::State::Ready) return;
  }
  // Handled before the check for a first load, so a page that has loaded nothing yet still gets a
  // picture.
  if (method == "Page.screencastFrame") {
    OnFrame(page, params);
    return;
  }
  if (method == "Runtime.bindingCalled") {
    if (page->container) OnBinding(page, params);
    return;
  }
  std::vector<std::pair<std::string, std::vector<JavaValue>>> reports;
  bool loaded = false;
  bool history = false;
  {
    std::lock_guard lock(m_Mutex);
    if (!page->navigated) return;
    if (method == "Page.frameStartedNavigating" && MainFrame(params, page->targetId)) {
      // The address as the browser gives it replaces the one Navigate set, which also covers loads
      // the page starts itself, such as a followed link.
      page->loadingUrl = params.value("url", page->loadingUrl);
    } else if (method == "Page.frameStartedLoading" && MainFrame(params, page->targetId) && !page->loading) {
      // The browser may say so twice for one load.
      page->loading = true;
      const std::string url = page->loadingUrl.empty() ? page->url : page->loadingUrl;
      reports.push_back({"onPageStarted", {JavaValue(url)}});
      // Only the main frame has no parentId; this is the commit, after which the page's address is
      // the new one.
      reports.push_back({"onProgressChanged", {JavaValue(std::int32_t{10})}});
    } else if (method == "Page.frameNavigated" && params.contains("frame") && params["frame"].is_object() &&
               !params["frame"].contains("parentId")) {
      page->url = params["frame"].value("url", page->url);
      reports.push_back({"onProgressChanged", {JavaValue(std::int32_t{50})}});
      // A move within the document adds to the history without a load, so only the history is read
      // again and no progress is reported.
      history = true;
    } else if (method == "Page.navigatedWithinDocument" && MainFrame(params, page->targetId)) {
      page->url = params.value("url", page->url);
      history = true;
    } else if (method == "Page.domContentEventFired") {
      reports.push_back({"onProgressChanged", {JavaValue(std::int32_t{80})}});
    } else if (method == "Page.frameStoppedLoading" && MainFrame(params, page->targetId) && page->loading) {
      // The loading flag pairs this with a reported start, so a stop without one gives no finish.
      reports.push_back({"onProgressChanged", {JavaValue(std::int32_t{100})}});
      // As on Android the title comes before the finish: AfterLoad reports both.
      page->loadingUrl.clear();
      page->loading = false;
      loaded = true;
      // Asked at the commit the page may not answer yet ("Not attached to an active page").
      history = true;
    }
  }
  // Posted in the order gathered, and before AfterLoad, so that 100 reaches the listener ahead of
  // the title and finish.
  for (auto& [name, args] : reports) ReportPage(page->id, name, std::move(args));
  if (history) RefreshHistory(page);
  if (loaded) AfterLoad(page);
}

void WebService::OnFrame(const std::shared_ptr<Page>& page, const nlohmann::json& params) {
  {
    std::lock_guard lock(m_Mutex);
    // The browser sends the next frame only once this one is acknowledged.
    if (params.contains("sessionId") && params["sessionId"].is_number_integer())
      SendTo(page, "Page.screencastFrameAck", {{"sessionId", params["sessionId"]}});
  }
  if (!params.contains("data") || !params["data"].is_string()) return;
  std::shared_ptr<const DisplayFrame> frame = DecodeScreencastFrame(params["data"].get_ref<const std::string&>());
  if (!frame) {
    m_Phone.Log().W(kTag, "a frame of display " + std::to_string(page->id) + " does not decode");
    return;
  }
  {
    std::lock_guard lock(m_Mutex);
    // Decoding ran without the lock, and the page may have failed meanwhile; a late frame must not
    // cover the error picture.
    if (page->state != Page::State::Ready) return;
    page->picture = std::move(frame);
    ++page->sequence;
  }
  m_PictureChanged.notify_all();
}

// Asks for the history and stores it when the reply comes; until then the former values stay in
// use. A reply without a usable result changes nothing.
void WebService::RefreshHistory(const std::shared_ptr<Page>& page) {
  std::lock_guard lock(m_Mutex);
  if (!m_Browser || page->sessionId.empty()) return;
  m_Browser->Send("Page.getNavigationHistory", nlohmann::json::object(), page->sessionId,
                  [this, page](const nlohmann::json& reply) {
                    if (!reply.contains("result") || !reply["result"].is_object()) return;
                    const nlohmann::json& result = reply["result"];
                    if (!result.contains("entries") || !result["entries"].is_array()) return;
                    std::vector<int> ids;
                    bool blankFirst = false;
                    for (const auto& entry : result["entries"]) {
                      if (!entry.is_object()) continue;
                      // ids is empty only at the first entry. With [blank, A] and currentIndex 1,
                      // historyFirst becomes 1 and CanGoBack is false, though the browser has an
                      // earlier entry.
                      if (ids.empty()) blankFirst = entry.value("url", "") == "about:blank";
                      ids.push_back(entry.value("id", 0));
                    }
                    std::lock_guard lock(m_Mutex);
                    page->historyIds = std::move(ids);
                    page->historyIndex = result.value("currentIndex", 0);
                    // The blank page every target starts on is not a page to go back to.
                    page->historyFirst = blankFirst ? 1 : 0;
                  });
}

// Runs the title and icon script in the page, then reports title, finish and icon in that order.
// The address is copied at the start, so the reports name the load that ended even if the page has
// moved on before the reply.
void WebService::AfterLoad(const std::shared_ptr<Page>& page) {
  std::unique_lock lock(m_Mutex);
  const std::string url = page->url;
  if (!m_Browser || page->sessionId.empty()) {
    lock.unlock();
    ReportPage(page->id, "onPageFinished", {JavaValue(url)});
    return;
  }
  // The script is asynchronous: awaitPromise makes the reply wait for its result, and
  // returnByValue delivers that result as JSON.
  m_Browser->Send(
      "Runtime.evaluate", {{"expression", kTitleAndIcon}, {"awaitPromise", true}, {"returnByValue", true}},
      page->sessionId, [this, page, url](const nlohmann::json& reply) {
        // The finish is reported whatever the page answers; its title, when it answers, first.
        const bool answered = reply.contains("result") && reply["result"].is_object() &&
                              reply["result"].contains("result") && reply["result"]["result"].is_object();
        nlohmann::json value = answered ? reply["result"]["result"].value("value", nlohmann::json::object())
                                        : nlohmann::json::object();
        // The value may be something other than an object, on which the lookups below would throw;
        // an empty object gives no title and no icon.
        if (!value.is_object()) value = nlohmann::json::object();
        if (answered) {
          std::string title = value.value("title", "");
          // As Android's web view does, a page without a title is titled by its address.
          if (title.empty()) title = url;
          {
            std::lock_guard lock(m_Mutex);
            page->title = title;
          }
          ReportPage(page->id, "onReceivedTitle", {JavaValue(url), JavaValue(title)});
        }
        ReportPage(page->id, "onPageFinished", {JavaValue(url)});
        // The script leaves the icon null when it could not be fetched, and then no onReceivedIcon
        // follows.
        if (value.contains("icon") && value["icon"].is_string())
          ReportIcon(page->id, url, Base64Decode(value["icon"].get_ref<const std::string&>()));
      });
}

std::shared_ptr<const DisplayFrame> WebService::Picture(int displayId) const {
  return PageValue(displayId, &Page::picture, nullptr);
}

std::vector<WebPageInfo> WebService::Pages() const {
  std::lock_guard lock(m_Mutex);
  std::vector<WebPageInfo> pages;
  // A page counts as uploaded only once it has had a picture: before the first one both numbers
  // can be 0 and would compare equal.
  for (const auto& [id, page] : m_Pages)
    pages.push_back({id, page->key, page->width, page->height, page->url, page->title,
                     page->state != Page::State::Opening, page->state == Page::State::Failed, page->texture,
                     page->sequence > 0 && page->uploaded == page->sequence, page->sequence, page->container,
                     page->immersiveWidth, page->immersiveHeight, page->paused});
  return pages;
}

// 0 when no browser was started or the one started has ended.
pid_t WebService::BrowserPid() const {
  std::lock_guard lock(m_Mutex);
  return m_Browser && m_Browser->Alive() ? m_Browser->Pid() : 0;
}

// Tests the current picture at once and again after each notification; returns false when the time
// runs out. A missing display or one without a picture counts as not passing. The test runs with
// m_Mutex held, so it should be short and must not wait for another thread that needs the service.
bool WebService::WaitForPicture(int displayId, const std::function<bool(const DisplayFrame&)>& test,
                                std::chrono::milliseconds timeout) {
  std::unique_lock lock(m_Mutex);
  return m_PictureChanged.wait_for(lock, timeout, [&] {
    auto page = Find(displayId);
    return page && page->picture && test(*page->picture);
  });
}

// Counts browsers that started and were put to use; failed attempts, and a start overtaken by
// Stop, are not included.
int WebService::BrowserStarts() const {
  std::lock_guard lock(m_Mutex);
  return m_Starts;
}

}  // namespace phone
