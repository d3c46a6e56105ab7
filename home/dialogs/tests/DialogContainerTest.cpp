/*
 * Checks how dialogs are built, queued, shown one at a time, looked up and closed through
 * DialogContainer, on an engine host that the tests step by hand. A builder makes a view from a
 * registered template and normally adds it to a container, which shows it or lets it wait by
 * priority. The tests step the host past fades and alive times, then compare what is shown,
 * waiting or destroyed. Many checks use a Ref as a boolean, because it turns false once its object
 * is destroyed. The fixture registers the templates before a test body runs.
 */
#include "home/dialogs/DialogContainer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Texture2D.h"
#include "engine/templates/Templates.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "home/dialogs/BaseDialogBuilder.h"
#include "home/dialogs/DialogTemplates.h"
#include "home/dialogs/MessageDialog.h"
#include "home/dialogs/MessageDialog_Common.h"
#include "home/dialogs/SimpleDialog_Common.h"

namespace dirudu {
namespace {

using engine::Ref;

// A dialog of a chosen rank on a bare view, kept until it is closed.
struct RankedDialog : BaseDialog {
    // The builder looks its template up as Views/Dialogs/ plus this name, so it has to agree with
    // the path registered in SetUp.
    static constexpr const char* ClassName = "RankedDialog";
    // Entering and leaving go through the shared fades, which gives ranked dialogs the delays that
    // the closing test measures.
    void OnEnter() override { FadeInThenEnter(); }
    void OnExit() override { FadeOutThenExit(); }
};

// A dialog no template is registered for.
struct UnbuiltDialog : BaseDialog {
    static constexpr const char* ClassName = "UnbuiltDialog";
};

class DialogContainerTest : public ::testing::Test {
protected:
    // Registers the real dialog templates plus one for RankedDialog. That view carries only a
    // RectTransform and the dialog itself, so the scheduling tests depend on no texts, icons or
    // layout.
    void SetUp() override {
        DialogTemplates::Register();
        engine::Templates::Register("Views/Dialogs/RankedDialog", [] {
            Ref<engine::SceneObject> view = engine::SceneObject::Create("RankedDialog");
            view->AddComponent<engine::RectTransform>();
            view->AddComponent<RankedDialog>();
            return view;
        });
    }
    // Advances the host in steps of 0.01 s. Adding 0.5 before the cast rounds to the nearest
    // count: 0.13 s gives 13 steps even if the float product lands just under 13, where plain
    // truncation would give 12.
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 100.0f + 0.5f); ++i) m_Host.Step(0.01f);
    }
    // Builds a dialog without queueing it (the false argument), sets its rank and only then adds
    // it to the default container. The order matters because Add decides by priority whether the
    // dialog is shown or waits.
    static Ref<RankedDialog> Ranked(int rank, Ref<DialogContainer> container = nullptr) {
        Ref<RankedDialog> dialog = BaseDialogBuilder<RankedDialog>().Create(container, false);
        dialog->SetPriority(static_cast<DialogPriority>(rank));
        DialogContainer::Instance()->Add(dialog);
        return dialog;
    }
    // Constructed before SetUp runs and anew for each test, as gtest makes a fresh fixture object
    // every time, so no clock or scene is shared between tests.
    engine::Host m_Host;
};

