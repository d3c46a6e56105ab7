#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "framework/applist/AppInfo.h"
#include "home/shell/window/BaseWidget.h"
#include "tween/Tween.h"

namespace dirudu {

class ARInteractiveItem;
class IWidgetComponentAdapterFactory;
class MXTweenButton;
class MoveablePhysicsObject;
class MoveGuideTip;
class SelectBoxUI;
class WidgetBarUI;
class WidgetBottomUI;
class WidgetComponentAdapter;

// The floating window every application is shown in. It knows nothing of the application: its
// content does that work and chooses the window's parts by registering factories. The window
// gives what all windows share: title and icon, move, reset and close buttons, a box collider
// with a selection box, pick-up and drop with the laser (the movable physics object on the same
// object does the carrying), pushing aside and bringing back, animated placement, the too-small
// and too-wide judgement and analytics of every adjustment. The template supplies the parts;
// the window may hang on a parent window. Main thread.
class MovableWidget : public BaseWidget {
public:
    enum class ComponentEnum { BarUI = 0, BottomUI = 1, LeftSideUI = 2, RightSideUI = 3 };
    enum class AnchorEnum {
        FrontTopLeft = 0,
        FrontTopCenter = 1,
        FrontTopRight = 2,
        FrontBottomCenter = 3,
        FrontCenterLeft = 4,
        FrontCenterRight = 5,
    };
    using Callback = std::function<void()>;

    static constexpr const char* WIDGET_OPENED = "MOVABLE_WIDGET_OPENED";
    static constexpr const char* OPENED_WIDGET_REOPEN = "OPENED_WIDGET_REOPEN";
    static constexpr const char* WIDGET_ALL_CLOSED = "MOVABLE_WIDGET_ALL_CLOSED";
    static constexpr const char* WIDGET_ALL_COLLECTED = "MOVABLE_WIDGET_ALL_COLLECTED";
    static constexpr const char* WIDGET_ALL_COLLECT_FINISHED = "WIDGET_ALL_COLLECT_FINISHED";

    static constexpr float HIT_TARGET_DISTANCE = 0.3f;
    static constexpr float JUDGE_TOO_CLOSE_ANGLE = 45.0f;
    static constexpr float JUDGE_TOO_SMALL_LOSSYSCALE_Y_IN_DISTANCE = 0.1f;
    static constexpr float JUDGE_TOO_WIDE_WIDGET_WIDTH_IN_DISTANCE = 0.9f;
    static constexpr const char* OPEN_SOUND = "Function_Window_appear.wav";
    // Real-time wait before a web window starts its move into a layout.
    static constexpr float WEB_VIEW_TRANSLATE_DELAY = 1.0f;
    static constexpr float SHOW_HIDE_DURATION = 0.5f;

    // Template parts; the required ones are the icon image, the three buttons, the body item,
    // the selection box and the move guide.
    engine::Ref<engine::Text> m_WidgetTitleTxt;
    engine::Ref<engine::Image> m_IconImg;
    engine::Ref<MXTweenButton> m_MoveBtn, m_ResetBtn, m_CloseBtn;
    engine::Ref<ARInteractiveItem> m_InteractiveItem;
    engine::Ref<SelectBoxUI> m_SelectBox;
    engine::Ref<engine::Transform> m_WidgetBarUI;
    engine::Ref<engine::RectTransform> m_WidgetBarPanel;
    engine::Ref<WidgetBottomUI> m_WidgetBottomUI;
    engine::Ref<MoveGuideTip> m_MoveGuideTip;
    engine::Ref<engine::Transform> m_FrontCenterAnchor, m_FrontTopLeftAnchor, m_FrontTopCenterAnchor,
        m_FrontTopRightAnchor, m_FrontBottomCenterAnchor, m_FrontCenterLeftAnchor, m_FrontCenterRightAnchor;

    MovableWidget();
    ~MovableWidget() override;

    // The content's entry; an empty entry without one.
    const AppInfo& appInfo() const;
    engine::Ref<MovableWidget> parentWidget() const { return m_ParentWidget; }
    void SetParentWidget(engine::Ref<MovableWidget> parent) { m_ParentWidget = std::move(parent); }

    bool isPickedUp() const { return m_IsPickedUp; }
    bool isHide() const { return m_IsHide; }
    bool isBeingPointAt() const { return m_IsBeingPointAt; }
    void SetBeingPointAt(bool value) { m_IsBeingPointAt = value; }
    bool pressUpToDrop() const { return m_PressUpToDrop; }
    const engine::Vector3& moveInitPos() const { return m_MoveInitPos; }
    const engine::Vector3& moveByVec() const { return m_MoveByVec; }
    const engine::Vector3& originSize() const { return m_OriginSize; }
    const engine::Ref<engine::BoxCollider>& boxCollider() const { return m_BoxCollider; }
    const engine::Ref<MoveablePhysicsObject>& moveableObject() const { return m_MoveableObject; }
    engine::Ref<WidgetBottomUI> widgetBottomUI() const { return m_WidgetBottomUI; }
    engine::Ref<WidgetBarUI> widgetBarUI() const;
    // Below a tenth, and wider than nine tenths, of the distance to the dominant laser anchor.
    bool IsTooSmall() const;
    bool IsTooWide() const;

