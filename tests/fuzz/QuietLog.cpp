#include "FuzzInput.h"
#include "platform/system/Log.h"

void QuietLog() { Log::SetEcho(false); }
