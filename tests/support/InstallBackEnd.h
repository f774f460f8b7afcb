// Tests put their fakes in through the same door as the game: one member of
// the registry replaced, the others kept. nullptr puts the default back.
#pragma once
#include <type_traits>

#include "platform/sdk/Services.h"

template <class T>
void InstallBackEnd(T* platform::Services::*member, std::type_identity_t<T>* backEnd) {
    platform::Services set = platform::CurrentServices();
    set.*member = backEnd;
    platform::InstallServices(set);
}
