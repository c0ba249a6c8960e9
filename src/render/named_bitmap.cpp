#include "named_bitmap.h"

TBitmapPtr LoadNamedBitmap(const std::string& name, int desiredWidth, int desiredHeight) {
    TBitmapPtr bitmap(LoadImageA(GetModuleHandleA(nullptr), name.c_str(), IMAGE_BITMAP,
                                 desiredWidth, desiredHeight, LR_CREATEDIBSECTION));
    if (!bitmap)
        bitmap.reset(LoadImageA(nullptr, name.c_str(), IMAGE_BITMAP, desiredWidth, desiredHeight,
                                LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    return bitmap;
}
