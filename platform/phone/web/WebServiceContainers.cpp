// The web display service's web-view containers: pages of the home's web views in the same browser,
// with their page-side bindings (payments, immersive sessions) and, while immersive, a drawing thread
// that renders each frame side by side into the overlay surface with the pose the data source gives.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "phone/Phone.h"
#include "phone/android/SurfaceObject.h"
#include "phone/os/Looper.h"
#include "phone/web/BrowserProcess.h"
#include "phone/web/WebPage.h"
#include "phone/web/WebService.h"
#include "intake/JsonDepth.h"

namespace phone {

namespace {

constexpr const char* kTag = "ZVWebViewContainer";
// A longer payload is never parsed: OnBinding goes on with a null call, which has no method and so
// matches neither a payment nor an immersive request.
constexpr std::size_t kMaxBridgeCall = 16 * 1024;

// What every container page can call: window.zvweb, installed before the page's own scripts.
constexpr const char* kPageBindings = R"JS((() => {
  const send = message => { try { window.__zvwebBridge(JSON.stringify(message)); } catch (e) {} };
  window.zvweb = {
    requestPayment: url => send({method: 'requestPayment', url: String(url)}),
    enterImmersive: () => send({method: 'enterImmersive'}),
    exitImmersive: () => send({method: 'exitImmersive'}),
    pose: null,
    onpose: null,
  };
  // More views and models beside the page's window; openView and loadModel answer with the id of
  // the new view or model once the home has made it.
  let next = 0;
  const waiting = new Map();
  const ask = message => new Promise(resolve => {
    const request = ++next;
    waiting.set(request, resolve);
    send(Object.assign(message, {request}));
  });
  const numbers = attrs => Array.isArray(attrs) ? attrs.map(Number) : [];
  window.__zvmrviewSettle = (request, value) => {
    const resolve = waiting.get(request);
    if (resolve) { waiting.delete(request); resolve(value); }
  };
  window.zvmrview = {
    openView: (url, attrs) => ask({method: 'openView', url: String(url), attrs: numbers(attrs)}),
    closeView: () => send({method: 'closeView'}),
    changeView: (slaveId, attrs) => send({method: 'changeView', slave: Number(slaveId), attrs: numbers(attrs)}),
    loadModel: (url, attrs) => ask({method: 'loadModel', url: String(url), attrs: numbers(attrs)}),
    unloadModel: id => send({method: 'unloadModel', id: Number(id)}),
  };
})();)JS";

// Writes a JavaScript array literal for the script DrawFrame evaluates. A NaN or infinity becomes
// 0, since the text std::to_string gives for it would read as an unknown name there: {1.5, NaN}
// becomes [1.500000,0], and an empty vector [].
std::string FloatList(const std::vector<float>& values) {
  std::string text = "[";
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i) text += ',';
    text += std::isfinite(values[i]) ? std::to_string(values[i]) : "0";
  }
  return text + "]";
}

// The page picture in both halves of a picture of the immersive size.
std::shared_ptr<const DisplayFrame> SideBySide(const DisplayFrame& page, int width, int height) {
  auto stereo = std::make_shared<DisplayFrame>(width, height);
  // For a 1920x1080 page in a 3840x1080 picture, half is 1920 and the second copy of each row
  // starts 7680 bytes in. An odd width leaves its last column unwritten.
  const int half = width / 2;
  // The page is cropped at the right and bottom when it is larger than a half, never scaled. The
  // limit also keeps the left copy from running into the right half.
  const int columns = std::min(half, page.width);
  const int rows = std::min(height, page.height);
  for (int y = 0; y < rows; ++y) {
    const std::uint8_t* from = page.rgba.data() + static_cast<std::size_t>(y) * page.width * 4;
    std::uint8_t* to = stereo->rgba.data() + static_cast<std::size_t>(y) * width * 4;
    std::memcpy(to, from, static_cast<std::size_t>(columns) * 4);
    std::memcpy(to + static_cast<std::size_t>(half) * 4, from, static_cast<std::size_t>(columns) * 4);
  }
  return stereo;
}

}  // namespace

// Only registers the page. Its width of 0 means that no browser target was asked for yet;
// SetContainerSize does that. The ids come from the one counter and map of all pages, and 0 means
// the service has stopped.
int WebService::CreateContainer() {
  std::lock_guard lock(m_Mutex);
  if (m_Stopped) return 0;
  auto page = std::make_shared<Page>();
  page->id = m_NextDisplayId++;
  page->container = true;
  m_Pages[page->id] = page;
  return page->id;
}

