#pragma once

// Runs downwards, beside a header of no folder of the tree.
#include <string>

#include "foundation/Low.h"
