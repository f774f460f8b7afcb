#include "framework/fire/FirebaseAutoStart.h"

#include "framework/fire/FirebaseBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"

using namespace platform;

namespace Halvorn::Fire {

void FirebaseAutoStart::AutoStart() {
    if (!instance) instance = GameObject::Create("FirebaseAutostart")->AddComponent<FirebaseAutoStart>();
    if (!FirebaseBase::Instance && Resources::HasTemplate(instance->serviceTemplate)) {
        GameObject* clone = Resources::Instantiate(instance->serviceTemplate);
        if (clone) clone->setName("Halvorn Firebase");
    }
    GameObject::Destroy(instance->gameObject());
}

void FirebaseAutoStart::OnDestroy() {
    if (instance == this) instance = nullptr;
}

}  // namespace Halvorn::Fire
