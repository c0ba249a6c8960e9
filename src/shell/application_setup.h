#pragma once

// What the program sets on its application object before any window: the
// version, the desktop entry's name, the icon, and the bundled font standing
// in for the ones the game asks for. No display name: Qt would append it to
// every window's caption.
void SetUpApplication();
