#pragma once

// Runs upwards: the one include the check must report.
#include "framework/High.h"
