#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"

namespace dirudu {

class MXPageViewBar;
class ScrollViewFocusReceiver;

// Turns the horizontal scroll view of its object into pages: every child of the content is one
// page of the viewport's size, the content glides to the selected page with critically damped
// smoothing, and a drag that ends more than `limit` of a page away turns exactly one page.
// Pages are re-counted every frame, so pages other code adds or destroys are laid out next frame.
class MXPageView : public engine::Behaviour {
public:
    // Template path of a new page.
    std::string m_PagePrefab;
    engine::Ref<MXPageViewBar> m_PageViewBar;
    // Drags the pages with the touch pad while the laser points at them; set before the view wakes.
    engine::Ref<ScrollViewFocusReceiver> scrollViewFocusReceiver;
    float limit = 0.1f;
    float baseScrollLimitOffset = 0.2f;
    float m_SmoothTime = 0.15f;

    bool interactable() const { return _interactable; }
    void SetInteractable(bool value);

    // One-time set-up; later calls return at once.
    void Init();
    int TotalPageCount() const { return totalPage; }
    int SelectPage() const { return selectPage; }
    engine::Ref<engine::Transform> GetPage(int index);
    // The page at index, or a new page appended at the end.
    engine::Ref<engine::Transform> GetOrAddPage(int index);
    engine::Ref<engine::Transform> AddPage();
    engine::Ref<engine::Transform> GetLastPage();
    void DeletePage(const engine::Ref<engine::Transform>& page);
    // Destroys the pages without children, at the end of the frame; one page always stays.
    void DeleteEmptyPages();
    void TurnToPage(int pageIndex, bool immediately);
    // Shows the next page.
    void MoveLeft();
    // Shows the previous page.
    void MoveRight();
    // The end of a touch-pad drag; the speed is not used.
    void OnScrollEnd(engine::Vector2 speed);
    // The rubber-band overscroll for the focus receiver: shrinks as the content grows.
    float ScrollLimitOffset() const;
    float targetHorizontalPosition() const { return m_TargetHorizontalPosition; }
    // The focus receiver is scrolling: the content is the finger's.
    bool IsDrag() const { return isDrag; }
    // Lays the pages out again; the frame step does it whenever the page count changed.
    void InitializationPage();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Compute();
    bool HasSize() const { return m_RectSize.x != 0.0f && m_RectSize.y != 0.0f; }
    engine::Ref<engine::RectTransform> Content() const;

    bool _interactable = true;
    engine::Ref<engine::ScrollRect> m_ScrollRect;
    bool inited = false;
    int totalPage = 0;
    int selectPage = 0;
    float m_TargetHorizontalPosition = 0.0f;
    engine::Vector2 m_RectSize;
    float m_CurrentSpeed = 0.0f;
    bool isDrag = false;
    engine::EventToken m_ScrollEndToken = 0;
};

}  // namespace dirudu
