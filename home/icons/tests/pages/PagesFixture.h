#pragma once

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "home/icons/IconGroupMediator.h"
#include "home/icons/pages/GroupBase.h"
#include "home/icons/pages/PageItem.h"
#include "home/icons/pages/PageScrolleView.h"
#include "home/icons/pages/PageTemplates.h"
#include "home/icons/pages/ScrolleViewController.h"
#include "sdk/input/MoveablePhysicsObject.h"
#include "sdk/input/tests/pointer/PointerFixture.h"

namespace dirudu::testing {

// The page view of its template at the origin (radius 2.5, pages 3.75 wide, 1 degree between
// groups) with its controller, the right laser at the origin looking at the pages, and groups of
// width 0.625 unless a test says otherwise: four fit on a page.
class PagesFixture : public PointerFixture {
protected:
    static constexpr float k_Frame = 1.0f / 60.0f;
    static constexpr float k_Width = 0.625f;

    void SetUp() override {
        PointerFixture::SetUp();
        IconGroupMediator::SetIconEditorMode(false);
        PageTemplates::Register();
        Frames(1, k_Frame);
    }
    void TearDown() override {
        IconGroupMediator::SetIconEditorMode(false);
        IconGroupMediator::SetInstance(nullptr);
        MoveablePhysicsObject::IsAnyObjectPickedUp = false;
        PointerFixture::TearDown();
    }

    void MakeView() {
        m_Root = engine::Templates::Instantiate(PageTemplates::PAGE_VIEW);
        View = m_Root->GetComponentInChildren<PageScrolleView>();
        Controller = m_Root->GetComponentInChildren<ScrolleViewController>();
        Frames(2, k_Frame);
    }

    // A group named and indexed by its number.
    GroupBase* Group(int index, float width = k_Width) {
        engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("G" + std::to_string(index));
        engine::Ref<GroupBase> group = object->AddComponent<GroupBase>();
        group->SetWidth(width);
        group->Index = index;
        return group.Get();
    }
    std::vector<GroupBase*> Groups(int from, int count, float width = k_Width) {
        std::vector<GroupBase*> groups;
        for (int i = from; i < from + count; ++i) groups.push_back(Group(i, width));
        return groups;
    }
    void Fill(int count) {
        View->FillData(Groups(0, count));
        Settle();
    }
    // Long enough for every layout and deletion tween.
    void Settle() { Frames(40, k_Frame); }

    // The groups' numbers page by page; each group also names its page.
    std::vector<std::vector<int>> Pages() const {
        std::vector<std::vector<int>> pages;
        for (int p = 0; p < View->PageCount(); ++p) {
            pages.emplace_back();
            for (GroupBase* group : View->GetPage(p)->Groups()) {
                pages.back().push_back(group->Index);
                EXPECT_EQ(group->pageIndex, p) << "group " << group->Index;
            }
        }
        return pages;
    }

    engine::Ref<engine::SceneObject> m_Root;
    engine::Ref<PageScrolleView> View;
    engine::Ref<ScrolleViewController> Controller;
};

}  // namespace dirudu::testing
