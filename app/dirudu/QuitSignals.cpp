#include "app/dirudu/QuitSignals.h"

#include <signal.h>

#include <csignal>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/host/Host.h"
#include "engine/time/Time.h"

namespace dirudu {

namespace {

// Written by the handler only, which may do nothing else safely.
volatile std::sig_atomic_t s_Signal = 0;

void OnSignal(int signal) { s_Signal = signal; }

}  // namespace

void QuitSignals::Install() {
    struct sigaction action {};
    action.sa_handler = &OnSignal;
    sigemptyset(&action.sa_mask);
    // The default comes back for a second signal; other threads' calls are not interrupted.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

void QuitSignals::Attach(engine::Host& host) {
    host.AddSystem("quit-signals", engine::FramePhase::FrameStart, [quitting = false]() mutable {
        const int signal = s_Signal;
        if (signal == 0 || quitting) return;
        quitting = true;
        // The frame tells how long the quit took in the run's own frames.
        engine::Debug::Log(std::string("[QuitSignals] ") + (signal == SIGTERM ? "SIGTERM" : "SIGINT") +
                           " received: quitting at frame " + std::to_string(engine::Time::frameCount()));
        engine::Application::Quit(ExitCode());
    });
}

int QuitSignals::ExitCode() {
    const int signal = s_Signal;
    return signal == SIGINT ? 128 + SIGINT : 0;
}

}  // namespace dirudu
