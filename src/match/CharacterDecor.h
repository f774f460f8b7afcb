// The dressing every character gets on its first frame, player and bot
// alike: the floating name label, whose colour becomes the character's own,
// and the coloured ring under it.
#pragma once

class Player;
namespace platform {
class MeshRenderer;
}  // namespace platform

class CharacterDecor {
public:
    // Creates the "name" label at the character, points it at it, writes the
    // name and copies the label's colour into the character.
    static void AttachLabel(Player& who);
    // The ring: `quad`, or the renderer of "Ring/Quad". Hidden when rings are
    // switched off, otherwise tinted with the character's colour.
    static void PaintRing(Player& who, platform::MeshRenderer* quad);
};
