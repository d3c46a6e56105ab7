#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/views/recycling/IScrollViewItem.h"

namespace dirudu {

class ScrollViewOptimizationTool;

// What the online views' recycling lists share: the list and its content and scroll parts, the
// binding of a row as it comes on show, and the rebuild from the top. Main thread.
class YoutubeScrollList : public engine::Behaviour {
public:
    engine::Ref<ScrollViewOptimizationTool> m_Tool;
    engine::Ref<engine::SceneObject> m_Content;
    engine::Ref<engine::ScrollRect> m_ScrollRect;
    engine::Ref<engine::RectTransform> m_RectTran;

    virtual void ShowInfo(IScrollViewItem& row, int index) = 0;

protected:
    void OnDestroy() override;
    // Once the list is set: its rows come on show through ShowInfo.
    void Bind();
    // The rows for `rows` rows: made on first use, else made again with the content back at the
    // top. With none no row is bound, so the rows shown before are hidden.
    void Rebuild(int rows);

private:
    engine::EventToken m_ShowToken = 0;
};

// What the rows of those lists share: the name and the data index the list gives them, and
// their rect. Main thread.
class YoutubeListRow : public IScrollViewItem {
public:
    const std::string& Name() const override { return m_Name; }
    void SetName(const std::string& name) override { m_Name = name; }
    engine::Ref<engine::RectTransform> rectTransform() override;
    bool isShow() const override { return false; }
    int DataIndex() const override { return _dataIndex; }
    void Init(ScrollViewOptimizationTool& scrollView) override { m_OptimizationScrollView = &scrollView; }

protected:
    int _dataIndex = -1;

private:
    ScrollViewOptimizationTool* m_OptimizationScrollView = nullptr;
    engine::Ref<engine::RectTransform> m_RectTransform;
    std::string m_Name;
};

}  // namespace dirudu
