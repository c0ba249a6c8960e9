#pragma once

#include "direct_draw_results.h"

// The English sentence for a result code of the surface service, or
// "Unrecognized Error" for any code it does not know.
const char* DirectDrawErrorText(THResult code);