int WebService::CreateWebView() {
  const int id = CreateContainer();
  // CreateContainer locks m_Mutex itself and the mutex is not recursive, so the lock is taken only
  // after it returns.
  std::lock_guard lock(m_Mutex);
  if (auto page = Find(id)) page->drawsAlways = true;
  return id;
}

// Can be called again at will: a width other than 0 shows that the page was opened before, and the
// call answers true without touching its size. A plain container is refused with false.
bool WebService::ShowWebView(int id) {
  {
    std::lock_guard lock(m_Mutex);
    auto page = Find(id);
    if (!page || !page->drawsAlways) return false;
    if (page->width != 0) return true;
  }
  // The immersive size goes first because SetContainerSize opens the target; a page that asks for
  // an immersive session at once would otherwise be refused by SetImmersive. Both calls take the
  // lock themselves, so it is released by now.
  SetImmersiveSize(id, 2 * kWebViewWidth, kWebViewHeight);
  SetContainerSize(id, kWebViewWidth, kWebViewHeight);
  return true;
}

// Turns a stream of touching states into motion actions by comparing each with the last one kept
// in the page: false, true, true, false sends nothing, then down 0, move 2 and up 1.
void WebService::TouchWebView(int id, float x, float y, bool touching) {
  int action = 0;
  {
    std::lock_guard lock(m_Mutex);
    auto page = Find(id);
    if (!page || !page->drawsAlways || (!touching && !page->touching)) return;
    action = touching ? (page->touching ? 2 : 0) : 1;
    page->touching = touching;
  }
  TouchNormalised(id, x, y, action);
}

void WebService::CloseContainer(int id) {
  // Declared outside the locked block so that this reference to the looper is let go after the
  // lock is released.
  std::shared_ptr<os::Looper> drawing;
  {
    std::lock_guard lock(m_Mutex);
    auto it = m_Pages.find(id);
    if (it == m_Pages.end() || !it->second->container) return;
    // A reference to the map's own entry, not a copy: it must not be used once m_Pages.erase(it)
    // has run below.
    const std::shared_ptr<Page>& page = it->second;
    if (!page->sessionId.empty()) m_Sessions.erase(page->sessionId);
    if (m_Browser && !page->targetId.empty()) m_Browser->Send("Target.closeTarget", {{"targetId", page->targetId}});
    if (m_Focused == id) m_Focused = 0;
    m_Pages.erase(it);
    if (auto thread = m_DrawThreads.find(id); thread != m_DrawThreads.end()) {
      drawing = std::move(thread->second);
      m_DrawThreads.erase(thread);
    }
  }
  m_Phone.Log().I(kTag, "closed container " + std::to_string(id));
  // A thread is not stopped on itself (nor under the lock, which it may be waiting for).
  if (drawing && drawing->IsCurrentThread()) m_Phone.MainLooper().Post([drawing] {});
}

// The first valid size starts the browser if needed and opens the target; later ones only send the
// new metrics. Sizes outside 1 to kMaxDisplaySize are logged and leave the page as it was.
void WebService::SetContainerSize(int id, int width, int height) {
  if (width < 1 || height < 1 || width > kMaxDisplaySize || height > kMaxDisplaySize) {
    m_Phone.Log().W(kTag, "setSize: no page of " + std::to_string(width) + "x" + std::to_string(height));
    return;
  }
  std::shared_ptr<Page> page;
  {
    std::lock_guard lock(m_Mutex);
    page = Find(id);
    if (!page || !page->container) return;
    // Read before the width is overwritten, since a width of 0 is the only mark of a page that was
    // not opened yet.
    const bool first = page->width == 0;
    page->width = width;
    page->height = height;
    if (!first) {
      SendTo(page, "Emulation.setDeviceMetricsOverride",
             {{"width", width}, {"height", height}, {"deviceScaleFactor", 1}, {"mobile", false}});
      if (!page->paused) {
        // A screencast keeps the size limits it was started with, so it is stopped and started
        // again with the new ones. A paused page is left without one.
        SendTo(page, "Page.stopScreencast", nlohmann::json::object());
        SendTo(page, "Page.startScreencast",
               {{"format", "jpeg"}, {"quality", 85}, {"maxWidth", width}, {"maxHeight", height}});
      }
      return;
    }
  }
  // Must run without the lock, hence the two separate locked blocks around it.
  const bool browser = EnsureBrowser();
  std::uint64_t generation = 0;
  {
    std::lock_guard lock(m_Mutex);
    // Read after EnsureBrowser, which may just have started another browser, so that the page and
    // its target request carry the number of the browser they belong to.
    generation = m_Generation;
    page->generation = generation;
  }
  if (browser)
    CreateTarget(page, generation);
  else
    FailPage(page, false);
}

