#pragma once

#include <memory>

#include "android/AndroidIntentCallbackProxy.h"
#include "engine/core/Event.h"

namespace dirudu {

// Package changes from the phone: a new receiver proxy, set as the phone's intent callback, whose
// calls reach the handler only while the life lasts (a call after its owner has gone is dropped).
// The token is the handler's, for its removal; a refusal of the phone side is logged under the tag.
std::shared_ptr<AndroidIntentCallbackProxy> ListenToIntents(const std::shared_ptr<int>& life,
                                                            AndroidIntentCallbackProxy::Handler handler,
                                                            engine::EventToken& token, const char* tag);

}  // namespace dirudu
