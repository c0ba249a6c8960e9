#pragma once

// What the program sets on its application object before any window: the
// title "Тумбики", the version, the desktop entry's name, the icon, and the
// bundled font standing in for the ones the game asks for.
void SetUpApplication();
