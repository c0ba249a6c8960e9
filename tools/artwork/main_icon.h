#pragma once

#include <QImage>

// The program's icon, 32 by 32 with alpha: two creatures, one of each side.
QImage MainIcon();
