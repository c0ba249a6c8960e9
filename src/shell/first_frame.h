#pragma once

#include <QString>

class TFormMain;

// Lets the main window start its game off the screen, exactly as it would on
// it, and saves the first frame it shows into a PNG file. False, with
// nothing written, when the graphics could not be created (the error boxes
// have told the user) or the file could not be written.
bool SaveFirstFrame(TFormMain& formMain, const QString& fileName);
