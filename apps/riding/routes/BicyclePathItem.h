#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "ui/views/recycling/IScrollViewItem.h"

namespace engine {
class Text;
}

namespace dirudu {

class BicycleItemData;

// A route's card in the route list: its title and where it lies.
class BicyclePathItem : public IScrollViewItem {
public:
    engine::Ref<engine::Text> m_TitleText;
    engine::Ref<engine::Text> m_PlaceText;

    const std::string& Name() const override { return m_Name; }
    void SetName(const std::string& name) override { m_Name = name; }
    engine::Ref<engine::RectTransform> rectTransform() override;
    bool isShow() const override;
    int DataIndex() const override { return m_DataIndex; }
    void Recover() override;
    void Init(ScrollViewOptimizationTool& scrollView) override;
    void UpdateUI(const std::shared_ptr<BicycleItemData>& data, int index);

    const std::shared_ptr<BicycleItemData>& Data() const { return m_Data; }

private:
    std::string m_Name;
    int m_DataIndex = -1;
    std::shared_ptr<BicycleItemData> m_Data;
    ScrollViewOptimizationTool* m_ScrollView = nullptr;
};

}  // namespace dirudu
