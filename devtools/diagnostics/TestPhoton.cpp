#include "devtools/diagnostics/TestPhoton.h"

#include "apps/share/observer/PhotonConnection.h"
#include "apps/share/observer/ThirdObserverCommands.h"
#include "engine/imgui/GUI.h"
#include "foundation/logging/ZVLogger.h"
#include "sdk/core/threading/MainThreadDispather.h"

namespace dirudu {

TestPhoton::TestPhoton() = default;

TestPhoton::~TestPhoton() = default;

void TestPhoton::Start() {
    MainThreadDispather::Initialize();  // where the link's answers are handed over
    mConn = std::make_shared<observer::PhotonConnection>(observer::CreateRoomCommand::RoomLinkSettings());
}

void TestPhoton::OnEnable() {
    engine::GUI::AddHandler(engine::Ref<engine::Behaviour>(this), [this] {
        if (!engine::GUI::Button("Connect") || !mConn) return;
        // The link answers on its service thread.
        mConn->Connect([](bool connected) {
            MainThreadDispather::QueueOnMainThread([connected] { ZVLogger::Info("[TestPhoton] Connect: {0}", connected); });
        });
    });
}

void TestPhoton::OnDestroy() {
    engine::GUI::RemoveHandlers(this);
    if (!mConn) return;
    mConn->Disconnect();
    mConn->Dispose();
    mConn.reset();
}

}  // namespace dirudu
