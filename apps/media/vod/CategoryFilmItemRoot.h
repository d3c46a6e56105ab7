#pragma once

#include <string>
#include <vector>

#include "apps/media/data/VodRecords.h"
#include "engine/core/Ref.h"
#include "ui/views/recycling/IScrollViewItem.h"

namespace dirudu {

class CategoryFilmItemView;

// One row of the category grid: four posters showing films 4 · index to 4 · index + 3 of the
// category's loaded films; a row past the loaded films stays hidden. Main thread.
class CategoryFilmItemRoot : public IScrollViewItem {
public:
    static constexpr const char* Template = "Prefab/CategoryFilmItemRoot";

    const std::string& Name() const override { return m_Name; }
    void SetName(const std::string& name) override { m_Name = name; }
    engine::Ref<engine::RectTransform> rectTransform() override;
    bool isShow() const override { return m_IsShow; }
    int DataIndex() const override { return _dataIndex; }
    void Recover() override;
    void Init(ScrollViewOptimizationTool& scrollView) override;

    void UpdateUI(const CategoryItem& data, int index);
    void RefreshItemByIndex(int index);
    void SetItemObjState(bool isShow);

    std::vector<engine::Ref<CategoryFilmItemView>> m_ItemList;

private:
    ScrollViewOptimizationTool* m_OptimizationScrollView = nullptr;
    CategoryItem m_CategoryItem;
    std::string m_Name;
    bool m_IsShow = false;
    int _dataIndex = -1;
};

}  // namespace dirudu
