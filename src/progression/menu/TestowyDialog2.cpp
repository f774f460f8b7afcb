#include "progression/menu/TestowyDialog2.h"

#include "platform/system/Log.h"

using namespace platform;

void TestowyDialog2::ExampleMethod() { Log::Info("Wywołano przykładową metodę."); }
