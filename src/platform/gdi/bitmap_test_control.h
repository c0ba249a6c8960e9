#pragma once

// Controls of the bitmap stand-ins, for tests: a failure injected into
// loading, and counts of loads and of bitmaps alive.

// The nth call of LoadImageA from now on (1 for the next) yields nothing and
// does nothing else.
void FailBitmapLoad(int nthCall);
// Calls of LoadImageA since the last reset, failed ones included.
int BitmapLoadCount();
// Bitmaps made and not yet deleted.
int LiveBitmapCount();
// No pending failure and no calls counted.
void ResetBitmapTestControl();