// The width covers both eyes: at least 2 so that each half has a column, at most 16384 for two
// pages of the largest size. The size is only stored; DrawFrame notices a change and builds a new
// side-by-side picture.
void WebService::SetImmersiveSize(int id, int width, int height) {
  if (width < 2 || height < 1 || width > 2 * kMaxDisplaySize || height > kMaxDisplaySize) {
    m_Phone.Log().W(kTag, "setImmersiveSize: no surface of " + std::to_string(width) + "x" + std::to_string(height));
    return;
  }
  std::lock_guard lock(m_Mutex);
  auto page = Find(id);
  if (!page || !page->container) return;
  page->immersiveWidth = width;
  page->immersiveHeight = height;
}

void WebService::SetContainerListeners(int id, JavaObject drawListener, JavaObject eventListener) {
  std::lock_guard lock(m_Mutex);
  auto page = Find(id);
  if (!page || !page->container) return;
  // DrawFrame copies the draw listener under the lock at the start of a frame, so a frame already
  // under way finishes with the previous one.
  page->drawListener = std::move(drawListener);
  page->callback = std::move(eventListener);
}

void WebService::SetDataSource(int id, JavaObject dataSource) {
  std::lock_guard lock(m_Mutex);
  auto page = Find(id);
  if (!page || !page->container) return;
  // May be null: DrawFrame then times its frames by the phone's clock and hands the page empty
  // pose lists.
  page->dataSource = std::move(dataSource);
}

void WebService::SetTextureId(int id, std::uint32_t texture) {
  std::lock_guard lock(m_Mutex);
  auto page = Find(id);
  if (!page || !page->container) return;
  page->texture = texture;
  // The new texture has received none of the page's pictures, so the count kept for the former
  // texture must not carry over.
  page->uploaded = 0;
}

void WebService::TouchNormalised(int id, float x, float y, int action) {
  std::lock_guard lock(m_Mutex);
  auto page = Find(id);
  // A page without a size has no pixels to hit, and the clamps below would get an upper bound of
  // -1, under their lower bound, which std::clamp does not allow.
  if (!page || page->width == 0) return;
  m_Focused = id;
  // Converting a NaN or infinity to int is undefined. The page has taken the focus all the same.
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  // On a 1920 wide page 0.5 gives pixel 960; 1.0 gives 1920, which is clamped to the last column,
  // 1919.
  const int px = std::clamp(static_cast<int>(x * static_cast<float>(page->width)), 0, page->width - 1);
  const int py = std::clamp(static_cast<int>(y * static_cast<float>(page->height)), 0, page->height - 1);
  if (SendTouch(page, px, py, action)) return;
  // Hover enter and move.
  if (action == 7 || action == 9)
    SendTo(page, "Input.dispatchMouseEvent", {{"type", "mouseMoved"}, {"x", px}, {"y", py}});
}

// The zoom is in percent, so 150 is sent as a scale factor of 1.5. It is also kept in the page,
// where PrepareContainer reads it to set up the target.
void WebService::SetZoom(int id, int zoom) {
  if (zoom < 1 || zoom > 1000) {
    m_Phone.Log().W(kTag, "setZoom: no zoom of " + std::to_string(zoom));
    return;
  }
  std::lock_guard lock(m_Mutex);
  auto page = Find(id);
  if (!page || !page->container) return;
  page->zoom = zoom;
  SendTo(page, "Emulation.setPageScaleFactor", {{"pageScaleFactor", zoom / 100.0}});
}

int WebService::Zoom(int id) const { return PageValue(id, &Page::zoom, 100); }

std::string WebService::Url(int id) const { return PageValue(id, &Page::url, std::string()); }

std::string WebService::Title(int id) const { return PageValue(id, &Page::title, std::string()); }

