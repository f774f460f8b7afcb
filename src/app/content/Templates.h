#pragma once
// The spawn templates of a match: "Player", "enemy0" to "enemy9", and the
// effects and labels they create ("name", "arrow", "eat_fx", "dead_fx",
// "smoke_fx").
void RegisterMatchTemplates();
void RegisterEffectTemplates();

// How the characters are built, for the map generator's prop sizes, the
// autopilot and the tests: the player's capsule floats with its underside at
// kBellyHeight x its scale, so a prop lower than that passes under it and into
// its mouth, while a taller one stops it before its mouth can reach.
struct CharacterShape {
    static constexpr float kBellyHeight = 1.0f;
    static constexpr float kCapsuleRadius = 0.15f;
    static constexpr float kCapsuleHeight = 1.2f;
    static constexpr float kPlayerMouth = 0.12f;  // inside the capsule's reach
    // Bots walk through props, so no height can keep a bot's mouth off a
    // prop above its level. Their mouth lies just under the ground instead,
    // where no standing prop reaches: a bot grabs only a prop of its level or
    // below whose middle is within 1 unit of its own, the grab turns the prop
    // into a trigger, and the prop drops through the ground into the mouth
    // beneath. The mouth is open only from a grab to the meal (see enemy), and
    // bigger bots' mouths lie shallower (MouthDepth), so a prop a neighbour
    // grabbed falls into the neighbour's mouth, not a smaller bot's.
    static constexpr float kBotMouth = 1.5f;        // half the mouth box's width
    static constexpr float kBodyRadius = 0.5f;      // the body trigger bots and the player touch with
    static constexpr int kCharacterLayer = 8;
    static constexpr int kWallLayer = 10;
};
