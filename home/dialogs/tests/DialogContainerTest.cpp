#include "home/dialogs/DialogContainer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/templates/Templates.h"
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

    Seconds(0.9f);
    EXPECT_TRUE(first->IsShown());
    Seconds(0.2f);
    EXPECT_FALSE(first->IsShown()) << "closed after its alive time";
    EXPECT_EQ(dialogs->current(), second);
    EXPECT_FALSE(dialogs->GetDialog<MessageDialog>(first->id));
    Seconds(2.05f);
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
