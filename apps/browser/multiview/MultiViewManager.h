#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "apps/browser/multiview/IArvelWebHelper.h"
#include "engine/core/Ref.h"
#include "framework/events/EventCenter.h"
#include "phone/JavaObject.h"
#include "sdk/core/SingleTon.h"

namespace dirudu {

class AppInfo;
class ArvelWebHelper;
class GLTFLoader;
class VODodIvor;

// Turns a page's requests for more views into browser windows placed relative to its own window,
// and its model requests into glTF loaders under that window; tells the Android manager when a
// page's view exists and when any web view closes. The requests, a view's creation and the close
// run on the main thread.
class MultiViewManager : public SingleTon<MultiViewManager>, public IArvelWebHelper {
public:
    static constexpr std::int32_t RESULT_OK = 0;
    static constexpr std::int32_t RESULT_FAIL = -1;
    static constexpr const char* APP_MANAGER = "ai.zelvo.mrview.AppManager";
    // A page's view is never made larger than this, whatever it asks.
    static constexpr int MAX_VIEW_SIZE = 4096;

    struct WebViewData {
        std::shared_ptr<AppInfo> appInfo;
        engine::Ref<VODodIvor> voDodIvor;
        phone::JavaObject nativeListener;
    };

    MultiViewManager();
    ~MultiViewManager() override;

    // Once, by the web-view module's load; starts from no entries and no models.
    void Init();

    std::int32_t OpenWeb(const phone::JavaObject& master, const std::string& url, const std::vector<float>& attrs,
                         const phone::JavaObject& webCreateListener) override;
    std::int32_t CloseWeb(const phone::JavaObject& nativeWebViewContainer) override;
    std::int32_t ChangeWeb(const phone::JavaObject& master, const phone::JavaObject& slave,
                           const std::vector<float>& attrs) override;
    std::int32_t LoadModel(const phone::JavaObject& master, const std::string& url, const std::vector<float>& attrs,
                           const phone::JavaObject& webModelListener) override;
    void UnloadModel(std::int32_t idGLTF) override;

    void OnWebViewCreate(const std::any& sender, const EventCenter::Args& args);
    void OnWebViewClose(const std::any& sender, const EventCenter::Args& args);

    // The entry (package and data) whose created web view runs in the container.
    std::optional<std::pair<std::string, WebViewData>> GetWebViewDataByNativeWebViewObj(const phone::JavaObject& obj) const;
    bool HasWebView(const std::string& package) const;
    bool HasModel(std::int32_t id) const { return m_Url2GLTFLoader.count(id) != 0; }
    const GLTFLoader* Model(std::int32_t id) const;

private:
    phone::JavaObject m_NativeAppManager;
    std::shared_ptr<ArvelWebHelper> m_WebHelper;
    mutable std::mutex m_Mutex;
    std::map<std::string, WebViewData> m_Package2WebView;
    std::map<std::int32_t, std::unique_ptr<GLTFLoader>> m_Url2GLTFLoader;
};

}  // namespace dirudu
