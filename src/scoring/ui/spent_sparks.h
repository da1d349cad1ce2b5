#pragma once
// Trails leave their sparks behind to live out their life. The effect of a
// trail that has gone is handed over here and removed once its last spark has
// died, or when the game screen ends, so that finished effects do not pile up.
#include "engine/particles.h"

class Game;

void retire_spark_effect(Game& g, eng::SystemId system);
