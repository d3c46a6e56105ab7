#pragma once
// The Android side's multi-view app manager: a page in one of the home's web-view containers asks,
// through window.zvmrview, for more views and models beside its window. Each request goes to the
// helper the home set, on the binder thread, with the page's container; the listeners the helper
// answers through settle the page's promises. Any thread.
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include <nlohmann/json.hpp>

#include "phone/JavaObject.h"

namespace phone {

class ClassRegistry;
class Phone;

class MultiViewApps {
 public:
  static constexpr const char* kAppManager = "ai.zelvo.mrview.AppManager";
  static constexpr const char* kHelper = "ai.zelvo.mrview.IArvelWebHelper";
  static constexpr const char* kCreateListener = "ai.zelvo.mrview.WebCreateListener";
  static constexpr const char* kModelListener = "ai.zelvo.mrview.WebModelListener";
  // More attributes than any request reads are cut off.
  static constexpr std::size_t kMaxAttributes = 64;

  explicit MultiViewApps(Phone& phone);

  // The one AppManager object, made on first use.
  JavaObject AppManager();
  void SetHelper(JavaObject helper);
  // Pages know their containers by their page ids.
  void AddContainer(int pageId, const JavaRef& container);
  JavaObject Container(int pageId) const;
  // 0 for an object that is no live container.
  int PageIdOf(const JavaRef& container) const;
  // A page's call; false when it is none of the multi-view requests.
  bool OnPageCall(int pageId, const nlohmann::json& call);
  // The home closed a container's web view.
  void OnWebClosed(int pageId);
  std::vector<int> ClosedViews() const;

 private:
  std::vector<float> Attributes(const nlohmann::json& call) const;
  void Ask(const char* method, JavaArgs args);

  Phone& m_Phone;
  mutable std::mutex m_Mutex;
  JavaObject m_AppManager;
  JavaObject m_Helper;
  std::map<int, std::weak_ptr<JavaInstance>> m_Containers;
  std::vector<int> m_Closed;
};

// The AppManager, the helper interface and the listeners the home answers through.
void RegisterMultiViewClasses(ClassRegistry& registry);

}  // namespace phone
