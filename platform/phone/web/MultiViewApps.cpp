/*
 * Carries a page's requests for views and models to the home's helper, and the helper's answers
 * back to the page. OnPageCall checks the JSON, turns the page id into its live container and lets
 * Ask post the call to the binder looper. For openView and loadModel it adds a listener that
 * remembers the page and request, so a later onCreated or onModelLoaded can settle the right
 * promise through the web service. One mutex guards the helper, the containers and the closed
 * views; it is not recursive, so methods release it before calling one another.
 */
#include "phone/web/MultiViewApps.h"

#include <cmath>
#include <limits>
#include <string>

#include "phone/ClassRegistry.h"
#include "phone/JavaException.h"
#include "phone/Phone.h"
#include "phone/PhoneLog.h"
#include "phone/os/Looper.h"
#include "phone/web/WebService.h"

namespace phone {

namespace {

constexpr const char* kTag = "MRViewAppManager";

// A listener of one page request: its answer settles that request's promise in the page.
class RequestListener : public PhoneObject {
 public:
  RequestListener(const JavaClassInfo& cls, std::uint64_t id, int pageId, int request)
      : PhoneObject(cls, id), m_PageId(pageId), m_Request(request) {}
  int PageId() const { return m_PageId; }
  int Request() const { return m_Request; }

