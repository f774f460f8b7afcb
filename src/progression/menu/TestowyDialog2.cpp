#include "progression/menu/TestowyDialog2.h"

#include "platform/system/Log.h"

void TestowyDialog2::ExampleMethod() { Log::Info("Wywołano przykładową metodę."); }
