#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/dirudu-services/ServicesServer.h"
#include "app/dirudu-services/YoutubeRoute.h"
#include "framework/settings/SharedSettings.h"
#include "framework/tests/settings/SettingsTestSupport.h"
#include "phone/PhoneControl.h"

namespace dirudu::testing {

// The started host and phone with the loopback stand-in of the video-data service, whose address
// and keys the phone's companion settings name.
class YoutubeServiceFixture : public SettingsFixture {
protected:
    // Call under ASSERT_NO_FATAL_FAILURE, after SettingsFixture::SetUp.
    void StartService() {
        ASSERT_TRUE(m_Server.LoadRoutes());
        std::string error;
        ASSERT_TRUE(YoutubeRoute::Add(m_Server, ServicesServer::DefaultFixtureFolder() + "/" + YoutubeRoute::kDataFile,
                                      {"video-key", "channel-key"}, error))
            << error;
        ASSERT_TRUE(m_Server.Start());
        Start(true);
        Phone().Control().SetCompanionSetting("Domain", m_Server.GetBaseUrl());
        Phone().Control().SetCompanionSetting("YoutubeKey", "video-key");
        Phone().Control().SetCompanionSetting("YoutubeChannelKey", "channel-key");
        ASSERT_TRUE(SharedSettings::Instance());
    }

    ServicesServer m_Server;
};

}  // namespace dirudu::testing
