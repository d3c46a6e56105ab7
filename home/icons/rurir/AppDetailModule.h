#pragma once

#include <memory>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace dirudu {

class AppInfo;
class HttpRequestor;
class MovableWidget;
struct RURirAppInfo;

// Opens the one detail window of the run ("AppDetailWidgetContent"): beside the catalogue, in
// front of the wearer for a record, or for a recommendation's package; made on the first request
// and reused.
class AppDetailModule {
public:
    static constexpr const char* PACKAGE_NAME = "AppDetailWidgetContent";
    static constexpr const char* LABEL_KEY = "rurir_detail_title";
    static constexpr float MOVE_DURATION = 0.5f;
    static constexpr float OPEN_DISTANCE = 3.5f;

    // From the catalogue view `from`: opens the window there and moves it to the pose; an open
    // window stays where it is and only plays the window sound at `pos`.
    static void OpenDetailWidgetByRURir(const engine::Ref<engine::Transform>& from, const engine::Vector3& pos,
                                        const engine::Quaternion& rotation);
    // Shows a record in front of the wearer, then sends "RURIR_APPDETAIL_OPEN" with type "Recommend".
    static void OpenWidget(const std::shared_ptr<const RURirAppInfo>& info);
    // For a recommendation link to an MR application that is not installed: finds it among the
    // catalogue's first page of all applications, then shows it (mainland) or opens its store
    // page in a new browser tab.
    static void OpenDetailWidgetByRecommend(const std::string& packageName);
    // Handles the catalogue's reply for the recommendation of the package.
    static void OnRecommendReply(bool ok, const std::string& text, const std::string& packageName);
    static void CloseAppDetailWidget();

    static const engine::Ref<MovableWidget>& Widget() { return s_Widget; }
    // The window's entry, made once.
    static const std::shared_ptr<AppInfo>& Entry();

private:
    static engine::Ref<MovableWidget> s_Widget;
    static std::unique_ptr<HttpRequestor> s_Requestor;
};

}  // namespace dirudu
