#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/templates/Templates.h"
#include "engine/ui/RectTransform.h"
#include "framework/settings/SharedSettings.h"
#include "home/frame/tests/views/FrameViewFixture.h"
#include "home/icons/FrameModuleLink.h"
#include "home/icons/IconPageView.h"
#include "home/icons/groups/IconGroupEntity.h"
#include "home/icons/groups/IconGroupTemplates.h"
#include "home/icons/links/RecommendLinksTemplates.h"
#include "home/icons/pages/PageScrolleView.h"
#include "home/icons/pages/PageTemplates.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::Vector3;

// The frame module's home panel as the icon pages find it.
class WallLink : public FrameModuleLink {
public:
    explicit WallLink(Ref<FrameViewMenu> menu) : m_Menu(std::move(menu)) {}
    bool AppListGathered() override { return false; }
    Ref<engine::Transform> HomePanelAnchor() override { return m_Menu ? m_Menu->GetAnchor() : Ref<engine::Transform>(); }

private:
    Ref<FrameViewMenu> m_Menu;
};

// The wall with frames in the three rows its search fills and a two-row frame over the upper
// row, and the icon pages hung on it with an icon group and the links' group, seen from the head
// at standing height.
class HomeLayersTest : public testing::FrameViewFixture {
protected:
    void SetUp() override {
        FrameViewFixture::SetUp();
        PageTemplates::Register();
        IconGroupTemplates::Register();
        RecommendLinksTemplates::Register();
        for (const char* name : {IconPageView::STATUS_BAR_COMMON, IconPageView::STATUS_BAR_V3})
            engine::Templates::Register(name, [name] { return engine::SceneObject::Create(name); });
        FrameModuleLink::Register(std::make_shared<WallLink>(Menu));
        // The head is the wearer's, as the wall finds it.
        Head->sceneObject()->SetTag("MainCamera");
        Head->sceneObject()->AddComponent<engine::Camera>();
        Head->SetPosition({0.0f, 1.6f, 0.0f});
        for (int x = -2; x <= 2; ++x)
            for (int y = -1; y <= 1; ++y)
                WallFrames.push_back(Add("frame " + std::to_string(x) + " " + std::to_string(y), FrameType::SysWeekDay, {x, y}));
        // A frame two rows high in the upper row reaches the row above it.
        WallFrames.push_back(Add("photos", FrameType::SysPhotos, {3, 1}));

        Ref<engine::SceneObject> view = engine::SceneObject::Create("IconPageView");
        view->SetActive(false);
        Ref<engine::SceneObject> pages = engine::Templates::Instantiate(PageTemplates::PAGE_VIEW, view->transform());
        ASSERT_TRUE(pages);
        view->AddComponent<IconPageView>();
        view->SetActive(true);
        Step(2);
        Ref<PageScrolleView> scroll = pages->GetComponentInChildren<PageScrolleView>();
        ASSERT_TRUE(scroll);
        ASSERT_TRUE(pages->transform()->parent() == Menu->GetAnchor()) << "the pages hang on the wall's anchor";
        for (const char* path : {IconGroupTemplates::ENTITY_COMMON, RecommendLinksTemplates::GROUP_ENTITY_COMMON}) {
            Ref<engine::SceneObject> group = engine::Templates::Instantiate(path);
            ASSERT_TRUE(group) << path;
            PageGroups.push_back(group);
            scroll->InsertToTail(group->GetComponent<GroupBase>().Get());
        }
    }
    void TearDown() override {
        FrameModuleLink::Register(nullptr);
        SharedSettings::SetFollowMode(0, false);
        if (mvc::Facade::HasCore(IconPageView::ICON_FACADE)) mvc::Facade::RemoveCore(IconPageView::ICON_FACADE);
        FrameViewFixture::TearDown();
    }

    // How high a world point stands in the wearer's view: the tangent of its angle over the
    // head's forward direction, as the eye's screen has it.
    float Sight(const Vector3& point) const {
        const Vector3 way = point - Head->position();
        return Vector3::Dot(way, Head->up()) / Vector3::Dot(way, Head->forward());
    }
    // The top of the highest frame face on the wall.
    float WallTop() const {
        float top = -std::numeric_limits<float>::max();
        for (const Ref<FrameViewBase>& frame : WallFrames) {
            const Ref<engine::BoxCollider> box = frame->sceneObject()->GetComponent<engine::BoxCollider>();
            const Vector3 half = box->size() * 0.5f;
            for (const float x : {-half.x, half.x})
                for (const float y : {-half.y, half.y})
                    top = std::max(top, Sight(frame->transform()->TransformPoint(box->center() + Vector3(x, y, 0.0f))));
        }
        return top;
    }
    // The bottom of the lowest rectangle the groups lay out, the links' child links included
    // while they have none to show.
    float PagesBottom() const {
        float bottom = std::numeric_limits<float>::max();
        for (const Ref<engine::SceneObject>& group : PageGroups)
            for (const Ref<engine::RectTransform>& rect : group->GetComponentsInChildren<engine::RectTransform>(true)) {
                Vector3 corners[4];
                rect->GetWorldCorners(corners);
                for (const Vector3& corner : corners) bottom = std::min(bottom, Sight(corner));
            }
        return bottom;
    }

    std::vector<Ref<FrameViewBase>> WallFrames;
    std::vector<Ref<engine::SceneObject>> PageGroups;
};

TEST_F(HomeLayersTest, TheIconPagesStandOverTheWallsUpperRowHoweverTheWallIsBroughtBeforeTheHead) {
    struct Case {
        const char* name;
        int followMode;
        float pitch;
        float yaw;
    };
    const Case cases[] = {{"level, head tracked: the wall lowered", 0, 5.0f, 0.0f},
                          {"level, no head tracking", 2, 5.0f, 0.0f},
                          {"level, turned aside", 0, 355.0f, 40.0f},
                          {"looking up", 0, 340.0f, 0.0f},
                          {"looking down", 0, 30.0f, 0.0f}};
    for (const Case& c : cases) {
        SharedSettings::SetFollowMode(c.followMode, false);
        Head->SetRotation(engine::Quaternion::Euler(c.pitch, c.yaw, 0.0f));
        Menu->Show(false);
        Step(30);
        for (const Ref<FrameViewBase>& frame : WallFrames) ASSERT_TRUE(frame->sceneObject()->activeInHierarchy()) << c.name;
        EXPECT_GT(PagesBottom(), WallTop()) << c.name << ": the pages' lowest edge clears the upper row's top";
    }
}

}  // namespace
}  // namespace dirudu
