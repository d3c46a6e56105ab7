/*
 * Adds the observer view's two reactions to the server link on top of the base class's Listen,
 * passing both on to the capture context.
 */
#include "sdk/extensions/streaming/observer/ObserverViewNetWorker.h"

#include "engine/core/Ref.h"
#include "sdk/core/threading/MainThreadDispather.h"
#include "sdk/extensions/streaming/NetWorkClient.h"
#include "sdk/extensions/streaming/observer/ObserverViewFrameCaptureContext.h"
#include "sdk/extensions/streaming/observer/ZVObserverViewBehaviour.h"

namespace dirudu {

void ObserverViewNetWorker::Listen() {
    // Read before the base call, which may create the client. Handlers are added just once this
    // way; a repeated Listen would otherwise double them.
    const bool first = Client() == nullptr;
    NetWorkBehaviour::Listen();
    NetWorkClient* client = Client();
    if (!first || !client) return;
    // Capturing the context instead of this keeps the handlers independent of the worker object.
    ObserverViewFrameCaptureContext* context = m_Context;
    client->OnCameraParamUpdate += [context](CameraParam param) {
        if (engine::Ref<ZVObserverViewBehaviour> behaviour = context->GetBehaviour()) behaviour->UpdateCameraParam(param.fov);
    };
    client->OnDisconnect += [context] { context->StopCapture(); };
}

}  // namespace dirudu