// Follows three dialogs of equal priority through the queue. The first has the container to
// itself, the other two wait, and each one that expires hands over to the next in order of
// arrival.
TEST_F(DialogContainerTest, DialogsShowOneAtATimeForTheirAliveTimeInTheOrderTheyCame) {
    auto first = MessageDialog::Builder().SetMessage("first").SetAliveTimeout(1.0f).SetLabel("A").Create();
    auto second = MessageDialog_Common::Builder().SetMessage("second").SetAliveTimeout(2.0f).Create();
    auto third = MessageDialog::Builder().SetMessage("third").Create();
    ASSERT_TRUE(first && second && third);
    Ref<DialogContainer> dialogs = DialogContainer::Instance();
    EXPECT_EQ(dialogs->current(), first);
    EXPECT_TRUE(first->IsShown());
    EXPECT_FALSE(second->IsShown());
    EXPECT_FLOAT_EQ(third->m_AliveTimeout, 5.0f) << "the default alive time";
    EXPECT_NE(first->id, second->id);
    EXPECT_EQ(first->transform()->parent(), dialogs->GetAnchor()) << "the view under the content";
    EXPECT_EQ(first->sceneObject()->name(), "MessageDialog");
    EXPECT_FALSE(second->sceneObject()->activeSelf()) << "a waiting view is inactive";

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
    // The second one took over between 1.1 and 1.2 s and needs about 0.15 + 2.0 s, so it is over
    // by roughly 3.35 s, within the 3.4 s reached here.
    Seconds(2.2f);
    EXPECT_EQ(dialogs->current(), third);
    EXPECT_EQ(dialogs->pendingCount(), 0u);
}

// Each row adds dialogs of the given numbers (closing by index where the number is negative:
// -1 closes the first added, -2 the second, …) and then expects which added ones are shown, one
// after the other, as the shown one is closed each time.
TEST_F(DialogContainerTest, SchedulingByPriority) {
    // One row of the table, run against the same default container as the rows before it.
    struct Case {
        const char* name;
        std::vector<int> steps;
        std::vector<int> shownInTurn;  // indices of the added dialogs
    };
    // The rule behind the rows: after an add, the smallest waiting number is compared with the
    // shown one and replaces it only if greater. In {3, 0, 7} the waiting 0 is the smallest, so 7
    // cannot push in. In {2, 1, 5, -2, 4} closing the 1 leaves 5 waiting, then 4 becomes the
    // smallest and, being greater than 2, takes its place. With four equal numbers the heap holds
    // 1, 2, 3; removing 1 moves the last entry, 3, to the top, so 3 leaves before 2.
    const std::vector<Case> cases{
        {"a greater number takes the place of the shown one", {0, 7}, {1}},
        {"a smaller number waits", {7, 0}, {0, 1}},
        {"a waiting smaller number keeps a greater one out", {3, 0, 7}, {0, 1, 2}},
        {"closing a waiting one changes nothing shown; the next greater one still pushes in", {2, 1, 5, -2, 4}, {3, 2}},
        {"equal numbers leave in heap order", {1, 1, 1, 1}, {0, 1, 3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<DialogContainer> dialogs = DialogContainer::Instance();
        std::vector<Ref<RankedDialog>> added;
        for (int step : c.steps) {
            // A step of -2 becomes index 1. The closed dialog keeps its slot in the list, so later
            // dialogs keep their indices: in the fourth row the 4 is index 3.
            if (step < 0) {
                dialogs->CloseDialog(added[static_cast<std::size_t>(-step - 1)]->id);
                continue;
            }
            added.push_back(Ranked(step));
        }
        for (int index : c.shownInTurn) {
            // An assertion that stops the test here, because going on would close the wrong dialog
            // and make the remaining turns meaningless.
            ASSERT_EQ(dialogs->current(), added[static_cast<std::size_t>(index)]);
            // Dialogs already destroyed have a false Ref and are passed over; of those left,
            // exactly the expected one may report itself as shown.
            for (const auto& dialog : added)
                if (dialog) {
                    EXPECT_EQ(dialog->IsShown(), dialog == added[static_cast<std::size_t>(index)]);
                }
            dialogs->CloseDialog(dialogs->current()->id);
        }
        // The container has to be empty at this point, also because the next row starts with it.
        EXPECT_FALSE(dialogs->current());
        EXPECT_EQ(dialogs->pendingCount(), 0u) << "a dialog that gave way is not queued again";
    }
}

// Uses a second container beside the default one to separate what is shared from what is not: ids
// come from one counter, the queues are separate, and a label search goes to the default container
// whichever container it is called on.
TEST_F(DialogContainerTest, IdsCountAcrossContainersAndLabelsAreLookedUpInTheDefaultOne) {
    Ref<DialogContainer> main = DialogContainer::Instance();
    Ref<DialogContainer> phone = engine::SceneObject::Create("PhoneDialogs")->AddComponent<DialogContainer>();
    // New views are parented under Content, so it is set before the first dialog is created in
    // this container.
    phone->Content = phone->transform();
    auto first = MessageDialog::Builder().SetMessage("a").SetLabel("L").Create(main);
    auto second = MessageDialog::Builder().SetMessage("b").SetLabel("P").Create(phone);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(second->id, first->id + 1);
    EXPECT_EQ(second->transform()->parent(), phone->transform()) << "under the container's content";

    auto unlabelled = MessageDialog::Builder().SetMessage("c").Create(main);
    EXPECT_EQ(phone->GetDialogByLabel<MessageDialog>("L"), first) << "searched in the default container";
    // The dialog labelled P is being shown by this very container, yet the search does not look
    // there.
    EXPECT_FALSE(phone->GetDialogByLabel<MessageDialog>("P"));
    EXPECT_FALSE(main->GetDialogByLabel<MessageDialog_Common>("L")) << "another class";
    EXPECT_FALSE(main->GetDialogByLabel<MessageDialog>("")) << "no label never matches";
    auto twin = MessageDialog::Builder().SetMessage("d").SetLabel("L").Create(main);
    // The predicate also fits the two waiting dialogs, so the result depends on the shown one
    // being tried before the queue.
    EXPECT_EQ(main->GetDialog([](const BaseDialog& dialog) { return dialog.id > 0; }), first) << "the shown one first";
    // Closing the first dialog brings up the unlabelled one, which arrived before the twin. The
    // search then has to pass over the shown dialog and find the twin among the waiting.
    main->CloseDialog(first->id);
    EXPECT_EQ(main->GetDialogByLabel<MessageDialog>("L"), twin) << "then the last waiting match";

    // A second close is harmless; the dialog's own close goes to its container.
    second->Close();
    // No frame has run since the first call, so the dialog object still exists and this call
    // reaches one that is already closing.
    second->Close();
    EXPECT_FALSE(phone->current());
    EXPECT_EQ(main->current(), unlabelled);
}

TEST_F(DialogContainerTest, AMissingTemplateBuildsNothingAndOneLineSaysWhy) {
    engine::testing::LogCapture log;
    // The template is missing, not the container: Create gets a valid container, fails to find the
    // view and returns null without queueing anything.
    EXPECT_FALSE(BaseDialogBuilder<UnbuiltDialog>().Create(DialogContainer::Instance()));
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Views/Dialogs/UnbuiltDialog"));
    EXPECT_EQ(DialogContainer::Instance()->pendingCount(), 0u);
}

// Runs outside the fixture and so has no Host of its own. Create then finds no container, logs an
// error and returns null.
TEST(DialogBuilderTest, WithoutAnyContainerNothingIsBuilt) {
    engine::testing::LogCapture log;
    EXPECT_FALSE(MessageDialog::Builder().SetMessage("m").Create());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "dialog container is null"));
}

