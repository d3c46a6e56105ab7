#pragma once
// The wearer's signals to the observer, each one messaging text message to the observer's user id;
// the messaging service's result is not awaited. Main thread.
#include <string>

namespace dirudu::observer {

class ThirdObserverAction {
public:
    // Signal 2; agreeing also shows the status panel in its ready state.
    static void AnswerInvite(const std::string& userId, const std::string& sessionKey, bool agree);
    // Signal 4: the channel (and room) name and the environment code.
    static void AnswerCreateRoom(const std::string& userId, const std::string& sessionKey, bool success,
                                 const std::string& channelName, int environment);
    // Signal 8.
    static void StopRecording(const std::string& userId, const std::string& sessionKey);
};

}  // namespace dirudu::observer
