#include "match/Visibility.h"

#include "match/enemy.h"
#include "platform/engine/GameObject.h"

using namespace platform;

void Visibility::Start() { enemy = GetComponentInParent<::enemy>(); }

void Visibility::OnMessage(std::string_view message) {
    if (!enemy) enemy = GetComponentInParent<::enemy>();
    ::enemy* bot = enemy.get();
    if (!bot) return;
    if (message == "OnBecameVisible") bot->visible = true;
    if (message == "OnBecameInvisible") bot->visible = false;
}