void WebService::SetInLayout(int id, bool inLayout) {
  std::lock_guard lock(m_Mutex);
  if (auto page = Find(id)) page->inLayout = inLayout;
}

bool WebService::InLayout(int id) const {
  std::lock_guard lock(m_Mutex);
  auto page = Find(id);
  return page && page->inLayout;
}

// Takes no lock: m_Textures belongs to the main thread alone, so this and DeleteTexture must be
// called there.
std::uint32_t WebService::CreateTexture(int width, int height) { return m_Textures.Create(width, height); }

void WebService::DeleteTexture(std::uint32_t texture) { m_Textures.Destroy(texture); }

// Only logs and records the address, in the order of the requests; nothing is opened here.
void WebService::StartApp(const std::string& url) {
  m_Phone.Log().I(kTag, "startApp " + url);
  std::lock_guard lock(m_Mutex);
  m_StartedApps.push_back(url);
}

std::vector<std::string> WebService::StartedApps() const {
  std::lock_guard lock(m_Mutex);
  return m_StartedApps;
}

void WebService::PrepareContainer(const std::shared_ptr<Page>& page) {
  SendTo(page, "Runtime.enable", nlohmann::json::object());
  // The name must stay the same as the one the send helper in kPageBindings calls. That helper
  // swallows exceptions, so with a different name every request of a page would vanish without a
  // trace.
  SendTo(page, "Runtime.addBinding", {{"name", kBindingName}});
  if (page->zoom != 100) SendTo(page, "Emulation.setPageScaleFactor", {{"pageScaleFactor", page->zoom / 100.0}});
  // A page loaded before the browser has taken the bindings' script may come up without window.zvweb
  // (a busy machine's quick load wins that race): loads wait for its answer.
  std::weak_ptr<Page> weak = page;
  // The answer's callback locks m_Mutex, which is held here, so it can only get on once the caller
  // has released it. It holds the page weakly, so a pending answer does not keep a closed page
  // alive.
  const bool sent = m_Browser && m_Browser->Send("Page.addScriptToEvaluateOnNewDocument", {{"source", kPageBindings}},
                                                 page->sessionId, [this, weak](const nlohmann::json&) {
                                                   std::optional<std::pair<std::string, bool>> load;
                                                   std::shared_ptr<Page> ready = weak.lock();
                                                   if (!ready) return;
                                                   {
                                                     std::lock_guard lock(m_Mutex);
                                                     // The page may have been closed while the answer was
                                                     // on its way; its waiting load is then dropped.
                                                     if (Find(ready->id) != ready) return;
                                                     ready->bindingsReady = true;
                                                     load = std::move(ready->pendingSearch);
                                                     // Moving from an optional leaves it engaged, so it
                                                     // is emptied explicitly; otherwise the page would
                                                     // still seem to have a load waiting.
                                                     ready->pendingSearch.reset();
                                                   }
                                                   if (load) Load(ready->id, load->first, load->second);
                                                 });
  // No answer will come for a script that was not sent, so the page counts as ready at once and
  // its loads do not wait for ever.
  if (!sent) page->bindingsReady = true;
}

// A page's call is outside input: anything but a known request is logged and refused.
void WebService::OnBinding(const std::shared_ptr<Page>& page, const nlohmann::json& params) {
  if (params.value("name", std::string()) != kBindingName) return;
  // Fetched as JSON first, because asking value() for a string would throw if the page's payload
  // were of another type. Anything but a string is treated as empty text.
  const nlohmann::json payload = params.value("payload", nlohmann::json());
  const std::string text = payload.is_string() ? payload.get<std::string>() : std::string();
  const nlohmann::json call =
      text.size() <= kMaxBridgeCall ? intake::TryParseJson(text) : nlohmann::json();
  const std::string method =
      call.is_object() && call.contains("method") && call["method"].is_string() ? call["method"].get<std::string>() : "";
  // A payment without a non-empty string url does not end here: it falls through to the multi-view
  // manager, and is logged as refused if that does not take it either.
  if (method == "requestPayment" && call.contains("url") && call["url"].is_string() &&
      !call["url"].get_ref<const std::string&>().empty()) {
    ReportPage(page->id, "onPaymentRequest", {JavaValue(call["url"].get<std::string>())});
  } else if (method == "enterImmersive" || method == "exitImmersive") {
    SetImmersive(page, method == "enterImmersive");
  } else if (!m_MultiView->OnPageCall(page->id, call)) {
    m_Phone.Log().W(kTag, "a page's call is refused: " + text.substr(0, 200));
  }
}

