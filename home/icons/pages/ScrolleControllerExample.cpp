#include "home/icons/pages/ScrolleControllerExample.h"

#include <string>

#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/templates/Templates.h"
#include "home/icons/pages/PageScrolleView.h"
#include "home/icons/pages/PageTemplates.h"
#include "home/icons/pages/ScrolleViewController.h"
#include "home/icons/pages/TestGroupItem.h"

namespace dirudu {

engine::Ref<ScrolleControllerExample> ScrolleControllerExample::BuildScene() {
    engine::Ref<engine::SceneObject> pages = engine::Templates::Instantiate(PageTemplates::PAGE_VIEW);
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("ScrolleControllerExample");
    object->SetActive(false);
    engine::Ref<ScrolleControllerExample> example = object->AddComponent<ScrolleControllerExample>();
    example->GroupItemPrefab = PageTemplates::TEST_GROUP_ITEM;
    if (pages) example->scrolleViewController = pages->GetComponentInChildren<ScrolleViewController>();
    object->SetActive(true);
    return example;
}

void ScrolleControllerExample::Start() { StartCoroutine(Fill()); }

engine::Routine ScrolleControllerExample::Fill() {
    // The template stays as it is; copies are made from it.
    for (int i = 0; i < GroupCount; ++i) {
        engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(GroupItemPrefab);
        engine::Ref<TestGroupItem> block = object ? object->GetComponent<TestGroupItem>() : engine::Ref<TestGroupItem>();
        if (block) {
            object->SetActive(true);
            if (scrolleViewController) block->m_PageScrolleView = scrolleViewController->scrolleView;
            block->Random();
            m_Blocks.push_back(block);
        }
        if (i % 10 == 0) co_await engine::EndOfFrame{};
    }
    std::vector<GroupBase*> groups;
    for (const engine::Ref<TestGroupItem>& block : m_Blocks) groups.push_back(block.Get());
    if (scrolleViewController) scrolleViewController->FillData(groups);
    m_Filled = true;
    engine::Debug::Log("[ScrolleControllerExample] FillData: " + std::to_string(groups.size()) + " blocks");
}

void ScrolleControllerExample::Update() {
    if (!scrolleViewController) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::RightArrow)) scrolleViewController->MoveToNext();
    if (engine::Input::GetKeyDown(engine::KeyCode::LeftArrow)) scrolleViewController->MoveToLast();
}

}  // namespace dirudu
