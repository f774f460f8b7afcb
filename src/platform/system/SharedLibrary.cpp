/*
 * Loads libraries and finds their symbols; failure gives null and fills `error`, which success
 * leaves untouched.
 */
#include "platform/system/SharedLibrary.h"

#include <dlfcn.h>

namespace platform {

namespace SharedLibrary {
void* Open(const char* soname, std::string& error) {
    // RTLD_NOW makes unresolved functions fail here, not at first call.
    void* library = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!library) error = std::string("cannot load ") + soname;
    return library;
}

void* Symbol(void* library, const char* name, std::string& error) {
    void* symbol = dlsym(library, name);
    if (!symbol) error = std::string("no ") + name + " in its library";
    return symbol;
}
}  // namespace SharedLibrary

}  // namespace platform