TEST_F(DialogContainerTest, AShownDialogWhoseViewWasDestroyedElsewhereIsGone) {
    Ref<DialogContainer> dialogs = DialogContainer::Instance();
    auto gone = MessageDialog::Builder().SetMessage("gone").Create();
    ASSERT_TRUE(gone && gone->IsShown());
    // Copied while the dialog is alive, since it can't be read through the Ref after the view is
    // destroyed.
    const int id = gone->id;
    engine::Object::Destroy(gone->sceneObject());
    // The destruction has taken effect after this frame. No close was requested, so the container
    // has to notice by itself that its current dialog is gone.
    m_Host.Step(0.01f);
    EXPECT_FALSE(dialogs->current());
    EXPECT_FALSE(dialogs->GetDialog<MessageDialog>(id));
    auto next = MessageDialog::Builder().SetMessage("next").Create();
    EXPECT_EQ(dialogs->current(), next) << "shown at once";
}

// Measures the handover on one time line, counted from the close of the first dialog: the next one
// is current at 0 s, still hidden at 0.13 s, visible at 0.17 s, and the close action of the first
// runs between 0.27 and 0.32 s. The checks keep a few steps away from 0.15 and 0.30 s, which
// leaves room for a frame of delay.
TEST_F(DialogContainerTest, ClosingFadesOutBeforeTheCloseActionAndTheNextFadesIn) {
    Ref<DialogContainer> dialogs = DialogContainer::Instance();
    int closedA = 0, closedC = 0, shownB = 0;
    auto a = Ranked(0);
    auto b = Ranked(0);
    auto c = Ranked(0);
    a->OnClose = [&] { ++closedA; };
    b->OnShow = [&] { ++shownB; };
    c->OnClose = [&] { ++closedC; };
    // Lets the first dialog finish its 0.15 s fade-in, so the close below starts from a fully
    // shown dialog.
    Seconds(0.2f);
    // The third dialog is still waiting, so closing it just takes it out of the queue; its OnClose
    // counter must stay at zero to the end.
    dialogs->CloseDialog(c->id);
    EXPECT_EQ(dialogs->pendingCount(), 1u);
    dialogs->CloseDialog(a->id);
    EXPECT_EQ(dialogs->current(), b) << "entered at once";
    EXPECT_FALSE(b->IsVisible());
    EXPECT_FALSE(b->sceneObject()->activeSelf());
    Seconds(0.13f);
    EXPECT_FALSE(b->IsVisible());
    EXPECT_TRUE(a) << "still fading out";
    Seconds(0.04f);
    EXPECT_TRUE(b->IsVisible());
    EXPECT_TRUE(b->sceneObject()->activeSelf());
    EXPECT_FLOAT_EQ(b->transform()->localScale().x, BaseDialog::GetScale());
    EXPECT_EQ(shownB, 1);
    Seconds(0.1f);
    EXPECT_EQ(closedA, 0);
    Seconds(0.05f);
    EXPECT_EQ(closedA, 1) << "0.30 s after the close";
    // The close action runs before the view is destroyed; one more frame is stepped before the Ref
    // is expected to be empty.
    m_Host.Step(0.01f);
    EXPECT_FALSE(a);
    EXPECT_FALSE(c) << "a waiting dialog that is closed is destroyed";
    EXPECT_EQ(closedC, 0) << "and runs no close action";
    EXPECT_EQ(dialogs->current(), b);
}

