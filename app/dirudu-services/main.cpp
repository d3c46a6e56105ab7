// dirudu-services: serves the loopback stand-in for the maker's HTTP services until
// interrupted. Usage: dirudu-services [--port N] [--host ADDRESS] [--data FOLDER] [--frame-delay MS]
// --frame-delay makes the home-frame configuration answers wait that many milliseconds.
// The account routes accept the access token given in the environment variable
// DIRUDU_ACCOUNT_TOKEN (kept out of the command line, which any user can read); without it they
// refuse every request.
#include "app/dirudu-services/ServicesServer.h"

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    int port = 0;
    std::string host = "127.0.0.1";
    std::string folder = dirudu::ServicesServer::DefaultFixtureFolder();
    int frameDelay = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--port" && hasValue) {
            port = std::atoi(argv[++i]);
        } else if (argument == "--host" && hasValue) {
            host = argv[++i];
        } else if (argument == "--data" && hasValue) {
            folder = argv[++i];
        } else if (argument == "--frame-delay" && hasValue) {
            frameDelay = std::atoi(argv[++i]);
        } else {
            std::cerr << "usage: dirudu-services [--port N] [--host ADDRESS] [--data FOLDER] [--frame-delay MS]\n";
            return 2;
        }
    }
    if (port < 0 || port > 65535) {
        std::cerr << "dirudu-services: bad port " << port << "\n";
        return 2;
    }

    // Wait for the stop signals synchronously instead of handling them asynchronously.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    dirudu::ServicesServer server(folder);
    server.SetFrameConfigDelay(frameDelay < 0 ? 0 : frameDelay);
    if (const char* token = std::getenv("DIRUDU_ACCOUNT_TOKEN")) {
        server.SetBearerToken(token);
        unsetenv("DIRUDU_ACCOUNT_TOKEN");
    } else {
        std::cerr << "dirudu-services: DIRUDU_ACCOUNT_TOKEN is not set; the account routes refuse every request\n";
    }
    std::string error;
    if (!server.LoadRoutes(&error)) {
        std::cerr << "dirudu-services: " << error << "\n";
        return 1;
    }
    if (!server.Start(port, host)) {
        std::cerr << "dirudu-services: cannot listen on " << host << ":" << port << "\n";
        return 1;
    }
    std::cout << server.GetBaseUrl() << std::endl;

    int received = 0;
    sigwait(&signals, &received);
    server.Stop();
    return 0;
}
