#pragma once

#include <cstdint>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/components/Subscriptions.h"

namespace dirudu {

class ARInteractiveItem;
class MXTweenButton;
class YoutubeMainView;

// The video categories of the main view's buttons; the values are the service's category ids.
enum class YoutubeLeftQueryType : std::int32_t {
    None = 0,
    Film = 1,
    Music = 10,
    Sports = 17,
    Travel = 19,
    Gaming = 20,
    Entertainment = 24,
    News = 25,
    Education = 27,
    Science = 28,
};

// A category button of the main view's column: a click shows the category's videos in the grid
// and marks the button alone as selected. Main thread.
class YoutubeLeftQueryItem : public engine::Behaviour {
public:
    engine::Ref<MXTweenButton> m_ClickQueryBtn;
    engine::Ref<ARInteractiveItem> m_Inter;
    engine::Ref<engine::Text> m_ItemText;
    engine::Ref<engine::SceneObject> m_SelectedIconObj;
    engine::Ref<engine::SceneObject> m_IconObj;
    YoutubeLeftQueryType ItemType = YoutubeLeftQueryType::None;
    bool m_IsSelected = false;
    // The main view the button belongs to, set by the view.
    engine::Ref<YoutubeMainView> m_YoutubeMainView;

    void OnQueryBtn();
    void OnHover();
    void OnOut();
    void SetBtnState(bool isSelected);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Subscriptions m_Subscriptions;
};

}  // namespace dirudu
