#include "home/dialogs/DialogContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/templates/Templates.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "home/dialogs/DialogTemplates.h"
#include "home/dialogs/MessageDialog.h"
#include "home/dialogs/MessageDialog_Common.h"
#include "home/dialogs/SimpleDialog_Common.h"

namespace dirudu {
namespace {

class DialogContainerTest : public ::testing::Test {
protected:
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 100.0f + 0.5f); ++i) m_Host.Step(0.01f);
    }
    engine::Host m_Host;
};

TEST_F(DialogContainerTest, DialogsShowOneAtATimeForTheirAliveTimeInTheOrderTheyCame) {
    auto first = MessageDialog::Builder().SetMessage("first").SetAliveTimeout(1.0f).SetLabel("A").Create();
    auto second = MessageDialog_Common::Builder().SetMessage("second").SetAliveTimeout(2.0f).Create();
    auto third = MessageDialog::Builder().SetMessage("third").Create();
    ASSERT_TRUE(first && second && third);
    engine::Ref<DialogContainer> dialogs = DialogContainer::Instance();
    EXPECT_EQ(dialogs->current(), first);
    EXPECT_TRUE(first->IsShown());
    EXPECT_FALSE(second->IsShown());
    EXPECT_FLOAT_EQ(third->aliveTimeout, 5.0f) << "the default alive time";
    EXPECT_NE(first->id, second->id);

    // Found by id as shown or waiting, and only as its own type; by label likewise.
    EXPECT_EQ(dialogs->GetDialog<MessageDialog>(first->id), first);
    EXPECT_EQ(dialogs->GetDialog<MessageDialog_Common>(second->id), second);
    EXPECT_FALSE(dialogs->GetDialog<MessageDialog>(second->id));
    EXPECT_EQ(dialogs->GetDialogByLabel<MessageDialog>("A"), first);
    EXPECT_FALSE(dialogs->GetDialogByLabel<MessageDialog_Common>("A"));

    // The alive time runs from the end of the 0.15 s fade-in.
    Seconds(1.1f);
    EXPECT_TRUE(first->IsShown());
    Seconds(0.1f);
    EXPECT_FALSE(first->IsShown()) << "closed after its alive time";
    EXPECT_EQ(dialogs->current(), second);
    EXPECT_FALSE(dialogs->GetDialog<MessageDialog>(first->id));
    Seconds(2.2f);
    EXPECT_EQ(dialogs->current(), third);
    EXPECT_EQ(dialogs->pendingCount(), 0u);
}

// A dialog of a chosen rank, kept until it is closed.
struct RankedDialog : BaseDialog {
    explicit RankedDialog(int rank) : rank(rank) { aliveTimeout = 0.0f; }
    int Priority() const override { return rank; }
    int rank;
};

TEST_F(DialogContainerTest, AGreaterNumberTakesTheShownPlaceUnlessASmallerOrEqualOneWaits) {
    engine::Ref<DialogContainer> dialogs = DialogContainer::Instance();
    const auto add = [&](int rank) {
        auto dialog = std::make_shared<RankedDialog>(rank);
        dialogs->Add(dialog);
        return dialog;
    };
    // A question over a message: the message goes.
    auto message = add(0);
    auto question = add(7);
    EXPECT_EQ(dialogs->current(), question);
    EXPECT_FALSE(message->IsShown());
    EXPECT_EQ(dialogs->pendingCount(), 0u) << "a dialog that gave way is not queued again";
    // A message under a question waits for it.
    auto waiting = add(0);
    EXPECT_EQ(dialogs->current(), question);
    dialogs->Close(question->id);
    EXPECT_EQ(dialogs->current(), waiting);
    dialogs->Close(waiting->id);

    // With a smaller number waiting, a greater one does not push in.
    auto shown = add(3);
    auto small = add(0);
    auto great = add(7);
    EXPECT_EQ(dialogs->current(), shown);
    dialogs->Close(shown->id);
    EXPECT_EQ(dialogs->current(), small);
    dialogs->Close(small->id);
    EXPECT_EQ(dialogs->current(), great);
}

