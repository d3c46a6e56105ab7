#pragma once

// A listed back-link: not reported.
#include "ui/Text.h"
