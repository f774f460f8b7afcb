// gobble_core is gobble_lib's objects as a shared library; CMake wants a
// shared library to have one source of its own, and this is it.
