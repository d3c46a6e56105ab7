#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "apps/media/data/LiveRecords.h"
#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

class CategroyFilmItemsHandle;
class VodProgramCategoryItem;

// The category bar of the TV-show and movie tabs: one button per classification of the chosen
// channel, in the service's order; building it presses "Trends" when there is one. Main thread.
class TVCategoryItem : public engine::Behaviour {
public:
    using CategoryAction = std::function<void(VodChannelType, const std::string&)>;
    static constexpr float kButtonStep = 220.0f;

    void CreateItem(VodChannelType channelType, const CategoryAction& action);
    void SetBtnSelectedState(const std::string& name);
    // Destroys and forgets the buttons of these names.
    void CloseUI(const std::vector<std::string>& names);

    const std::map<std::string, engine::Ref<VodProgramCategoryItem>>& Items() const { return m_VodCategoryItemDic; }

    engine::Ref<engine::Transform> m_Content;
    std::string m_CategoryItem;
    // Handed to every button: the trends grid, the grid of the other classifications and the
    // bar's reference point for the fade.
    engine::Ref<CategroyFilmItemsHandle> m_TrandHandle;
    engine::Ref<CategroyFilmItemsHandle> m_Handle;
    engine::Ref<engine::Transform> m_StandardTrans;

private:
    std::map<std::string, engine::Ref<VodProgramCategoryItem>> m_VodCategoryItemDic;
};

}  // namespace dirudu
