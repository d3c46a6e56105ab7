/*
 * Posts to the shipped message-centre route and checks its paging: a request with no offset gets
 * the first batch, and sending back the offset it returned asks for what came later.
 */
#include "app/dirudu-services/ServicesServer.h"
#include "app/dirudu-services/tests/support/ShippedRoutesFixture.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <string>

namespace dirudu {
namespace {

const std::string k_Obtain = "/api/message-center/v1/isc/inner-message/obtain";

// The shipped message-centre route, served on 127.0.0.1.
class MessageRouteTest : public testing::ShippedRoutesFixture {
protected:
    nlohmann::json Obtain(const std::string& body) {
        httplib::Client client(m_Server.GetBaseUrl());
        auto answer = client.Post(k_Obtain.c_str(), {{ServicesServer::kHeaderName, ServicesServer::kHeaderValue}}, body,
                                  "application/json");
        EXPECT_TRUE(answer);
        // With no answer this returns a null value, and a body that is not JSON gives a discarded
        // one. Neither is an object, so the tests check is_object before going into the fields.
        if (!answer) return {};
        EXPECT_EQ(answer->status, 200);
        return nlohmann::json::parse(answer->body, nullptr, false);
    }
};

TEST_F(MessageRouteTest, AnOffsetSelectsTheLaterBatchAndNoneTheFirst) {
    const nlohmann::json first = Obtain(R"({"origin":"international","version":"12"})");
    ASSERT_TRUE(first.is_object());
    ASSERT_EQ(first["data"]["innerMessage"].size(), 3u);
    EXPECT_TRUE(first["success"].get<bool>());
    const std::int64_t offset = first["data"]["offset"];
    // The pictures and pages are the server's own.
    const std::string cover = first["data"]["innerMessage"][0]["payload"]["coverImg"];
    EXPECT_EQ(cover, m_Server.GetBaseUrl() + "/web/icon.png");
    EXPECT_EQ(first["data"]["innerMessage"][1]["payload"]["attributes"][0]["type"], "APP-3D");

    const nlohmann::json later =
        Obtain(R"({"origin":"international","version":"12","offset":)" + std::to_string(offset) + "}");
    ASSERT_TRUE(later.is_object());
    // Nothing is newer than the first batch, so the list is empty and the offset stays where it
    // was, ready to be sent again.
    EXPECT_TRUE(later["data"]["innerMessage"].empty());
    EXPECT_EQ(later["data"]["offset"], offset);
}

}  // namespace
}  // namespace dirudu
