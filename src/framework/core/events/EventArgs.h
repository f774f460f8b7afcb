// The base of every record an event carries. Raisers make a fresh record for
// each raise and listeners only read it; an event without a record is raised
// with a null pointer, which every listener must be ready for.
#pragma once

namespace Halvorn::Core::Events {

struct EventArgs {
    virtual ~EventArgs() = default;
};

}  // namespace Halvorn::Core::Events
