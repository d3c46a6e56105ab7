#pragma once

#include <string>

#include "sdk/Other.h"

// Declares something of its own, so it is not a forwarding header.
struct New {
    std::string name;
};
