#pragma once

#include <memory>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "home/shell/window/WidgetContent.h"

namespace dirudu {

class UICompAppDetail;

// The window of one catalogue application's detail panel. Its mediator and the install and open
// commands live on the catalogue facade only while the window is open. It writes no open or close
// analytics of its own and shows its own icon.
class AppDetailWidgetContent : public WidgetContent {
public:
    static constexpr const char* VIEW_PREFABE = "UIMRLabDetailPanel";
    static constexpr const char* ICON_SPRITE = "NativeIconTextures/RURirWidgetContent";
    static constexpr float WIDTH = 0.6f;
    static constexpr float HEIGHT = 0.54f;

    explicit AppDetailWidgetContent(std::shared_ptr<AppInfo> appInfo);
    ~AppDetailWidgetContent() override;

    engine::Ref<engine::Sprite> m_IconSprite;

    void Init(const engine::Ref<MovableWidget>& widget) override;
    void OnOpen() override;
    void OnClose() override;
    engine::Ref<UICompAppDetail> CreateUIView(const engine::Ref<MovableWidget>& widget,
                                              const engine::Ref<engine::Transform>& parent);

    const engine::Ref<UICompAppDetail>& View() const { return m_AppDetail; }

private:
    engine::Ref<UICompAppDetail> m_AppDetail;
};

}  // namespace dirudu
