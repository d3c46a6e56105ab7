#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <string>

#include "app/dirudu-services/ServicesServer.h"

namespace dirudu::testing {

// The services server on the shipped routes and fixtures, started on a port of its own on
// 127.0.0.1.
class ShippedRoutesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(m_Server.LoadRoutes(&error)) << error;
        ASSERT_TRUE(m_Server.Start());
    }

    // A GET of the server, with the home's "Application" header unless asked without it.
    httplib::Result Get(const std::string& target, bool withHeader = true) {
        httplib::Client client(m_Server.GetBaseUrl());
        client.set_read_timeout(10);
        httplib::Headers headers;
        if (withHeader) headers.emplace("Application", "dirudu-space");
        return client.Get(target, headers);
    }

    ServicesServer m_Server;
};

}  // namespace dirudu::testing