    void Init() override;
    void Open() override;
    void Close() override;
    void PickUp() override;
    void Drop() override;

    void SetWidgetComponentAdapterFactory(ComponentEnum componentEnum,
                                          std::shared_ptr<IWidgetComponentAdapterFactory> factory);
    engine::Ref<WidgetComponentAdapter> GetWidgetComponent(ComponentEnum componentEnum) const;
    engine::Ref<engine::Transform> GetAnchor(AnchorEnum anchorEnum) const;
    void OnContentSizeChanged(const engine::Vector3& size);
    // Metres; the bar panel lies in the thousandth space.
    void SetWidgetBarWidth(float width);
    void SetWidgetBarHeight(float height);
    void SetScaleEnabled(bool isEnabled);
    void SetWidgetTitle(const std::string& title);
    // Shows the icon holder exactly when a sprite is given.
    void SetWidgetIcon(const engine::Ref<engine::Sprite>& iconSprite);
    bool IsSizeVertical() const;
    bool IsLayoutTarget() const;

    // For bars with a move button of their own.
    void TriggerMoveButtonDown(const engine::Ref<MXTweenButton>& outerMoveButton);
    void TriggerMoveButtonClick(const engine::Ref<MXTweenButton>& outerMoveButton);
    void TriggrAutoPickedUp();
    void SetMoveTipsShow();
    void SetMoveTipsHide() {}

    void TranslateWidget(const engine::Vector3& pos, const engine::Quaternion& rot, const engine::Vector3& scale,
                         Callback callback, float tweenDuration);
    // The same move after a one-second real-time wait, eased in; a newer placement or a kill
    // cancels the wait.
    void TranslateWebViewWidget(const engine::Vector3& pos, const engine::Quaternion& rot,
                                const engine::Vector3& scale, Callback callback, float tweenDuration);
    void ResetTransform(const engine::Vector3& pos, const engine::Quaternion& rot, const engine::Vector3& scale);
    void KillAnimTween(bool complete);
    void OnCollect(const engine::Vector3& pos, const engine::Quaternion& rot, const engine::Vector3& scale,
                   bool immediate);
    void BringToFront(bool autoPickUp);
    void Hide(const engine::Vector3& moveByVec);
    // Where the window rests: its place, or while pushed aside the place it returns to.
    engine::Vector3 RestPosition() const;
    // Moves that place by the offset: a pushed-aside window returns there; a resting one goes
    // there over the push's time.
    void MoveRestBy(const engine::Vector3& offset);
    void Show(bool immediate);
    void ClearHideState();
    bool CheckLaserPointingAt(const engine::Ray& ray, float& distance) const;
    bool CheckAvoidHitTarget(const engine::Vector3& targetPosition) const;
    void OpenTrigger();
    void CloseTrigger();

    void Update() override;

private:
    void OnMoveButtonDown();
    void OnMoveButtonClick();
    void AutoSelect();
    void SendAdjustingEvent(const char* eventName, bool logLine);
    float DistanceToLaserAnchor() const;
    void StartTranslateSequence(const engine::Vector3& pos, const engine::Quaternion& rot,
                                const engine::Vector3& scale, Callback callback, float tweenDuration, bool easeIn);

    bool m_Inited = false;
    engine::Ref<engine::BoxCollider> m_BoxCollider;
    engine::Ref<MoveablePhysicsObject> m_MoveableObject;
    engine::Vector3 m_OriginSize;
    bool m_PressUpToDrop = false;
    std::vector<std::pair<ComponentEnum, std::shared_ptr<IWidgetComponentAdapterFactory>>>
        m_WidgetComponentAdapterFactories;
    std::vector<std::pair<ComponentEnum, engine::Ref<WidgetComponentAdapter>>> m_WidgetComponentAdapters;
    bool m_IsHide = false;
    bool m_IsPickedUp = false;
    bool m_IsBeingPointAt = false;
    engine::Vector3 m_MoveInitPos;
    engine::Vector3 m_MoveByVec;
    bool mInShowHideAnim = false;
    // The last placement started: the move itself, or the wait before a web window's move.
    tween::Tween mAnimTween;
    engine::Ref<MovableWidget> m_ParentWidget;
};

}  // namespace dirudu
