#pragma once

#include <memory>

#include "home/shell/window/WidgetContent.h"

namespace dirudu {

class AppHubModule;

// The application hub's window: a placeholder cube in a 1.5 × 1 × 0.3 m window, and its module
// told of each open and close.
class AppHubWidgetContent : public WidgetContent {
public:
    using WidgetContent::WidgetContent;

    void Init(const engine::Ref<MovableWidget>& widget) override;
    void OnOpen() override;
    void OnClose() override;

    const std::shared_ptr<AppHubModule>& HubModule() const { return m_HubModule; }

private:
    std::shared_ptr<AppHubModule> m_HubModule;
};

}  // namespace dirudu
