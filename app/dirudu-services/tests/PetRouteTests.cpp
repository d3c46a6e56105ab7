#include "app/dirudu-services/PetRoute.h"
#include "app/dirudu-services/ServicesServer.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>

namespace dirudu {
namespace {

namespace fs = std::filesystem;

// The shipped routes with two accounts, their pets kept in a folder of the test's own.
class PetRouteTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Store = fs::temp_directory_path() /
                  ("pet-route-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(m_Store);
        m_Server = NewServer();
        ASSERT_TRUE(m_Server->Start());
    }
    void TearDown() override {
        m_Server->Stop();
        fs::remove_all(m_Store);
    }

    std::unique_ptr<ServicesServer> NewServer() {
        auto server = std::make_unique<ServicesServer>();
        server->SetStoreFolder(m_Store.string());
        std::string error;
        EXPECT_TRUE(server->LoadRoutes(&error)) << error;
        server->AddBearerToken("tok-a", "zv-10002");
        server->AddBearerToken("tok-b", "zv-10003");
        return server;
    }

    // The answer's status and its envelope.
    std::pair<int, nlohmann::json> Call(const std::string& method, const std::string& path, const httplib::Headers& headers,
                                        const std::string& body = {}) {
        httplib::Client client(m_Server->GetBaseUrl());
        const auto result = method == "GET" ? client.Get(path, headers)
                                            : client.Post(path, headers, body, "application/json; charset=utf-8");
        if (!result) return {0, nullptr};
        return {result->status, nlohmann::json::parse(result->body, nullptr, false)};
    }
    static httplib::Headers Token(const std::string& token) { return {{"Authorization", token}}; }
    nlohmann::json Detail(const std::string& token) { return Call("GET", PetRoute::kDetailPath, Token(token)).second; }

    fs::path m_Store;
    std::unique_ptr<ServicesServer> m_Server;
};

TEST_F(PetRouteTest, OnlyTheAccountsOwnTokenWithoutSchemeIsAccepted) {
    const struct {
        const char* name;
        httplib::Headers headers;
        int status;
    } cases[] = {
        {"no Authorization", {}, 401},
        {"empty token", Token(""), 401},
        {"bearer scheme", Token("Bearer tok-a"), 401},
        {"another token", Token("tok-c"), 401},
        {"token prefix", Token("tok-"), 401},
        {"the raw token", Token("tok-a"), 200},
    };
    for (const auto& c : cases) {
        const auto [status, answer] = Call("GET", PetRoute::kDetailPath, c.headers);
        EXPECT_EQ(status, c.status) << c.name;
        EXPECT_EQ(answer.value("code", 0), c.status) << c.name;
        const auto [addStatus, added] = Call("POST", PetRoute::kAddPath, c.headers, R"({"petCode":"3","petType":"0"})");
        EXPECT_EQ(addStatus, c.status) << c.name;
    }
    // The refusals wrote nothing: the one account that got through holds the one pet.
    EXPECT_TRUE(Detail("tok-b")["data"].is_null());
    EXPECT_EQ(Detail("tok-a")["data"]["petCode"], "3");
}

TEST_F(PetRouteTest, AnAccountAddsOnePetAndEditsLeaveNullFieldsAndTheIdAlone) {
    const auto none = Detail("tok-a");
    EXPECT_EQ(none["code"], 200);
    EXPECT_TRUE(none.contains("data") && none["data"].is_null());

    const std::string add = R"({"id":null,"petCode":"7","petName":null,"petType":"0","petEggInit":"133000000000000000","petDragonInit":null})";
    const auto [addStatus, added] = Call("POST", PetRoute::kAddPath, Token("tok-a"), add);
    ASSERT_EQ(addStatus, 200);
    EXPECT_EQ(added["code"], 200);
    const nlohmann::json record = Detail("tok-a")["data"];
    ASSERT_TRUE(record.is_object());
    const std::string id = record["id"];
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(record["petCode"], "7");
    EXPECT_EQ(record["petType"], "0");
    EXPECT_EQ(record["petEggInit"], "133000000000000000");

    // A second add would lose the first pet.
    EXPECT_EQ(Call("POST", PetRoute::kAddPath, Token("tok-a"), add).second["code"], 400);

    // The hatching edit: nulls for what it does not know, an id it may not change.
    const std::string hatch = R"({"id":"other","petCode":null,"petName":"Rex","petType":"1","petEggInit":null,"petDragonInit":"133000000500000000"})";
    EXPECT_EQ(Call("POST", PetRoute::kEditPath, Token("tok-a"), hatch).second["code"], 200);
    const nlohmann::json hatched = Detail("tok-a")["data"];
    EXPECT_EQ(hatched["id"], id);
    EXPECT_EQ(hatched["petCode"], "7");
    EXPECT_EQ(hatched["petEggInit"], "133000000000000000");
    EXPECT_EQ(hatched["petName"], "Rex");
    EXPECT_EQ(hatched["petType"], "1");
    EXPECT_EQ(hatched["petDragonInit"], "133000000500000000");

    // The other account has no pet to edit, and bad bodies change nothing.
    EXPECT_EQ(Call("POST", PetRoute::kEditPath, Token("tok-b"), hatch).second["code"], 404);
    for (const char* bad : {"not json", "[1]", R"({"petName":7})"})
        EXPECT_EQ(Call("POST", PetRoute::kEditPath, Token("tok-a"), bad).second["code"], 400) << bad;
    EXPECT_EQ(Detail("tok-a")["data"], hatched);
    EXPECT_TRUE(Detail("tok-b")["data"].is_null());
}

TEST_F(PetRouteTest, RecordsOutliveTheServerInTheStoreFolder) {
    ASSERT_EQ(Call("POST", PetRoute::kAddPath, Token("tok-b"), R"({"petCode":"32","petType":"0"})").first, 200);
    EXPECT_TRUE(fs::is_regular_file(m_Store / PetRoute::kFolder / "zv-10003.json"));
    m_Server->Stop();

    m_Server = NewServer();
    ASSERT_TRUE(m_Server->Start());
    EXPECT_EQ(Detail("tok-b")["data"]["petCode"], "32");
    EXPECT_TRUE(Detail("tok-a")["data"].is_null());
}

TEST(PetRouteStore, WithoutAFolderTheBodiesAndRecordsStayInMemory) {
    PetRoute pets;
    const std::string body = R"({"petCode":"1","petType":"0","petName":null})";
    EXPECT_EQ(nlohmann::json::parse(pets.AddPet("", body))["code"], 200);
    EXPECT_EQ(nlohmann::json::parse(pets.EditPet("", R"({"petName":"Ash"})"))["code"], 200);
    ASSERT_TRUE(pets.Record(""));
    EXPECT_EQ((*pets.Record(""))["petName"], "Ash");
    const auto bodies = pets.Bodies();
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0].Path, PetRoute::kAddPath);
    EXPECT_EQ(bodies[0].Body, body);
    EXPECT_EQ(bodies[1].Path, PetRoute::kEditPath);
}

}  // namespace
}  // namespace dirudu