TEST_F(DialogContainerTest, AShownDialogAskedForAsAnotherClassIsLoggedAndRefused) {
    engine::testing::LogCapture log;
    auto tip = SimpleDialog_Common::Builder().SetIcon("Views/Dialogs/Icons/Nowhere").SetMessage("m").Create();
    ASSERT_TRUE(tip && tip->IsShown()) << "shown without its icon";
    // Pins the count at one for the icon that wasn't found, so that the second error below can
    // only come from the lookup by the wrong class.
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Views/Dialogs/Icons/Nowhere"));
    EXPECT_FALSE(DialogContainer::Instance()->GetDialog<MessageDialog>(tip->id));
    EXPECT_EQ(log.Count(engine::LogType::Error), 2u) << "the shown dialog asked for as another class";
}

TEST_F(DialogContainerTest, AMessageViewsHeightFollowsItsLines) {
    struct Case {
        const char* text;
        float height;
    };
    // A line break at the end adds no line, so "one\n" stays at the height of one line, and \r\n
    // counts as a single break, which makes the fourth text three lines and 256 high.
    for (const Case& c : std::vector<Case>{{"one", 168}, {"one\n", 168}, {"one\ntwo", 235}, {"1\r\n2\n3", 256},
                                           {"1\n2\n3\n4", 276}, {"", 276}}) {
        SCOPED_TRACE(c.text);
        auto dialog = MessageDialog_Common::Builder().SetMessage(c.text).Create();
        ASSERT_TRUE(dialog && dialog->IsShown());
        EXPECT_FLOAT_EQ(dialog->rect()->sizeDelta().y, c.height);
        EXPECT_FLOAT_EQ(dialog->rect()->sizeDelta().x, 600.0f) << "the width stays";
        // The lines are counted for the height only; the text itself keeps its breaks unchanged.
        EXPECT_EQ(dialog->m_Message->text(), c.text);
        // Without this close the next row's dialog would wait behind this one and fail its IsShown
        // assertion.
        dialog->Close();
    }
}

