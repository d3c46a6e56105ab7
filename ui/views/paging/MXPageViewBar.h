#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"

namespace dirudu {

// The row of page dots under a page view: one mark per page and a highlight, 1.2 times as large,
// on the current page's mark. Hidden while there is one mark or none.
class MXPageViewBar : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> pageHighLightedMark;
    engine::Ref<engine::Transform> pageMarkContainer;
    // Template path of a mark; without one the container cannot grow.
    std::string pageMarkTemplate;

    void UpdatePageCount(int pageCount);
    void OnCurrentPageChanged(int index);
    int currentPageIndex() const { return m_CurrentPageIndex; }

private:
    int m_CurrentPageIndex = 0;
};

}  // namespace dirudu
