/*
 * Checks that the edit-mode event is raised only when the mode really changes, and that
 * subscribing does not replay the current mode. The mode and its event are static, so each test
 * has to leave them as it found them.
 */
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "home/icons/IconGroupMediator.h"

namespace dirudu {
namespace {

class IconEditModeTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Unsubscribes before the mode is reset, so the test's own listeners do not hear the
        // reset.
        for (engine::EventToken token : m_Tokens) IconGroupMediator::OnEditorModeChanged().Unsubscribe(token);
        IconGroupMediator::SetIconEditorMode(false);
    }
    std::vector<bool>& Listen() {
        m_Heard.emplace_back();
        std::vector<bool>* heard = &m_Heard.back();
        m_Tokens.push_back(IconGroupMediator::OnEditorModeChanged().Subscribe([heard](bool on) { heard->push_back(on); }));
        return *heard;
    }
    std::vector<engine::EventToken> m_Tokens;
    // A deque, since adding at its end leaves existing elements in place: the pointers and
    // references Listen handed out stay good after further calls.
    std::deque<std::vector<bool>> m_Heard;
};

TEST_F(IconEditModeTest, SettingTheSameModeAgainRaisesNothing) {
    std::vector<bool>& heard = Listen();
    IconGroupMediator::SetIconEditorMode(true);
    IconGroupMediator::SetIconEditorMode(true);
    EXPECT_EQ(heard, (std::vector<bool>{true}));
    EXPECT_TRUE(IconGroupMediator::IsIconEditorMode());
}

TEST_F(IconEditModeTest, ASubscriberAddedWhileOnHearsOnlyTheNextChange) {
    IconGroupMediator::SetIconEditorMode(true);
    std::vector<bool>& late = Listen();
    EXPECT_TRUE(late.empty());
    IconGroupMediator::SetIconEditorMode(true);
    EXPECT_TRUE(late.empty());
    IconGroupMediator::SetIconEditorMode(false);
    EXPECT_EQ(late, (std::vector<bool>{false}));
}

}  // namespace
}  // namespace dirudu
