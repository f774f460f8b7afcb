#include "match/CharacterDecor.h"

#include "framework/fire/settings/GameSettings.h"
#include "game/Player.h"
#include "match/name.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/WorldText.h"

using namespace platform;

using Halvorn::Fire::Settings::GameSettings;

void CharacterDecor::AttachLabel(Player& who) {
    GameObject* label = Resources::Instantiate("name", who.transform()->position());
    if (!label) return;
    auto* tag = label->GetComponent<name>();
    if (!tag) return;
    tag->Initalize();
    tag->parentObj = who.gameObject();
    if (Transform* t = label->transform()->Find("nameText"))
        if (auto* text = t->gameObject()->GetComponent<WorldText>()) text->text = who.playerName;
    who.nameColor = tag->nameColor;
}

void CharacterDecor::PaintRing(Player& who, MeshRenderer* quad) {
    if (!quad)
        if (Transform* t = who.transform()->Find("Ring/Quad"))
            quad = t->gameObject()->GetComponent<MeshRenderer>();
    if (!quad) return;
    const bool rings = GameSettings::instance && GameSettings::instance->GameIsRingEnabled;
    if (!rings) {
        if (Transform* ring = quad->transform()->parent()) ring->gameObject()->SetActive(false);
        return;
    }
    quad->material.SetColor("_Color", who.nameColor);
}
