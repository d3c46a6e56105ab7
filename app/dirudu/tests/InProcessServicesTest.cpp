#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>

#include <DiruduSourceDir.h>

#include "app/dirudu/InProcessServices.h"
#include "engine/tests/support/TempFolder.h"
#include "phone/Phone.h"
#include "phone/PhoneControl.h"
#include "phone/app/AccountService.h"
#include "phone/content/CompanionSettings.h"

namespace dirudu {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCurrentUser = "/api/management-user/v1/rest/user-proxy/current/user";

std::unique_ptr<phone::Phone> StartPhone(const fs::path& assets, const fs::path& dataFolder, std::string token = {}) {
    phone::PhoneOptions options;
    options.assetsFolder = assets;
    options.dataFolder = dataFolder;
    options.accountToken = std::move(token);
    options.launchService = false;
    return std::make_unique<phone::Phone>(options);
}

// The services' answer for a bearer token: status and the user id of the answer.
std::pair<int, std::string> CurrentUser(const std::string& baseUrl, const std::string& token) {
    httplib::Client client(baseUrl);
    const httplib::Result result = client.Get(kCurrentUser, {{"Authorization", "Bearer " + token}});
    if (!result) return {-1, ""};
    const nlohmann::json body = nlohmann::json::parse(result->body, nullptr, false);
    std::string user;
    if (body.is_object() && body.contains("data") && body["data"].is_object())
        user = body["data"].value("user_id", "");
    return {result->status, user};
}

TEST(InProcessServicesTest, ASecondInstancesPhoneSignsInWithItsOwnAccountAgainstTheFirstOnesServices) {
    engine::testing::TempFolder folder;
    const fs::path data = fs::path(DIRUDU_SOURCE_DIR) / "data";
    auto first = StartPhone(data / "phone", folder.path / "first");
    // A taken port moves the services to a free one.
    httplib::Server blocker;
    const int taken = blocker.bind_to_any_port("127.0.0.1");
    ASSERT_GT(taken, 0);
    first->Control().SetCompanionSetting("Domain", "http://127.0.0.1:" + std::to_string(taken));
    InProcessServices services;
    services.AcceptAccounts({{"zv-10002", "friend-token"}});
    std::string error;
    ASSERT_TRUE(services.Start(*first, error)) << error;
    const std::string firstToken = first->Account().Token();
    // One phone runs at a time in a process: the second instance's is another process's.
    first.reset();

    // The friend's data folder: its own account and rows, the rest of the default world.
    auto second = StartPhone(data / "users" / "friend" / "phone", folder.path / "second", "friend-token");
    EXPECT_EQ(second->Companion().Get("userId").value_or(""), "zv-10002");
    EXPECT_EQ(second->Account().Token(), "friend-token");
    second->Account().SignOut();
    EXPECT_EQ(second->Account().Token(), "friend-token") << "a given token is the account's on every sign-in";

    EXPECT_EQ(CurrentUser(services.BaseUrl(), firstToken), std::make_pair(200, std::string("zv-10001")));
    EXPECT_EQ(CurrentUser(services.BaseUrl(), "friend-token"), std::make_pair(200, std::string("zv-10002")));
    EXPECT_EQ(CurrentUser(services.BaseUrl(), "guest-token").first, 401) << "only the accounts it was told of";

    // Each account's pet is its own record beside the first phone's stores; the pet routes take the
    // token without a scheme.
    httplib::Client client(services.BaseUrl());
    const auto added = client.Post("/api/user-profile/v1/rest/user/pet/add", {{"Authorization", firstToken}},
                                   R"({"petCode":"4","petType":"0"})", "application/json; charset=utf-8");
    ASSERT_TRUE(added);
    EXPECT_EQ(added->status, 200);
    EXPECT_TRUE(fs::is_regular_file(folder.path / "services" / "pet" / "zv-10001.json"));
    const auto friendPet = client.Get("/api/user-profile/v1/rest/user/pet/detail", {{"Authorization", "friend-token"}});
    ASSERT_TRUE(friendPet);
    EXPECT_TRUE(nlohmann::json::parse(friendPet->body)["data"].is_null());

    // The second instance learns where the first one's messaging server and channel relay listen.
    InProcessServices remote;
    ASSERT_TRUE(remote.FindRemote(services.BaseUrl(), "friend-token", error)) << error;
    EXPECT_EQ(remote.ImPort(), services.ImPort());
    EXPECT_EQ(remote.RtcPort(), services.RtcPort());
    EXPECT_EQ(remote.RoomPort(), services.RoomPort());
    EXPECT_EQ(remote.RoomAppId(), services.RoomAppId());
    InProcessServices stranger;
    EXPECT_FALSE(stranger.FindRemote(services.BaseUrl(), "guest-token", error)) << "not told without an account";
    EXPECT_EQ(stranger.RtcPort(), 0);
    services.Stop();
}

TEST(InProcessServicesTest, OnlyLoopbackAddressesNameServices) {
    const std::pair<const char*, bool> cases[] = {
        {"http://127.0.0.1:8080", true}, {"http://localhost:9000/", true},  {"http://127.0.0.1", true},
        {"http://10.0.0.2:8080", false}, {"http://127.0.0.1:0x50", false}, {"http://127.0.0.1:70000", false},
        {"https://127.0.0.1:8080", false}, {"http://127.0.0.1:8080/api", false},
    };
    for (const auto& [url, loopback] : cases) EXPECT_EQ(InProcessServices::IsLoopbackUrl(url), loopback) << url;
}

}  // namespace
}  // namespace dirudu
