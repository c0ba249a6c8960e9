#pragma once

#include "computer_player.h"

// The local wall clock's time of day, as the computer player reads it.
TTimeOfDay LocalTimeOfDay();
