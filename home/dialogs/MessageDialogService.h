#pragma once
// The message dialogs lower layers show are the framework's service; the dialogs implement it.
#include "framework/dialogs/MessageDialogService.h"
