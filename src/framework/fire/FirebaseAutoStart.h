// Makes sure a service object exists: clones the template it was given
// unless one is live already, then removes itself. Nothing calls it in this
// game; the service object is made at start-up (app/FireServices).
#pragma once
#include <string>

#include "platform/engine/Component.h"

namespace Halvorn::Fire {

class FirebaseAutoStart : public platform::Component {
public:
    static inline FirebaseAutoStart* instance = nullptr;
    // The service object's spawn template, by name.
    std::string serviceTemplate = "Halvorn Firebase";

    static void AutoStart();

protected:
    void OnDestroy() override;
};

}  // namespace Halvorn::Fire
