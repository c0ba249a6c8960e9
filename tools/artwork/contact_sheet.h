#pragma once

#include "artwork_set.h"

#include <QImage>

// One picture for looking the artwork over: the mock board composed as the
// game composes it, then every sheet enlarged, the alpha sheets on a
// chequered ground so their soft edges and shadows show.
QImage ContactSheet(const TArtwork& artwork);
