// A library opened by name when it is first needed instead of being linked:
// every linked library is loaded and has its symbols bound before main()
// runs, which for FFmpeg and SDL_mixer (and the hundred libraries they bring)
// was most of a headless start, a run that never plays a video or a sound.
//
// The caller keeps one struct of function pointers per library, filled once:
//
//   lib = SharedLibrary::Open("libfoo.so.1", error);
//   ok = lib && SharedLibrary::Find(lib, "foo_open", table.foo_open, error);
#pragma once
#include <string>

namespace platform {

namespace SharedLibrary {
// The library's handle, or null with the reason in error. A library opened is
// never closed: the ones opened this way keep global state of their own.
void* Open(const char* soname, std::string& error);
void* Symbol(void* library, const char* name, std::string& error);

template <class Function>
bool Find(void* library, const char* name, Function& function, std::string& error) {
    function = reinterpret_cast<Function>(Symbol(library, name, error));
    return function != nullptr;
}
}  // namespace SharedLibrary

}  // namespace platform
