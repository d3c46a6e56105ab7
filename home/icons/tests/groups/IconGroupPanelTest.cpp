/*
 * Checks a group of icons: how its columns grow, the order of its icons, its title, the hover
 * areas at its sides and its behaviour in edit mode. A panel keeps a list of icon anchors beside a
 * layout of cells, and the anchor at an index targets the cell at that index. Requests to insert
 * or delete a group leave as static events of the mediator, which the tests record. Delays are
 * checked by stepping frames of fixed length, so the frame counts in the tests stand for times.
 * The last test uses full pages, where the same hover turns the page.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/applist/AppInfo.h"
#include "framework/applist/groups/AppInfoGroup.h"
#include "framework/settings/SharedSettings.h"
#include "framework/tests/settings/SettingsTestSupport.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/DialogTemplates.h"
#include "home/icons/AppIcon.h"
#include "home/icons/AppIconFactory.h"
#include "home/icons/IconGroupMediator.h"
#include "home/icons/IconMotionAnchor.h"
#include "home/icons/groups/IconGrid.h"
#include "home/icons/groups/IconGroupEntity.h"
#include "home/icons/groups/IconGroupName.h"
#include "home/icons/groups/IconGroupPanel.h"
#include "home/icons/groups/IconGroupSideArea.h"
#include "home/icons/groups/IconGroupTemplates.h"
#include "home/icons/groups/IconGroupVerticalLayout.h"
#include "home/icons/tests/pages/PagesFixture.h"
#include "ui/localization/Localization.h"

namespace dirudu {
namespace {

using engine::Ref;

// Groups from the classic template with the editing mediator in place, its insert and delete
// requests recorded; icons of phone applications on their anchors.
class IconGroupPanelTest : public testing::SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        Start(false);
        SharedSettings::SetLanguage("en");
        Localization::SetLanguage("en");
        AppIconFactory::RegisterTemplates();
        IconGroupTemplates::Register();
        DialogTemplates::Register();
        // The shared instance is a member of the fixture, so TearDown has to clear it before the
        // fixture goes.
        IconGroupMediator::SetInstance(&Mediator);
        // The callback holds a pointer to the fixture; the token is what lets TearDown remove it
        // in time.
        m_InsertToken = IconGroupMediator::OnGroupInsert().Subscribe(
            [this](const Ref<IconGroupEntity>& entity, int index, const engine::Vector3&, bool, int forward) {
                Inserts.push_back({entity, index, forward});
            });
        m_DeleteToken = IconGroupMediator::OnGroupDelete().Subscribe(
            [this](const Ref<IconGroupEntity>& entity) { Deletes.push_back(entity); });
    }
    // The recorders go first, so that nothing set off by the end of edit mode still reaches them.
    // Edit mode ends while the mediator is still set as the instance.
    void TearDown() override {
        IconGroupMediator::OnGroupInsert().Unsubscribe(m_InsertToken);
        IconGroupMediator::OnGroupDelete().Unsubscribe(m_DeleteToken);
        IconGroupMediator::SetIconEditorMode(false);
        IconGroupMediator::SetInstance(nullptr);
        SettingsFixture::TearDown();
    }

    Ref<IconGroupEntity> Group(const std::string& name = "Games") {
        Ref<IconGroupEntity> entity = Mediator.CreateNewGroup(name);
        // An expectation and not an assertion, because a fatal one may only stand in a function
        // that returns void.
        EXPECT_TRUE(entity && entity->iconGroupPanel);
        return entity;
    }
    // The icon belongs to no group yet. An empty package is allowed and gives an icon that the
    // stored group leaves out.
    Ref<IconMotionAnchor> Anchor(const std::string& package) {
        auto entry = std::make_shared<AppInfo>("App " + package, package);
        entry->SetAppType(APPType::Native);
        Ref<AppIcon> icon = AppIconFactory::CreateAppIcon(*entry);
        icon->Init(entry);
        return icon->GetOrCreateMotionAnchor();
    }
    // Fills the panel with anchors of packages p0, p1, ...
    std::vector<Ref<IconMotionAnchor>> Fill(IconGroupPanel& panel, int count) {
        // The numbering starts at p0 on each call, so groups filled separately hold different
        // icons with equal packages. The tests therefore compare anchors and not packages.
        std::vector<Ref<IconMotionAnchor>> anchors;
        for (int i = 0; i < count; ++i) {
            anchors.push_back(Anchor("com.example.p" + std::to_string(i)));
            panel.PlaceMotionAnchorToLast(anchors.back());
        }
        return anchors;
    }
    float BackgroundHeight(IconGroupPanel& panel) {
        return panel.m_BgImage->transform().As<engine::RectTransform>()->rect().height;
    }
    // At the default length 60 frames are one second and 6 frames a tenth.
    void Frames(int count, float seconds = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) Host().Step(seconds);
    }

    // One recorded insert request; the position and the flag of the event are left out.
    struct Insert {
        Ref<IconGroupEntity> entity;
        int index;
        int forward;
    };
    IconGroupMediator Mediator;
    std::vector<Insert> Inserts;
    std::vector<Ref<IconGroupEntity>> Deletes;
    engine::EventToken m_InsertToken = 0, m_DeleteToken = 0;
};

TEST_F(IconGroupPanelTest, ColumnsGrowWithTheFourthIconAndShrinkOnceAWholeColumnIsFree) {
    Ref<IconGroupPanel> panel = Group()->iconGroupPanel;
    IconGroupVerticalLayout& layout = *panel->m_IconGroupVerticalLayout;
    // The counts below rest on three rows: three icons fill one column, and a fourth needs two.
    ASSERT_EQ(layout.FixedRowCount(), 3);
    EXPECT_EQ(layout.CurrentColumnCount(), 1);
    std::vector<Ref<IconMotionAnchor>> anchors = Fill(*panel, 3);
    EXPECT_EQ(layout.CurrentColumnCount(), 1);
    anchors.push_back(Anchor("com.example.fourth"));
    panel->PlaceMotionAnchorToLast(anchors.back());
    EXPECT_EQ(layout.CurrentColumnCount(), 2) << "the fourth icon opens the second column";
    // The layout may also list inactive cells, so only the active ones are counted: 2 columns of 3
    // rows make 6.
    int active = 0;
    for (const Ref<IconGrid>& grid : layout.IconGrids()) active += grid->sceneObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(active, 6);
    // Cells and anchors in step: anchor i targets cell i.
    for (std::size_t i = 0; i < anchors.size(); ++i) EXPECT_EQ(anchors[i]->TargetGrid(), layout.IconGrids()[i]);

    // With five icons, two free cells keep the column; the third closes it.
    anchors.push_back(Anchor("com.example.fifth"));
    panel->PlaceMotionAnchorToLast(anchors.back());
    // Four icons in six cells leave two free. After the next removal three icons fit into one
    // column, and the three free cells make up a whole one.
    panel->ClearMotionAnchor(anchors[0]);
    EXPECT_EQ(layout.CurrentColumnCount(), 2);
    panel->ClearMotionAnchor(anchors[1]);
    EXPECT_EQ(layout.CurrentColumnCount(), 1);
    EXPECT_FALSE(anchors[0]->TargetGrid());
    EXPECT_FALSE(anchors[0]->transform()->parent()) << "a cleared anchor is let go";
    EXPECT_EQ(anchors[2]->TargetGrid(), layout.IconGrids()[0]) << "the others close up";

    // The grid's width change reaches the page as the group's size change, once per change.
    Ref<IconGroupEntity> entity = panel->m_GroupEntity.As<IconGroupEntity>();
    // Lets the width changes made so far run out before the counter is attached.
    Frames(1);
    int sizeChanges = 0;
    entity->onSizeChanged = [&](GroupBase*) { ++sizeChanges; };
    const float narrow = entity->Width();
    // Three icons are left, so three more make six and open the second column, although they are
    // added one at a time. That is one change, and the group grows by one cell; the template gives
    // its width in thousandths of the entity's unit.
    Fill(*panel, 3);
    Frames(2);
    EXPECT_EQ(sizeChanges, 1);
    EXPECT_NEAR(entity->Width() - narrow, IconGroupTemplates::CELL_WIDTH / 1000.0f, 1e-5f);
}

TEST_F(IconGroupPanelTest, TheBackgroundFitsTheIconsOfAColumnAndAFullGroupTakesNoMore) {
    Ref<IconGroupPanel> panel = Group()->iconGroupPanel;
    const float cell = panel->GridHeight();
    // With a height of zero the comparisons below would hold for a background that never changes.
    ASSERT_GT(cell, 0.0f);
    std::vector<Ref<IconMotionAnchor>> anchors = Fill(*panel, 1);
    const float one = BackgroundHeight(*panel);
    // Two more icons complete the column of three, so each icon adds one cell to the background. A
    // complete column reaches the panel's height plus a margin of 0.28 of a cell.
    Fill(*panel, 2);
    EXPECT_NEAR(BackgroundHeight(*panel) - one, 2.0f * cell, 1e-3f) << "one icon: two cells shorter";
    EXPECT_NEAR(BackgroundHeight(*panel), panel->Height() + 0.28f * cell, 1e-3f);

    // Three icons and six more make nine, three columns of three rows, which is the limit.
    Fill(*panel, 6);
    ASSERT_TRUE(panel->IsFull());
    Ref<IconMotionAnchor> extra = Anchor("com.example.extra");
    Ref<IconGroupPanel> other = Group("Other")->iconGroupPanel;
    // The extra icon already has a place in another group, so the refusal below concerns a move
    // and not just a new icon.
    other->PlaceMotionAnchorToLast(extra);
    ASSERT_EQ(extra->TargetGrid()->iconGroupPanel, other);
    panel->PlaceMotionAnchor(extra, 0);
    EXPECT_EQ(panel->IconMotionAnchors().size(), 9u) << "a full group takes no more";
    EXPECT_FALSE(panel->ContainsMotionAnchor(extra));
    // An empty anchor is ignored and does not take a cell.
    panel->PlaceMotionAnchor(nullptr, 0);
    EXPECT_EQ(panel->IconMotionAnchors().size(), 9u);
}

TEST_F(IconGroupPanelTest, PlacingMovesAnAnchorOutOfItsOldGroupAndToItsIndexOrTheEnd) {
    Ref<IconGroupPanel> first = Group("First")->iconGroupPanel;
    Ref<IconGroupPanel> second = Group("Second")->iconGroupPanel;
    std::vector<Ref<IconMotionAnchor>> a = Fill(*first, 3);
    std::vector<Ref<IconMotionAnchor>> b = Fill(*second, 2);

    // Inserted at the front, a[1] pushes the two icons of the second group one place back.
    second->PlaceMotionAnchor(a[1], 0);
    EXPECT_FALSE(first->ContainsMotionAnchor(a[1])) << "the old group lets it go first";
    EXPECT_EQ(second->IconMotionAnchors(), (std::vector<Ref<IconMotionAnchor>>{a[1], b[0], b[1]}));
    // Beyond the count: to the end; within: to that index.
    second->PlaceMotionAnchor(b[0], 7);
    EXPECT_EQ(second->IconMotionAnchors(), (std::vector<Ref<IconMotionAnchor>>{a[1], b[1], b[0]}));
    // An anchor that is already in the group is moved and not added twice: the list keeps three
    // entries and the others shift.
    second->PlaceMotionAnchor(b[0], 0);
    EXPECT_EQ(second->IconMotionAnchors(), (std::vector<Ref<IconMotionAnchor>>{b[0], a[1], b[1]}));
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(second->IconMotionAnchors()[i]->TargetGrid(), second->m_IconGroupVerticalLayout->IconGrids()[i]);
    // A cell hovered by a carried icon places it at its index.
    second->m_IconGroupVerticalLayout->IconGrids()[2]->OnHovering(a[0]);
    // The hovered cell was b[1]'s. The carried icon takes index 2, and b[1] moves on to index 3.
    EXPECT_EQ(second->IconMotionAnchors()[2], a[0]);

    // Picking an icon up takes it out of its group.
    a[2]->relatedAppIcon->OnPickedUp();
    EXPECT_FALSE(first->ContainsMotionAnchor(a[2]));
    // Filled in by the call with the number of icons in the group: three and the one just hovered
    // in.
    int total = 0;
    EXPECT_EQ(second->GetIconCurrentIndex(a[0]->relatedAppIcon, total), 2);
    EXPECT_EQ(total, 4);
    // The icon of a[1] stands earlier in this group and has the same package, com.example.p1, so
    // the package alone does not decide which icon is found.
    EXPECT_EQ(second->GetAppIcon(b[1]->relatedAppIcon->GetAppInfo()), b[1]->relatedAppIcon);
}

TEST_F(IconGroupPanelTest, TheStoredGroupNamesItsPackagesInOrderAndTheDefaultNameAsTheRawName) {
    Ref<IconGroupPanel> panel = Group("")->iconGroupPanel;
    EXPECT_EQ(panel->GetPackedAppInfoGroup(), nullptr) << "no icons, no record";
    std::vector<Ref<IconMotionAnchor>> anchors = Fill(*panel, 2);
    // An anchor whose icon has no package is skipped.
    Ref<IconMotionAnchor> bare = Anchor("");
    // Placed between the other two, so that the record has to close the gap and not merely drop
    // the last entry.
    panel->PlaceMotionAnchor(bare, 1);
    std::unique_ptr<AppInfoGroup> stored = panel->GetPackedAppInfoGroup();
    ASSERT_TRUE(stored);
    // Stored in place of the shown default name, which depends on the language.
    EXPECT_EQ(stored->groupName, "---");
    EXPECT_EQ(stored->appPackageNameList, (std::vector<std::string>{"com.example.p0", "com.example.p1"}));

    panel->SetGroupTitle("Work");
    EXPECT_FALSE(panel->UseDefaultGroupName());
    EXPECT_EQ(panel->GetPackedAppInfoGroup()->groupName, "Work");
}

TEST_F(IconGroupPanelTest, ARawOrEmptyTitleShowsTheDefaultNameInTheLanguageAndALongOneIsCut) {
    for (const char* raw : {"---", ""}) {
        SCOPED_TRACE(raw);
        Ref<IconGroupPanel> panel = Group(raw)->iconGroupPanel;
        EXPECT_TRUE(panel->UseDefaultGroupName());
        EXPECT_EQ(panel->GetCurrentGroupName(), "Folder");
        EXPECT_EQ(panel->m_GroupTitleInputField->m_Text->text(), "Folder");
        // The title is already on display, so the change of language has to reach it without a new
        // SetGroupTitle.
        Localization::SetLanguage("de");
        EXPECT_EQ(panel->m_GroupTitleInputField->m_Text->text(), "Ordner") << "a default title follows the language";
        // Set back so that the next pass starts in English again.
        Localization::SetLanguage("en");
    }
    Ref<IconGroupPanel> named = Group("Work")->iconGroupPanel;
    Localization::SetLanguage("de");
    EXPECT_EQ(named->m_GroupTitleInputField->m_Text->text(), "Work") << "a wearer's title does not";
    Localization::SetLanguage("en");

    IconGroupName& title = *named->m_GroupTitleInputField;
    const std::string longName = "A very long group name for games and more";
    title.SetText(longName);
    const std::string shown = title.m_Text->text();
    // The lengths are unsigned, so taking 2 from a shorter text would wrap around to a huge
    // number.
    ASSERT_GT(shown.size(), 2u);
    EXPECT_EQ(shown.substr(shown.size() - 2), "..");
    const std::string prefix = shown.substr(0, shown.size() - 2);
    EXPECT_EQ(longName.rfind(prefix, 0), 0u) << "a prefix of the name";
    const float width = title.transform().As<engine::RectTransform>()->rect().width;
    // The title's own text component is used for measuring. The prefix is measured without its two
    // dots: it is narrower than the field, and with one more character it no longer is.
    title.m_Text->SetText(prefix);
    EXPECT_LT(title.m_Text->preferredWidth(), width);
    title.m_Text->SetText(longName.substr(0, prefix.size() + 1));
    EXPECT_GE(title.m_Text->preferredWidth(), width) << "the longest prefix that fits";
    // The full name is kept apart from the text component, which by now holds only what was last
    // measured.
    EXPECT_EQ(title.text(), longName) << "the full name is kept";
    // A name that fits comes back as it is, without dots.
    EXPECT_EQ(title.AdjustDisplayText("Work", width), "Work");
}

TEST_F(IconGroupPanelTest, ARenameOpensOneDialogAtATimeAndTheConfirmedNameIsTheTitle) {
    Ref<IconGroupPanel> panel = Group("Games")->iconGroupPanel;
    IconGroupName& title = *panel->m_GroupTitleInputField;
    title.m_InteractiveItem->Click();
    // -1 stands for no dialog; the ids of opened dialogs start at 0.
    EXPECT_EQ(title.DialogID(), -1) << "outside edit mode the title takes no click";
    // Edit mode is switched on for this panel alone, which is enough to let its title take clicks.
    panel->OnEditorModeChanged(true);
    title.m_InteractiveItem->Click();
    const int first = title.DialogID();
    ASSERT_GE(first, 0);
    Frames(2);
    title.m_InteractiveItem->Click();
    EXPECT_EQ(title.DialogID(), first) << "no second dialog while the first is open";
    EXPECT_TRUE(DialogContainer::Instance()->GetDialog(first));

    // Called directly with the text a confirmed dialog would hand over; the dialog itself stays
    // untouched.
    title.OnEndEdit("Puzzles");
    EXPECT_EQ(panel->GetCurrentGroupName(), "Puzzles");
    EXPECT_FALSE(panel->UseDefaultGroupName());
    // Typing the default name of the current language counts as having no name of one's own, so
    // the title would follow the language again.
    title.OnEndEdit("Folder");
    EXPECT_TRUE(panel->UseDefaultGroupName());
}

TEST_F(IconGroupPanelTest, AHoverOfASideAreaInsertsOneGroupBesideAndNotBesideAnEmptyGroup) {
    Ref<IconGroupEntity> entity = Group("Games");
    // The place and the page flag are set by hand, as no page view lays this group out. The index
    // comes back in the insert request.
    entity->Index = 4;
    entity->IsFirstInPage = true;
    Ref<IconGroupPanel> panel = entity->iconGroupPanel;
    Ref<IconGroupSideArea> right = panel->m_IconGroupSideArea_Right;
    Ref<IconGroupSideArea> left = panel->m_IconGroupSideArea_Left;
    Ref<IconMotionAnchor> carried = Anchor("com.example.carried");
    // A group inserted by a hover takes its title from this name.
    Mediator.CachedGroupName = "Left behind";

    // Beside an empty group nothing is inserted.
    for (int i = 0; i < 30; ++i) {
        // Half a second in all, well over the 0.3 s that is enough below, so it is the empty group
        // that prevents the insert.
        right->OnHovering(carried);
        Frames(1);
    }
    EXPECT_TRUE(Inserts.empty());

    Fill(*panel, 1);
    Frames(60);  // a second since anything was inserted
    // 17 frames are 0.283 s, just short of the 0.3 s.
    for (int i = 0; i < 17; ++i) {
        right->OnHovering(carried);
        Frames(1);
    }
    EXPECT_TRUE(Inserts.empty()) << "not before 0.3 s";
    // The 18th frame reaches 0.3 s on paper, but sums of 1/60 are not exact, so a few more are
    // allowed. The loop ends with the insert, so no further hover slips in.
    for (int i = 0; i < 5 && Inserts.empty(); ++i) {
        right->OnHovering(carried);
        Frames(1);
    }
    ASSERT_EQ(Inserts.size(), 1u) << "at 0.3 s";
    // Held on, the hover inserts no second group.
    for (int i = 0; i < 12; ++i) {
        right->OnHovering(carried);
        Frames(1);
    }
    ASSERT_EQ(Inserts.size(), 1u) << "one insert for one hover";
    // The request names the index of the hovered group and the side apart from it: 1 for the right
    // area, -1 for the left.
    EXPECT_EQ(Inserts[0].index, 4);
    EXPECT_EQ(Inserts[0].forward, 1);
    EXPECT_EQ(Inserts[0].entity->iconGroupPanel->GetCurrentGroupName(), "Left behind");

    // Another area within a second of that insert does nothing; after it, it inserts in front.
    Frames(1);
    // 24 frames are 0.4 s, enough for a hover by itself. Since the insert, however, only 12 + 1 +
    // 24 = 37 frames have passed, about 0.62 s.
    for (int i = 0; i < 24; ++i) {
        left->OnHovering(carried);
        Frames(1);
    }
    EXPECT_EQ(Inserts.size(), 1u);
    // Brings the count to 67 frames, about 1.1 s after the insert, so the next hover is free to
    // insert again.
    Frames(30);
    for (int i = 0; i < 24; ++i) {
        left->OnHovering(carried);
        Frames(1);
    }
    ASSERT_EQ(Inserts.size(), 2u);
    EXPECT_EQ(Inserts[1].forward, -1);
}

TEST_F(IconGroupPanelTest, TheSideAreasFollowThePlaceOfTheirGroupOnItsPage) {
    Ref<IconGroupEntity> entity = Group("Games");
    Ref<IconGroupPanel> panel = entity->iconGroupPanel;
    Ref<IconGroupSideArea> right = panel->m_IconGroupSideArea_Right;
    const float width = right->AreaWidth();
    // A width of zero would make the doubled width below hold trivially.
    ASSERT_GT(width, 0.0f);
    entity->IsFirstInPage = false;
    entity->IsLastInPage = true;
    // The panel takes over the page flags during a frame, so setting them is not enough by itself.
    Frames(1);
    EXPECT_FALSE(panel->m_IconGroupSideArea_Left->sceneObject()->activeSelf());
    EXPECT_TRUE(right->IsExpanded());
    // The right area of the last group on a page is twice as wide, and the left area exists only
    // for the first group. Both go back when the flags change.
    EXPECT_FLOAT_EQ(right->transform().As<engine::RectTransform>()->rect().width, 2.0f * width);
    entity->IsFirstInPage = true;
    entity->IsLastInPage = false;
    Frames(1);
    EXPECT_TRUE(panel->m_IconGroupSideArea_Left->sceneObject()->activeSelf());
    EXPECT_FALSE(right->IsExpanded());
    EXPECT_FLOAT_EQ(right->transform().As<engine::RectTransform>()->rect().width, width);
}

TEST_F(IconGroupPanelTest, EditModeShakesTheIconsAndAnEmptiedGroupAsksOnceToBeDeleted) {
    Ref<IconGroupEntity> kept = Group("Kept");
    Ref<IconGroupEntity> emptied = Group("Emptied");
    Ref<IconGroupEntity> empty = Group("Empty");
    std::vector<Ref<IconMotionAnchor>> held = Fill(*kept->iconGroupPanel, 1);
    std::vector<Ref<IconMotionAnchor>> leaving = Fill(*emptied->iconGroupPanel, 1);
    // Each group is told directly, so the three start their checks in the same frame.
    for (const Ref<IconGroupEntity>& group : {kept, emptied, empty}) group->OnEditorModeChanged(true);
    EXPECT_TRUE(held[0]->relatedAppIcon->ShakeTween().IsPlaying());
    EXPECT_TRUE(kept->iconGroupPanel->m_GroupTitleInputField->interactable());

    // Checked 1.2 s after edit mode starts, then every 0.5 s.
    Frames(60);
    EXPECT_TRUE(Deletes.empty());
    // 75 frames are 1.25 s, so the first check at 1.2 s has run. "Emptied" still holds its icon
    // and is passed over.
    Frames(15);
    ASSERT_EQ(Deletes.size(), 1u);
    EXPECT_EQ(Deletes[0], empty);
    emptied->iconGroupPanel->ClearMotionAnchor(leaving[0]);
    // 115 frames are about 1.92 s, past the next check at 1.7 s, which is the first to find this
    // group empty.
    Frames(40);
    ASSERT_EQ(Deletes.size(), 2u);
    EXPECT_EQ(Deletes[1], emptied);
    // Two more seconds cover several checks, and both groups are still empty.
    Frames(120);
    EXPECT_EQ(Deletes.size(), 2u) << "each asks once";

    // Leaving edit mode checks once at once.
    Ref<IconGroupEntity> late = Group("Late");
    late->OnEditorModeChanged(true);
    // No frame passes between the two calls, so only the check made on leaving can have found the
    // group empty.
    late->OnEditorModeChanged(false);
    ASSERT_EQ(Deletes.size(), 3u);
    EXPECT_EQ(Deletes[2], late);
    // This group still holds its icon, so leaving stops the shaking but asks for no deletion.
    kept->OnEditorModeChanged(false);
    EXPECT_FALSE(held[0]->relatedAppIcon->ShakeTween().IsPlaying());
    EXPECT_EQ(Deletes.size(), 3u);
}

// The pages of their template, two pages full with five plain groups each.
class IconGroupSideAreaPageTest : public testing::PagesFixture {};

TEST_F(IconGroupSideAreaPageTest, TheRightAreaOfTheLastGroupOfAFullPageTurnsThePageInsteadOfInserting) {
    MakeView();
    // Ten equal groups fill two pages, so there is a page to turn to.
    View->FillData(Groups(0, 10, 0.585f));
    Settle();
    ASSERT_GE(View->PageCount(), 2);
    ASSERT_EQ(View->currentPageIndex(), 0);
    AppIconFactory::RegisterTemplates();
    IconGroupTemplates::Register();
    IconGroupMediator mediator;
    // Through the controller the mediator can tell whether the shown page is full.
    mediator.m_ScrolleViewController = Controller;
    IconGroupMediator::SetInstance(&mediator);
    int inserts = 0;
    const engine::EventToken token = IconGroupMediator::OnGroupInsert().Subscribe(
        [&](const Ref<IconGroupEntity>&, int, const engine::Vector3&, bool, int) { ++inserts; });
    // With room left on the page the hover would insert a group, so the rest of the test depends
    // on this.
    ASSERT_TRUE(mediator.IsCurrentPageFull());

    Ref<IconGroupEntity> entity = mediator.CreateNewGroup("Games");
    auto entry = std::make_shared<AppInfo>("Chess", "com.example.chess");
    entry->SetAppType(APPType::Native);
    Ref<AppIcon> icon = AppIconFactory::CreateAppIcon(*entry);
    icon->Init(entry);
    // The group needs an icon: beside an empty one a hover does nothing, and zero inserts would
    // then prove nothing.
    entity->iconGroupPanel->PlaceMotionAnchorToLast(icon->GetOrCreateMotionAnchor());
    // Set by hand, since this group was made by the mediator and is not among the view's data.
    entity->IsLastInPage = true;
    for (int i = 0; i < 24; ++i) {
        entity->iconGroupPanel->m_IconGroupSideArea_Right->OnHovering(icon->motionAnchor);
        Frames(1, k_Frame);
    }
    Settle();
    EXPECT_EQ(inserts, 0);
    EXPECT_EQ(View->currentPageIndex(), 1) << "the page turned instead";
    // The callback refers to locals of this test, so it has to be removed before they go out of
    // scope.
    IconGroupMediator::OnGroupInsert().Unsubscribe(token);
}

}  // namespace
}  // namespace dirudu
