#pragma once
// The class moved; this name stays for its includers.
#include "sdk/New.h"
