/*
 * Builds and maintains a row of classification buttons for a channel type. CreateItem replaces the
 * old row with one made from the proxy's list and finally presses the trends button;
 * SetBtnSelectedState moves the highlight and CloseUI removes buttons by name. All three work on
 * the map from name to button.
 */
#include "apps/media/windows/TVCategoryItem.h"

#include <memory>

#include "apps/media/data/LiveFacade.h"
#include "apps/media/data/LiveInfoProxy.h"
#include "apps/media/vod/VodProgramCategoryItem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "engine/ui/RectTransform.h"

namespace dirudu {

void TVCategoryItem::CreateItem(VodChannelType channelType, const CategoryAction& action) {
    std::shared_ptr<LiveFacade> facade = LiveFacade::GetInstance();
    std::shared_ptr<LiveInfoProxy> proxy = facade ? facade->RetrieveProxy<LiveInfoProxy>(LiveInfoProxy::NAME) : nullptr;
    if (proxy) {
        const auto names = proxy->VodClassficationDic.find(channelType);
        // With no entry for this channel type, or no proxy, the existing buttons stay as they are.
        if (names != proxy->VodClassficationDic.end()) {
            // The bar shows one channel's classifications: the other channel's go too.
            std::vector<std::string> shown;
            // The names are copied first because CloseUI erases from the map, which must not
            // happen while it is being iterated.
            for (const auto& [name, button] : m_VodCategoryItemDic) shown.push_back(name);
            CloseUI(shown);
            const engine::Ref<engine::Transform> parent = m_Content ? m_Content : transform();
            float x = 0;
            for (const std::string& name : names->second) {
                engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(m_CategoryItem, parent, false);
                engine::Ref<VodProgramCategoryItem> button = object ? object->GetComponent<VodProgramCategoryItem>() : nullptr;
                // A failed button is skipped before x advances, so it leaves no gap. With a step
                // of 220 the first three good buttons stand at 0, 220 and 440.
                if (!button) continue;
                object->SetActive(true);
                if (auto rect = object->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({x, 0});
                x += kButtonStep;
                button->m_TrandHandle = m_TrandHandle;
                button->m_Handle = m_Handle;
                button->m_StandardTrans = m_StandardTrans;
                button->SetName(channelType, name);
                button->m_Action = action;
                button->SetItemState(false);
                m_VodCategoryItemDic[name] = button;
            }
        }
    }
    // The press comes after the loop, when the buttons have their handles and action and the map
    // is filled.
    const auto trends = m_VodCategoryItemDic.find(LiveInfoProxy::TrendsStr);
    if (trends != m_VodCategoryItemDic.end() && trends->second) trends->second->OnClickBtn();
}

void TVCategoryItem::SetBtnSelectedState(const std::string& name) {
    // Clearing every button first keeps at most one highlighted; an unknown name leaves none.
    for (const auto& [key, button] : m_VodCategoryItemDic)
        if (button) button->SetItemState(false);
    const auto chosen = m_VodCategoryItemDic.find(name);
    if (chosen != m_VodCategoryItemDic.end() && chosen->second) chosen->second->SetItemState(true);
}

void TVCategoryItem::CloseUI(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        const auto found = m_VodCategoryItemDic.find(name);
        if (found == m_VodCategoryItemDic.end()) continue;
        // The button is closed before its entry is erased, as the entry holds the reference used
        // for the call. Unknown names are ignored.
        if (found->second) found->second->CloseUI();
        m_VodCategoryItemDic.erase(found);
    }
}

}  // namespace dirudu
