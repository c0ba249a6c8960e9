#pragma once

#include <QImage>

enum class TAboutSide { Left, Right };

// The about dialog's pictures, 72 by 72, opaque: on the left a creature of
// side 1 hopping towards the dialog's text, on the right one of side 2
// resting and looking back at it.
QImage AboutPicture(TAboutSide side);
