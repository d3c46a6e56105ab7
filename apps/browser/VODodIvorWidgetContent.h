#pragma once

#include <memory>

#include "home/shell/window/IWidgetLayoutTarget.h"
#include "home/shell/window/WidgetContent.h"

namespace dirudu {

class VODodIvor;

// The content of one browser window: a page at the browser's default size with the window's
// own bar and bottom bar, taking part in the window layouts.
class VODodIvorWidgetContent : public WidgetContent, public IWidgetLayoutTarget {
public:
    explicit VODodIvorWidgetContent(std::shared_ptr<AppInfo> appInfo);
    ~VODodIvorWidgetContent() override;

    // May be missing: the page has not been given a web view yet.
    engine::Ref<VODodIvor> m_WebView;

    void Init(const engine::Ref<MovableWidget>& widget) override;
    void OnLayout() override {}

    // Width and height in metres of a page of the browser's default pixel size.
    static engine::Vector3 DefaultPageSize();
};

}  // namespace dirudu
