#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace phone {
class JavaObject;
}

namespace dirudu {

// What the Android multi-view app manager asks of the home for a page: more browser windows and
// glTF models placed relative to the page's own window. Containers are the Android web-view
// containers of the windows; the listeners are Android objects. Main thread.
class IArvelWebHelper {
public:
    virtual ~IArvelWebHelper() = default;
    virtual std::int32_t OpenWeb(const phone::JavaObject& master, const std::string& url, const std::vector<float>& attrs,
                                 const phone::JavaObject& webCreateListener) = 0;
    virtual std::int32_t CloseWeb(const phone::JavaObject& nativeWebViewContainer) = 0;
    virtual std::int32_t ChangeWeb(const phone::JavaObject& master, const phone::JavaObject& slave,
                                   const std::vector<float>& attrs) = 0;
    virtual std::int32_t LoadModel(const phone::JavaObject& master, const std::string& url, const std::vector<float>& attrs,
                                   const phone::JavaObject& webModelListener) = 0;
    virtual void UnloadModel(std::int32_t idGLTF) = 0;
};

}  // namespace dirudu
