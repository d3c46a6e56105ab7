#pragma once

#include "framework/modules/MonoMediator.h"

namespace dirudu::Examples::TestModules {

// A mediator that lives on a scene object; it has nothing of its own.
class FooMediator : public MonoMediator {};

}  // namespace dirudu::Examples::TestModules