void WebService::SettlePageRequest(int id, int request, std::int32_t value) {
  std::lock_guard lock(m_Mutex);
  auto page = Find(id);
  // The page script numbers its requests from 1, so 0 and below can never be waiting. Settling a
  // request twice is harmless, as the script forgets it after the first value.
  if (!page || !page->container || request <= 0) return;
  SendTo(page, "Runtime.evaluate",
         {{"expression", "window.__zvmrviewSettle && __zvmrviewSettle(" + std::to_string(request) + ", " +
                             std::to_string(value) + ")"}});
}

void WebService::SetImmersive(const std::shared_ptr<Page>& page, bool immersive) {
  {
    std::lock_guard lock(m_Mutex);
    // Repeated requests stop here, so session start and end reports are made only for a real
    // change. A closed page is ignored.
    if (Find(page->id) != page || page->immersive == immersive) return;
    // SideBySide makes its picture at this size, so a session cannot start without one.
    if (immersive && page->immersiveWidth == 0) {
      m_Phone.Log().W(kTag, "enterImmersive without an immersive size is refused");
      return;
    }
    page->immersive = immersive;
    // A container's page goes back to its texture by itself and a later session waits for a new
    // surface; an activity's web view keeps drawing into its surface until it is handed another.
    if (!immersive && !page->drawsAlways) page->surface = JavaObject();
  }
  m_Phone.Log().I(kTag, immersive ? "immersive session started" : "immersive session ended");
  ReportPage(page->id, immersive ? "onImmersiveSessionStart" : "onImmersiveSessionEnd", {});
}

// A null surface ends the drawing: the next DrawFrame returns early and schedules nothing more. A
// frame already under way still goes to the surface it copied.
void WebService::SetOverlaySurface(int id, JavaObject surface) {
  std::lock_guard lock(m_Mutex);
  auto page = Find(id);
  if (!page || !page->container) return;
  page->surface = std::move(surface);
  ScheduleDraw(page);
}

void WebService::ScheduleDraw(const std::shared_ptr<Page>& page) {
  // drawScheduled allows one pending frame per page. Without it each new surface would start a
  // further chain of frames beside the running one.
  if (m_Stopped || page->drawScheduled || !(page->immersive || page->drawsAlways) || page->surface.IsNull()) return;
  // Indexing adds an empty entry for a page that has none, so callers must have checked that the
  // page is still registered. The thread stays for later sessions until the container closes or
  // the service stops.
  std::shared_ptr<os::Looper>& thread = m_DrawThreads[page->id];
  if (!thread) {
    thread = std::make_unique<os::Looper>("WebDraw-" + std::to_string(page->id),
                                          [this](const std::string& name, const std::string& what) {
                                            m_Phone.Log().E(kTag, name + ": " + what);
                                          });
    // The drawing thread calls the home's listeners and data source.
    thread->Post([this] { m_Phone.Attach(std::this_thread::get_id()); });
  }
  page->drawScheduled = true;
  std::weak_ptr<Page> weak = page;
  // The delay runs from the end of the previous frame, not its start: a frame that takes 5 ms to
  // draw makes the next one begin about 21 ms after it.
  thread->PostDelayed([this, weak] { DrawFrame(weak); }, std::chrono::milliseconds(kImmersiveFrameMs));
}

namespace {

// One pull of the data source; nothing (logged) when it throws.
JavaValue Pull(Phone& phone, const JavaObject& source, std::string_view method, const JavaArgs& args,
               const JavaType& wanted) {
  // A null value in place of the exception lets DrawFrame go on with the clock or an empty list,
  // so a failing data source does not stop the drawing.
  try {
    return source.CallWith(method, args, wanted);
  } catch (const std::exception& e) {
    phone.Log().E(kTag, std::string(method) + " of the data source: " + e.what());
    return JavaValue();
  }
}

}  // namespace

