// The user interface of a map scene, shared by both modes: timer or counter,
// kills, the last-seconds warning, the ranking panel, the pop-up template,
// the countdown, the quit and loading panels, the game-over screen, the
// off-screen arrows' canvas and the joystick.
#pragma once

class gameManage;
class battleManage;
class bestScore;

void BuildMatchHud(gameManage& gm, battleManage& bm, bestScore& best);
