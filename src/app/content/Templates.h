#pragma once
// "Player", "enemy0" to "enemy9", "dead_fx".
void RegisterMatchTemplates();