TEST_F(DialogContainerTest, AMessageTakesItsBackgroundLayoutAndTimeout) {
    auto media = MessageDialog_Common::Builder().SetMessage("m").SetMediaPlayerState(true).SetAliveTimeout(-1).SetLandscape().Create();
    ASSERT_TRUE(media);
    EXPECT_TRUE(media->m_BgOutLineMediaObj->activeSelf());
    EXPECT_FALSE(media->m_BgOutLineObj->activeSelf());
    // Compares the angle between the two rotations, with a tolerance, because the components of a
    // quaternion that went through float arithmetic need not match exactly.
    EXPECT_TRUE(engine::Quaternion::Angle(media->transform()->rotation(), engine::Quaternion::Euler(0, 0, 90)) < 0.1f);
    // Well beyond the five seconds a MessageDialog lives by default.
    Seconds(8.0f);
    EXPECT_TRUE(media->IsShown()) << "timeout -1 never closes";
    media->Close();

    auto plain = MessageDialog::Builder().SetMessage("m").SetLeftAlignment(true).Create();
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->m_Message->alignment(), engine::TextAnchor::MiddleLeft);
    auto kept = MessageDialog::Builder().SetMessage("m").SetLeftAlignment(false).Create();
    EXPECT_EQ(kept->m_Message->alignment(), engine::TextAnchor::MiddleCenter) << "the template's alignment";
}

TEST_F(DialogContainerTest, ASimpleDialogHoldsItsIconAndGrowsWithItsMessage) {
    Ref<engine::Texture2D> texture = engine::Object::New<engine::Texture2D>(4, 4);
    // Gives the builder both a template path and a texture for the icon, to settle which one is
    // used when both are set.
    auto tip = SimpleDialog_Common::Builder()
                   .SetIcon(DialogTemplates::AppLimitIcon)
                   .SetIcon(Ref<engine::Texture>(texture))
                   .SetMessage("At most 3 windows")
                   .SetAliveTimeout(3.82f)
                   .SetLabel("WidgetManager")
                   .Create();
    ASSERT_TRUE(tip && tip->IsShown());
    EXPECT_TRUE(tip->m_IconAnchor->Find("AppLimit")) << "the icon template";
    EXPECT_EQ(tip->m_IconPath, DialogTemplates::AppLimitIcon);
    EXPECT_FALSE(tip->m_IconRawImage->sceneObject()->activeSelf()) << "the path wins over the texture";
    EXPECT_EQ(tip->m_Message->text(), "At most 3 windows");

    // Its height follows the message's beyond the template's 26 units.
    const float initial = tip->m_InitialSizeY;
    // The message grows from 26 to 78 units, which is 52 more, and the dialog grows by the same
    // 52. No frame is stepped, so the dialog reacts to the size change itself.
    tip->m_Message->rectTransform()->SetSizeDelta(engine::Vector2(560, 78));
    EXPECT_FLOAT_EQ(tip->rect()->sizeDelta().y, initial + 52.0f);
    // Back at 26 the dialog returns to its initial height: the extra is worked out from the stored
    // initial size each time and does not add up over changes.
    tip->m_Message->rectTransform()->SetSizeDelta(engine::Vector2(560, 26));
    EXPECT_FLOAT_EQ(tip->rect()->sizeDelta().y, initial);
    tip->Close();

    auto textured = SimpleDialog_Common::Builder().SetIcon(Ref<engine::Texture>(texture)).SetMessage("t").Create();
    ASSERT_TRUE(textured);
    EXPECT_TRUE(textured->m_IconRawImage->sceneObject()->activeSelf());
    EXPECT_EQ(textured->m_IconRawImage->texture(), texture);
    Seconds(10.0f);
    EXPECT_TRUE(textured->IsShown()) << "a simple dialog without a timeout stays";
}

}  // namespace
}  // namespace dirudu