// Each row adds dialogs of the given numbers (closing by index where the number is negative:
// -1 closes the first added, -2 the second, …) and then expects which added ones are shown, one
// after the other, as the shown one is closed each time.
TEST_F(DialogContainerTest, SchedulingByPriority) {
    struct Case {
        const char* name;
        std::vector<int> steps;
        std::vector<int> shownInTurn;  // indices of the added dialogs
    };
    const std::vector<Case> cases{
        {"a greater number takes the place of the shown one", {0, 7}, {1}},
        {"a smaller number waits", {7, 0}, {0, 1}},
        {"a waiting smaller number keeps a greater one out", {3, 0, 7}, {0, 1, 2}},
        {"closing a waiting one changes nothing shown; the next greater one still pushes in", {2, 1, 5, -2, 4}, {3, 2}},
        {"equal numbers leave in heap order", {1, 1, 1, 1}, {0, 1, 3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Ref<DialogContainer> dialogs = DialogContainer::Instance();
        std::vector<std::shared_ptr<RankedDialog>> added;
        for (int step : c.steps) {
            if (step < 0) {
                dialogs->Close(added[static_cast<std::size_t>(-step - 1)]->id);
                continue;
            }
            added.push_back(std::make_shared<RankedDialog>(step));
            dialogs->Add(added.back());
        }
        for (int index : c.shownInTurn) {
            ASSERT_EQ(dialogs->current(), added[static_cast<std::size_t>(index)]);
            for (const auto& dialog : added) EXPECT_EQ(dialog->IsShown(), dialog == added[static_cast<std::size_t>(index)]);
            dialogs->Close(dialogs->current()->id);
        }
        EXPECT_FALSE(dialogs->current());
        EXPECT_EQ(dialogs->pendingCount(), 0u);
    }
}

TEST_F(DialogContainerTest, IdsCountAcrossContainersAndLabelsAreLookedUpInTheDefaultOne) {
    engine::Ref<DialogContainer> main = DialogContainer::Instance();
    engine::Ref<DialogContainer> phone = engine::SceneObject::Create("PhoneDialogs")->AddComponent<DialogContainer>();
    phone->Content = phone->transform();
    auto first = MessageDialog::Builder().SetMessage("a").SetLabel("L").Create(main);
    auto second = MessageDialog::Builder().SetMessage("b").SetLabel("P").Create(phone);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(second->id, first->id + 1);
    EXPECT_EQ(second->panel()->transform()->parent(), phone->transform()) << "under the container's content";

    auto unlabelled = MessageDialog::Builder().SetMessage("c").Create(main);
    EXPECT_EQ(phone->GetDialogByLabel<MessageDialog>("L"), first) << "searched in the default container";
    EXPECT_FALSE(phone->GetDialogByLabel<MessageDialog>("P"));
    EXPECT_FALSE(main->GetDialogByLabel<MessageDialog_Common>("L")) << "another class";
    EXPECT_FALSE(main->GetDialogByLabel<MessageDialog>("")) << "no label never matches";
    auto twin = MessageDialog::Builder().SetMessage("d").SetLabel("L").Create(main);
    EXPECT_EQ(main->GetDialog([](const BaseDialog& dialog) { return dialog.id > 0; }), first) << "the shown one first";
    main->Close(first->id);
    EXPECT_EQ(main->GetDialogByLabel<MessageDialog>("L"), twin) << "then the last waiting match";

    // A second close is harmless; the dialog's own close goes to its container.
    second->Close();
    second->Close();
    EXPECT_FALSE(phone->current());
    EXPECT_EQ(main->current(), unlabelled);
}

TEST_F(DialogContainerTest, AShownDialogWhosePanelWasDestroyedElsewhereIsGone) {
    engine::Ref<DialogContainer> dialogs = DialogContainer::Instance();
    auto gone = MessageDialog::Builder().SetMessage("gone").Create();
    ASSERT_TRUE(gone && gone->IsShown());
    engine::Object::Destroy(gone->panel());
    m_Host.Step(0.01f);
    EXPECT_FALSE(dialogs->current());
    EXPECT_FALSE(dialogs->GetDialog<MessageDialog>(gone->id));
    auto next = MessageDialog::Builder().SetMessage("next").Create();
    EXPECT_EQ(dialogs->current(), next) << "shown at once";
}

TEST_F(DialogContainerTest, ClosingFadesOutBeforeTheCloseActionAndTheNextFadesIn) {
    engine::Ref<DialogContainer> dialogs = DialogContainer::Instance();
    int closedA = 0, closedC = 0, shownB = 0;
    auto a = std::make_shared<RankedDialog>(0);
    auto b = std::make_shared<RankedDialog>(0);
    auto c = std::make_shared<RankedDialog>(0);
    a->OnClose = [&] { ++closedA; };
    b->OnShow = [&] { ++shownB; };
    c->OnClose = [&] { ++closedC; };
    dialogs->Add(a);
    dialogs->Add(b);
    dialogs->Add(c);
    Seconds(0.2f);
    dialogs->Close(c->id);
    EXPECT_EQ(dialogs->pendingCount(), 1u);
    dialogs->Close(a->id);
    EXPECT_EQ(dialogs->current(), b) << "entered at once";
    EXPECT_FALSE(b->IsVisible());
    Seconds(0.13f);
    EXPECT_FALSE(b->IsVisible());
    EXPECT_TRUE(a->panel()) << "still fading out";
    Seconds(0.04f);
    EXPECT_TRUE(b->IsVisible());
    EXPECT_EQ(shownB, 1);
    Seconds(0.1f);
    EXPECT_EQ(closedA, 0);
    Seconds(0.05f);
    EXPECT_EQ(closedA, 1) << "0.30 s after the close";
    EXPECT_FALSE(a->panel());
    EXPECT_EQ(closedC, 0) << "a waiting dialog that is closed runs no close action";
    a->Close();
    EXPECT_EQ(dialogs->current(), b) << "a second close is harmless";
}

TEST_F(DialogContainerTest, AWrongClassOrAMissingIconIsLoggedAndRefused) {
    engine::testing::LogCapture log;
    auto tip = SimpleDialog_Common::Builder().SetIcon("Views/Dialogs/Icons/Nowhere").SetMessage("m").Create();
    ASSERT_TRUE(tip && tip->IsShown()) << "shown without its icon";
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Views/Dialogs/Icons/Nowhere"));
    EXPECT_FALSE(DialogContainer::Instance()->GetDialog<MessageDialog>(tip->id));
    EXPECT_EQ(log.Count(engine::LogType::Error), 2u) << "the shown dialog asked for as another class";
}

TEST_F(DialogContainerTest, AMessagePanelsHeightFollowsItsLines) {
    struct Case {
        const char* text;
        float height;
    };
    for (const Case& c : std::vector<Case>{{"one", 168}, {"one\n", 168}, {"one\ntwo", 235}, {"1\r\n2\n3", 256},
                                           {"1\n2\n3\n4", 276}, {"", 276}}) {
        SCOPED_TRACE(c.text);
        auto dialog = MessageDialog_Common::Builder().SetMessage(c.text).Create();
        ASSERT_TRUE(dialog && dialog->IsShown());
        EXPECT_FLOAT_EQ(dialog->panel()->GetComponent<engine::RectTransform>()->sizeDelta().y, c.height);
        dialog->Close();
    }
}

TEST_F(DialogContainerTest, APanelHoldsTheTextAndTheIconTemplate) {
    DialogTemplates::Register();
    auto tip = SimpleDialog_Common::Builder()
                   .SetIcon(DialogTemplates::AppLimitIcon)
                   .SetMessage("At most 3 windows")
                   .SetAliveTimeout(3.82f)
                   .SetLabel("WidgetManager")
                   .Create();
    ASSERT_TRUE(tip && tip->IsShown());
    engine::Ref<engine::SceneObject> panel = tip->panel();
    EXPECT_TRUE(panel->transform()->Find("AppLimit"));
    EXPECT_TRUE(panel->transform()->Find("Message"));
    DialogContainer::Instance()->Close(tip->id);
    EXPECT_FALSE(tip->IsShown());
    EXPECT_FALSE(DialogContainer::Instance()->current());
}

}  // namespace
}  // namespace dirudu