 private:
  const int m_PageId;
  const int m_Request;
};

JavaValue Void() { return JavaValue(); }

// The page id of a container argument. A null is answered here with 0, the same value PageIdOf
// gives for an object it does not know.
int PageIdArg(JavaCall& c, std::size_t i) {
  return c.IsNull(i) ? 0 : c.phone().Web().MultiView().PageIdOf(c.args()[i].AsRef());
}

}  // namespace

MultiViewApps::MultiViewApps(Phone& phone) : m_Phone(phone) {}

JavaObject MultiViewApps::AppManager() {
  std::lock_guard lock(m_Mutex);
  // Made while the lock is held, so two threads that ask first at the same moment still get the
  // same object.
  if (m_AppManager.IsNull()) m_AppManager = JavaObject(m_Phone.Make<PhoneObject>(kAppManager));
  return m_AppManager;
}

void MultiViewApps::SetHelper(JavaObject helper) {
  std::lock_guard lock(m_Mutex);
  m_Helper = std::move(helper);
}

void MultiViewApps::AddContainer(int pageId, const JavaRef& container) {
  std::lock_guard lock(m_Mutex);
  // Adding is the moment when entries of containers that have died are dropped; the map holds them
  // weakly and does not keep them alive. A second container under the same page id replaces the
  // first.
  for (auto it = m_Containers.begin(); it != m_Containers.end();) it = it->second.expired() ? m_Containers.erase(it) : ++it;
  m_Containers[pageId] = container;
}

JavaObject MultiViewApps::Container(int pageId) const {
  std::lock_guard lock(m_Mutex);
  auto it = m_Containers.find(pageId);
  if (it == m_Containers.end()) return JavaObject();
  // Locked once into a strong reference, so the container cannot die between the check and its
  // use.
  JavaRef live = it->second.lock();
  return live ? JavaObject(live) : JavaObject();
}

int MultiViewApps::PageIdOf(const JavaRef& container) const {
  std::lock_guard lock(m_Mutex);
  // The expired test matters for a null argument: a dead entry locks to null and would otherwise
  // compare equal to it.
  for (const auto& [pageId, weak] : m_Containers)
    if (!weak.expired() && weak.lock() == container) return pageId;
  return 0;
}

// Numbers as the page gave them; what JSON cannot carry as a number (NaN, Infinity) arrives as
// null and stays not-a-number, so the home refuses it.
std::vector<float> MultiViewApps::Attributes(const nlohmann::json& call) const {
  std::vector<float> attributes;
  if (!call.contains("attrs") || !call["attrs"].is_array()) return attributes;
  for (const nlohmann::json& value : call["attrs"]) {
    // Only the first 64 entries are kept. An entry of another type still takes its place as
    // not-a-number, so later attributes keep their positions: [1.5, "x", 2] becomes 1.5, NaN, 2.
    if (attributes.size() == kMaxAttributes) break;
    attributes.push_back(value.is_number() ? static_cast<float>(value.get<double>())
                                           : std::numeric_limits<float>::quiet_NaN());
  }
  return attributes;
}

void MultiViewApps::Ask(const char* method, JavaArgs args) {
  // The helper is copied under the lock and called without it, so a helper that calls back into
  // this class does not block on the mutex.
  JavaObject helper;
  {
    std::lock_guard lock(m_Mutex);
    helper = m_Helper;
  }
  if (helper.IsNull()) {
    m_Phone.Log().W(kTag, std::string(method) + ": no helper is set");
    return;
  }
  // The task owns its copies of the helper, method name and arguments, so a SetHelper in the
  // meantime does not redirect a request already posted. It holds this as a bare pointer, so this
  // object must outlive the posted tasks.
  m_Phone.BinderLooper().Post([this, helper, method = std::string(method), args = std::move(args)] {
    m_Phone.CallBack(helper, method, args, kTag);
  });
}

bool MultiViewApps::OnPageCall(int pageId, const nlohmann::json& call) {
  if (!call.is_object() || !call.contains("method") || !call["method"].is_string()) return false;
  const std::string method = call["method"].get<std::string>();
  // Keep this list in step with the chain below: its last branch takes whatever is left as
  // unloadModel, so a name added only here would unload a model.
  if (method != "openView" && method != "closeView" && method != "changeView" && method != "loadModel" &&
      method != "unloadModel")
    return false;
  const JavaObject self = Container(pageId);
  if (self.IsNull()) {
    m_Phone.Log().W(kTag, method + " from a page without a container is refused");
    // True means the call was one of ours, even though nothing is forwarded; false is kept for
    // messages that are no multi-view request.
    return true;
  }
  const int request = call.contains("request") && call["request"].is_number_integer() ? call["request"].get<int>() : 0;
  const std::string url = call.contains("url") && call["url"].is_string() ? call["url"].get<std::string>() : "";
  if (method == "openView") {
    // The listener carries the page id and request number until the helper answers. closeView,
    // changeView and unloadModel pass no listener, so they settle no promise from here.
    JavaObject listener(m_Phone.Make<RequestListener>(kCreateListener, pageId, request));
    Ask("openView", {JavaValue(self), JavaValue(url), JavaValue(Attributes(call)), JavaValue(listener)});
  } else if (method == "closeView") {
    Ask("closeView", {JavaValue(self)});
  } else if (method == "changeView") {
    const int slaveId = call.contains("slave") && call["slave"].is_number_integer() ? call["slave"].get<int>() : 0;
    const JavaObject slave = Container(slaveId);
    // A slave that is missing or no longer alive reaches the helper as null, and the request still
    // goes out.
    Ask("changeView", {JavaValue(self), slave.IsNull() ? JavaValue() : JavaValue(slave), JavaValue(Attributes(call))});
  } else if (method == "loadModel") {
    JavaObject listener(m_Phone.Make<RequestListener>(kModelListener, pageId, request));
    Ask("loadModel", {JavaValue(self), JavaValue(url), JavaValue(Attributes(call)), JavaValue(listener)});
  } else {
    const double id = call.contains("id") && call["id"].is_number() ? call["id"].get<double>() : 0.0;
    // Checked before the cast because converting a double outside the int32 range is undefined.
    // 2147483648 is therefore sent as 0, while a fraction passes the check and is cut, 7.9
    // becoming 7.
    const bool whole = std::isfinite(id) && id >= std::numeric_limits<std::int32_t>::min() &&
                       id <= std::numeric_limits<std::int32_t>::max();
    Ask("unloadModel", {JavaValue(static_cast<std::int32_t>(whole ? id : 0))});
  }
  return true;
}

void MultiViewApps::OnWebClosed(int pageId) {
  m_Phone.Log().I(kTag, "onWebClosed: view " + std::to_string(pageId));
  std::lock_guard lock(m_Mutex);
  m_Closed.push_back(pageId);
}

std::vector<int> MultiViewApps::ClosedViews() const {
  std::lock_guard lock(m_Mutex);
  // A copy made under the lock, in the order of closing; a view reported twice is listed twice.
  return m_Closed;
}

void RegisterMultiViewClasses(ClassRegistry& r) {
  r.Define(MultiViewApps::kHelper);
  r.Define(MultiViewApps::kAppManager)
      .StaticMethod("getInstance", "()Lai/zelvo/mrview/AppManager;",
                    [](JavaCall& c) { return JavaValue(c.phone().Web().MultiView().AppManager()); })
      .Method("init", "(Landroid/app/Activity;)V",
              [](JavaCall& c) {
                // The activity is only checked for null; nothing of it is kept.
                if (c.IsNull(0)) throw JavaException::NullPointer("activity == null");
                return Void();
              })
      .Method("setArvelWebHelper", "(Lai/zelvo/mrview/IArvelWebHelper;)V",
              [](JavaCall& c) {
                c.phone().Web().MultiView().SetHelper(c.Object(0));
                return Void();
              })
      .Method("onWebClosed", "(Ljava/lang/Object;)V", [](JavaCall& c) {
        if (c.IsNull(0)) throw JavaException::NullPointer("container == null");
        c.phone().Web().MultiView().OnWebClosed(PageIdArg(c, 0));
        return Void();
      });
  // The page learns the new view by the id it may later move it by.
  r.Define(MultiViewApps::kCreateListener).Method("onCreated", "(Ljava/lang/Object;)V", [](JavaCall& c) {
    const RequestListener& self = c.Self<RequestListener>();
    // A null or unknown container settles the request with 0, so the page gets an answer in that
    // case too.
    c.phone().Web().SettlePageRequest(self.PageId(), self.Request(), PageIdArg(c, 0));
    return Void();
  });
  r.Define(MultiViewApps::kModelListener)
      .Method("onModelLoaded", "(Ljava/lang/Object;ILjava/lang/String;)V", [](JavaCall& c) {
        const RequestListener& self = c.Self<RequestListener>();
        // Only the int argument is passed on. The page to answer comes from the listener itself,
        // not from the container in argument 0.
        c.phone().Web().SettlePageRequest(self.PageId(), self.Request(), c.Int(1));
        return Void();
      });
}

}  // namespace phone