// Runs one frame on the page's drawing thread and schedules the next at its end. The lock is held
// only to read or change the page; listener, data source and surface are called without it, so
// that they can call back into the service.
void WebService::DrawFrame(const std::weak_ptr<Page>& weak) {
  auto page = weak.lock();
  if (!page) return;
  JavaObject listener;
  JavaObject source;
  JavaObject surfaceRef;
  std::int32_t index = 0;
  {
    std::lock_guard lock(m_Mutex);
    // Cleared before any return, or no later ScheduleDraw could start the drawing again.
    page->drawScheduled = false;
    if (m_Stopped || Find(page->id) != page || !(page->immersive || page->drawsAlways) || page->surface.IsNull())
      return;
    listener = page->drawListener;
    source = page->dataSource;
    surfaceRef = page->surface;
    index = ++page->drawIndex;
  }
  const JavaType longType{JavaKind::Long, {}};
  const JavaType floats{JavaKind::FloatArray, {}};
  std::int64_t t = 0;
  if (!source.IsNull()) {
    JavaValue recommended = Pull(m_Phone, source, "getRecommendedTimeNanos", {}, longType);
    if (!recommended.IsNull()) t = recommended.AsLong();
  }
  // Without a prediction (the glasses are not running) the phone's own clock times the frame.
  if (t <= 0)
    t = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
  if (!listener.IsNull()) m_Phone.CallBack(listener, "onPreparePose", {JavaValue(t), JavaValue(index)}, kTag);
  // Stays empty, and reaches the page as [], when there is no data source or its call fails.
  std::vector<float> head;
  std::string eyes = "[";
  if (!source.IsNull()) {
    JavaValue pose = Pull(m_Phone, source, "getHeadPose", {JavaValue(t)}, floats);
    if (!pose.IsNull()) head = pose.AsFloatArray();
    // With a data source both eyes get an entry, in order, even if a pull fails; its list is then
    // empty. The page can rely on index 0 and 1.
    for (std::int32_t eye = 0; eye < 2; ++eye) {
      JavaValue eyePose = Pull(m_Phone, source, "getEyePoseFromHead", {JavaValue(eye)}, floats);
      JavaValue fov = Pull(m_Phone, source, "getEyeFov", {JavaValue(eye)}, floats);
      if (eye) eyes += ',';
      eyes += "{\"pose\":" + FloatList(eyePose.IsNull() ? std::vector<float>() : eyePose.AsFloatArray()) +
              ",\"fov\":" + FloatList(fov.IsNull() ? std::vector<float>() : fov.AsFloatArray()) + "}";
    }
  }
  eyes += "]";
  if (!listener.IsNull()) m_Phone.CallBack(listener, "onDrawBegin", {JavaValue(t)}, kTag);
  std::shared_ptr<const DisplayFrame> drawn;
  {
    // The time goes to the page as a string, since nanoseconds can exceed 2^53, beyond which a
    // JavaScript number is no longer exact.
    std::lock_guard lock(m_Mutex);
    // The page is handed the pose it is drawn with; it shows in the frames that follow.
    SendTo(page, "Runtime.evaluate",
           {{"expression", "window.zvweb && (zvweb.pose = {time: '" + std::to_string(t) + "', head: " +
                               FloatList(head) + ", eyes: " + eyes +
                               "}, typeof zvweb.onpose === 'function' && zvweb.onpose(zvweb.pose))"}});
    if (!page->immersive) {
      drawn = page->picture;
    } else {
      // The doubled picture is rebuilt only for a new page picture or another immersive size, so a
      // page that stands still is copied once and not at every frame. A new frame object is made
      // each time, leaving one already posted unchanged.
      if (page->picture &&
          (page->stereoSequence != page->sequence || !page->stereo || page->stereo->width != page->immersiveWidth ||
           page->stereo->height != page->immersiveHeight)) {
        page->stereo = SideBySide(*page->picture, page->immersiveWidth, page->immersiveHeight);
        page->stereoSequence = page->sequence;
      }
      drawn = page->stereo;
    }
  }
  // Before the page's first picture there is nothing to post, yet onDrawEnd still follows, so each
  // onDrawBegin has its end.
  if (auto surface = std::dynamic_pointer_cast<SurfaceObject>(surfaceRef.Ref()); surface && drawn) surface->Post(drawn);
  if (!listener.IsNull()) m_Phone.CallBack(listener, "onDrawEnd", {JavaValue(t)}, kTag);
  std::lock_guard lock(m_Mutex);
  // The check must come first: for a container closed during the frame, ScheduleDraw would create
  // a new drawing thread that CloseContainer no longer removes.
  if (Find(page->id) == page) ScheduleDraw(page);
}

}  // namespace phone
