#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/LogType.h"
#include "framework/account/AccountManager.h"
#include "framework/account/AuthingUserData.h"
#include "framework/events/CallbackUtil.h"
#include "framework/tests/settings/SettingsTestSupport.h"
#include "phone/app/AccountService.h"

namespace dirudu {
namespace {

// The manager against the simulated phone's account service; the sign-in state is the test's.
class AccountManagerTest : public testing::SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        Start();
        CallbackUtil::Init();
        m_Manager = std::make_unique<AccountManager>();
        m_Manager->SetUserIdSource([this] { return m_UserId; }, [this] { ++m_ForceReads; m_UserId = m_UserIdAfterRead; });
        // No account service here: a profile request fails at once.
        m_Manager->accountServer().SetServiceSettings([address = testing::SilentLoopbackAddress()] { return address; },
                                                      [] { return true; });
    }
    void TearDown() override {
        m_Manager.reset();
        SettingsFixture::TearDown();
    }

    std::string m_UserId = "zv-10001";
    std::string m_UserIdAfterRead;
    int m_ForceReads = 0;
    std::unique_ptr<AccountManager> m_Manager;
};

TEST_F(AccountManagerTest, ManyAskersShareOneTokenRequestAndTheTokenIsNeverLogged) {
    m_Manager->nativeManager().Init();
    m_Manager->nativeManager().AddTokenListener(m_Manager.get());
    int tokenChanges = 0;
    m_Manager->AddTokenListener(AccountManager::TokenCallback([&](bool, std::string) { ++tokenChanges; }));
    std::vector<std::string> answers;
    auto asker = [&](bool ok, std::string token) { answers.push_back(ok ? token : "<fail>"); };
    m_Manager->GetTokenAync(AccountManager::TokenCallback(asker));
    m_Manager->GetTokenAync(AccountManager::TokenCallback(asker));
    EXPECT_EQ(m_Manager->accountState(), AccountState::PullToken);
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 2; }, 5000));
    Settle();
    const std::string token = Phone().Account().Token();
    EXPECT_EQ(answers, (std::vector<std::string>{token, token}));
    // One answer from the phone: one request was made.
    EXPECT_EQ(tokenChanges, 1);
    EXPECT_EQ(m_Manager->accountState(), AccountState::GetTokenSuc);

    // Held now: answered at once.
    m_Manager->GetTokenAync(AccountManager::TokenCallback(asker));
    EXPECT_EQ(answers.size(), 3u);
    EXPECT_EQ(Log().CountContaining(engine::LogType::Log, token) + Log().CountContaining(engine::LogType::Error, token) +
                  Log().CountContaining(engine::LogType::Warning, token),
              0);
}

TEST_F(AccountManagerTest, InitRunsToAProfileRequestAndAFailedProfileKeepsTheHeldOne) {
    int profiles = 0;
    AccountUserDataPtr last = std::make_shared<AccountUserData>();
    m_Manager->AddUserDataListener(AccountManager::UserDataCallback([&](AccountUserDataPtr user) {
        ++profiles;
        last = user;
    }));
    m_Manager->Init();
    ASSERT_TRUE(RunUntil([&] { return profiles == 1; }, 5000));
    // The service is unreachable: no profile, and the next check asks again.
    EXPECT_EQ(last, nullptr);
    EXPECT_EQ(m_Manager->accountState(), AccountState::UserDataFail);
    EXPECT_FALSE(m_Manager->accessToken().empty());

    auto held = std::make_shared<AuthingUserData>();
    held->id = "u1";
    m_Manager->GetCurrentUserDataCallback(held);
    EXPECT_EQ(m_Manager->accountState(), AccountState::UserDataSuc);
    m_Manager->GetCurrentUserDataCallback(nullptr);
    EXPECT_EQ(m_Manager->accountState(), AccountState::UserDataFail);
    EXPECT_EQ(m_Manager->accountUserData(), held);
    EXPECT_EQ(last, nullptr);
    EXPECT_EQ(profiles, 3);

    // During a pull another ask answers none at once and marks the failure.
    m_Manager->CheckAccountState();
    EXPECT_EQ(m_Manager->accountState(), AccountState::PullUserData);
    bool answered = false;
    m_Manager->GetCurrentUserData(AccountManager::UserDataCallback([&](AccountUserDataPtr user) {
        answered = true;
        EXPECT_EQ(user, nullptr);
    }));
    EXPECT_TRUE(answered);
    EXPECT_EQ(m_Manager->accountState(), AccountState::UserDataFail);
    ASSERT_TRUE(RunUntil([&] { return profiles == 4; }, 5000));
    EXPECT_EQ(m_Manager->accountState(), AccountState::UserDataFail);
}

TEST_F(AccountManagerTest, SignInShortcutsAndTheReReadAfterTheSignInScreen) {
    m_Manager->nativeManager().Init();
    m_Manager->nativeManager().AddLoginListener(m_Manager.get());
    std::vector<bool> results;
    auto login = [&](bool signedIn) { results.push_back(signedIn); };
    m_Manager->Login(AccountManager::LoginCallback(login));
    EXPECT_EQ(results, std::vector<bool>{true});

    // Signed out: asking for a token answers at once and asks nobody.
    m_UserId.clear();
    bool tokenOk = true;
    m_Manager->GetTokenAync(AccountManager::TokenCallback([&](bool ok, std::string) { tokenOk = ok; }));
    EXPECT_FALSE(tokenOk);
    EXPECT_EQ(m_Manager->accountState(), AccountState::NoLogin);

    // Two sign-ins before the screen closes: both wait for the first answer, which re-reads.
    m_UserIdAfterRead = "zv-10001";
    m_Manager->Login(AccountManager::LoginCallback(login));
    m_Manager->Login(AccountManager::LoginCallback(login));
    ASSERT_TRUE(RunUntil([&] { return results.size() == 3; }, 5000));
    Settle();
    EXPECT_EQ(results, (std::vector<bool>{true, true, true}));
    EXPECT_GE(m_ForceReads, 1);

    bool asked = false;
    m_Manager->GetUserData("", [&](const std::string& condition, AccountUserDataPtr user) {
        asked = true;
        EXPECT_EQ(condition, "");
        EXPECT_EQ(user, nullptr);
    });
    EXPECT_TRUE(asked);
}

}  // namespace
}  // namespace dirudu
