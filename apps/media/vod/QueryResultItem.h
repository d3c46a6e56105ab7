#pragma once

#include <memory>

#include "apps/media/VodInfoItem.h"
#include "apps/media/vod/FilmPicture.h"
#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "ui/components/Subscriptions.h"

namespace dirudu {

class ARInteractiveItem;
class CustomSlider;
class MXTweenButton;

// The list a result item belongs to.
enum class QueryType { Query = 0, History = 1, Relate = 2 };

// One film of a result list: its picture and name, and in the "Continue to watch" list the share
// watched. Pressing it opens the film's window; in the film window's related list it switches
// the open window to the film. A press after the touch pad moved opens nothing. Main thread.
class QueryResultItem : public engine::Behaviour {
public:
    static constexpr const char* Template = "Prefab/QueryResultItem";
    static constexpr float JUDGE_TOUCH_MOVED_DISTANCE = 0.1f;

    QueryResultItem();
    ~QueryResultItem() override;

    void SetQueryType(QueryType queryType, const VodInfoItem& item);
    void OnClick();
    // The whole name on hover, drawn over the neighbouring items; shortened again on leave.
    void OnHover();
    void OnOut();
    void CloseUI();

    QueryType GetQueryType() const { return m_QueryType; }
    const VodInfoItem& InfoItem() const { return m_VodInfoItem; }

    engine::Ref<ARInteractiveItem> m_Inter;
    engine::Ref<MXTweenButton> m_ClickBtn;
    engine::Ref<engine::Image> m_ResultIcon;
    engine::Ref<engine::Text> m_ResultText;
    engine::Ref<CustomSlider> m_Slider;
    engine::Vector2 m_TouchDownPos;
    bool m_TouchMoved = false;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RequestIcon();

    QueryType m_QueryType = QueryType::Query;
    VodInfoItem m_VodInfoItem;
    bool m_HasItem = false;
    engine::Ref<engine::Canvas> m_Canvas;
    FilmPicture m_Picture;
    Subscriptions m_Subscriptions;
};

}  // namespace dirudu
