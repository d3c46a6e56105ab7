// dirudu-services: serves the loopback stand-in for the maker's HTTP services and the vendor SDKs'
// servers until interrupted. Usage: dirudu-services [--port N] [--host ADDRESS] [--data FOLDER]
// [--store FOLDER] [--frame-delay MS] [--im-port N] [--rtc-port N] [--im-app-id N] [--sound-app-id ID]
// --frame-delay makes the home-frame configuration answers wait that many milliseconds; --store names
// the folder that keeps what accounts write (their pets), which otherwise lasts until the server stops.
// The account routes accept the access token given in the environment variable
// DIRUDU_ACCOUNT_TOKEN, and the accounts' own tokens of DIRUDU_ACCOUNT_TOKENS
// ("userId=token;userId=token"); both are kept out of the command line, which any user can read.
// Without them the account routes refuse every request. Tokens are signed with the secret of
// DIRUDU_SIGNING_SECRET, or a random one; the channel query's credentials are those of
// DIRUDU_REST_KEY and DIRUDU_REST_SECRET, or random ones. The online-video data service accepts
// the keys of DIRUDU_YOUTUBE_KEY and DIRUDU_YOUTUBE_CHANNEL_KEY (none: it refuses all). Prints the HTTP base address, then
// "im HOST:PORT" and "rtc HOST:PORT".
#include "app/dirudu-services/AccountTokens.h"
#include "app/dirudu-services/ServicesServer.h"
#include "app/dirudu-services/YoutubeRoute.h"
#include "app/dirudu-services/VendorServices.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    int port = 0;
    std::string host = "127.0.0.1";
    std::string folder = dirudu::ServicesServer::DefaultFixtureFolder();
    std::string store;
    int frameDelay = 0;
    int imPort = 0;
    int rtcPort = 0;
    int roomPort = 0;
    dirudu::VendorServices::Options vendorOptions;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--port" && hasValue) {
            port = std::atoi(argv[++i]);
        } else if (argument == "--host" && hasValue) {
            host = argv[++i];
        } else if (argument == "--data" && hasValue) {
            folder = argv[++i];
        } else if (argument == "--store" && hasValue) {
            store = argv[++i];
        } else if (argument == "--frame-delay" && hasValue) {
            frameDelay = std::atoi(argv[++i]);
        } else if (argument == "--im-port" && hasValue) {
            imPort = std::atoi(argv[++i]);
        } else if (argument == "--rtc-port" && hasValue) {
            rtcPort = std::atoi(argv[++i]);
        } else if (argument == "--room-port" && hasValue) {
            roomPort = std::atoi(argv[++i]);
        } else if (argument == "--room-app-id" && hasValue) {
            vendorOptions.RoomAppId = argv[++i];
        } else if (argument == "--im-app-id" && hasValue) {
            vendorOptions.ImAppId = std::atoll(argv[++i]);
        } else if (argument == "--sound-app-id" && hasValue) {
            vendorOptions.SoundAppId = argv[++i];
        } else {
            std::cerr << "usage: dirudu-services [--port N] [--host ADDRESS] [--data FOLDER] [--store FOLDER]\n"
                         "                       [--frame-delay MS]\n"
                         "                       [--im-port N] [--rtc-port N] [--im-app-id N] [--sound-app-id ID]\n"
                         "                       [--room-port N] [--room-app-id ID]\n";
            return 2;
        }
    }
    if (port < 0 || port > 65535 || imPort < 0 || imPort > 65535 || rtcPort < 0 || rtcPort > 65535 ||
        roomPort < 0 || roomPort > 65535) {
        std::cerr << "dirudu-services: bad port " << port << ", " << imPort << ", " << rtcPort << " or " << roomPort << "\n";
        return 2;
    }

    // Wait for the stop signals synchronously instead of handling them asynchronously.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    if (const char* secret = std::getenv("DIRUDU_SIGNING_SECRET")) {
        vendorOptions.SigningSecret = secret;
        unsetenv("DIRUDU_SIGNING_SECRET");
    }
    if (const char* key = std::getenv("DIRUDU_REST_KEY")) vendorOptions.RestKey = key;
    if (const char* secret = std::getenv("DIRUDU_REST_SECRET")) vendorOptions.RestSecret = secret;
    unsetenv("DIRUDU_REST_KEY");
    unsetenv("DIRUDU_REST_SECRET");
    dirudu::VendorServices vendor(vendorOptions);
    dirudu::ServicesServer server(folder);
    server.SetStoreFolder(store);
    server.SetFrameConfigDelay(frameDelay < 0 ? 0 : frameDelay);
    const char* token = std::getenv("DIRUDU_ACCOUNT_TOKEN");
    const char* accounts = std::getenv("DIRUDU_ACCOUNT_TOKENS");
    if (token) server.SetBearerToken(token);
    if (accounts) {
        const auto parsed = dirudu::ParseAccountTokens(accounts);
        if (!parsed) {
            std::cerr << "dirudu-services: DIRUDU_ACCOUNT_TOKENS needs userId=token entries separated by ';'\n";
            return 2;
        }
        for (const dirudu::AccountToken& account : *parsed)
            vendor.AddAccount(server, account.Token, account.UserId, account.UserId);
    }
    unsetenv("DIRUDU_ACCOUNT_TOKEN");
    unsetenv("DIRUDU_ACCOUNT_TOKENS");
    if (!token && !accounts)
        std::cerr << "dirudu-services: neither DIRUDU_ACCOUNT_TOKEN nor DIRUDU_ACCOUNT_TOKENS is set; the account "
                     "routes refuse every request\n";
    vendor.AddRoutes(server);
    std::string error;
    if (!server.LoadRoutes(&error)) {
        std::cerr << "dirudu-services: " << error << "\n";
        return 1;
    }
    // The online-video data service's keys come from the environment like the tokens.
    dirudu::YoutubeRoute::Keys youtubeKeys;
    if (const char* key = std::getenv("DIRUDU_YOUTUBE_KEY")) youtubeKeys.Key = key;
    if (const char* key = std::getenv("DIRUDU_YOUTUBE_CHANNEL_KEY")) youtubeKeys.ChannelKey = key;
    unsetenv("DIRUDU_YOUTUBE_KEY");
    unsetenv("DIRUDU_YOUTUBE_CHANNEL_KEY");
    const std::string youtubeData = folder + "/" + dirudu::YoutubeRoute::kDataFile;
    if (std::ifstream(youtubeData) && !dirudu::YoutubeRoute::Add(server, youtubeData, youtubeKeys, error)) {
        std::cerr << "dirudu-services: " << error << "\n";
        return 1;
    }
    if (!server.Start(port, host)) {
        std::cerr << "dirudu-services: cannot listen on " << host << ":" << port << "\n";
        return 1;
    }
    if (!vendor.Start(imPort, rtcPort, host, roomPort)) {
        std::cerr << "dirudu-services: the messaging server, the channel relay or the room server cannot listen on "
                  << host << "\n";
        return 1;
    }
    std::cout << server.GetBaseUrl() << "\n"
              << "im " << host << ":" << vendor.ImPort() << "\n"
              << "rtc " << host << ":" << vendor.RtcPort() << "\n"
              << "room " << host << ":" << vendor.RoomPort() << std::endl;

    int received = 0;
    sigwait(&signals, &received);
    server.Stop();
    vendor.Stop();
    return 0;
}
