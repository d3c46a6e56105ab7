#pragma once

#include <memory>
#include <string>

#include "apps/browser/WebViewMediator.h"
#include "apps/browser/window/VODodIvorWidgetContent.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "framework/applist/AppInfo.h"
#include "home/shell/tests/window/WindowFixture.h"
#include "home/shell/window/MovableWidget.h"
#include "home/shell/WidgetManager.h"

namespace dirudu::testing {

// A web page's entry, sized as the browser sizes a page of the default size.
inline std::shared_ptr<AppInfo> WebEntry(const std::string& label, const std::string& package, const std::string& url) {
    auto entry = std::make_shared<AppInfo>(APPType::WebView, label, package, url);
    WebViewMediator::SetWebViewAppSize(*entry, 0, 0);
    return entry;
}

// Web windows opened by the window manager.
class BrowserWindowFixture : public WindowFixture {
protected:
    // A window opened 2 m ahead, as the browser opens them, and the frames it takes to open.
    engine::Ref<MovableWidget> Open(const std::shared_ptr<AppInfo>& entry) {
        engine::Ref<MovableWidget> widget =
            WidgetManager::Instance().OpenWidget(entry, engine::Vector3(0, 0, 2), engine::Quaternion::identity, false);
        Step(2);
        return widget;
    }
    static VODodIvorWidgetContent& Content(const engine::Ref<MovableWidget>& widget) {
        return dynamic_cast<VODodIvorWidgetContent&>(*widget->widgetContent);
    }
};

}  // namespace dirudu::testing
