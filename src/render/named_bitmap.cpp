/*
 * Loads bitmaps by name, first from the running program's own resources, then from a file of that
 * name. Scaled loading tries a separately drawn picture named for the scale, else enlarges the
 * plain one.
 */
#include "named_bitmap.h"

TBitmapPtr LoadNamedBitmap(const std::string& name, int desiredWidth, int desiredHeight) {
    // GetModuleHandleA(nullptr) names the executable itself, so embedded resources are searched
    // first.
    TBitmapPtr bitmap(LoadImageA(GetModuleHandleA(nullptr), name.c_str(), IMAGE_BITMAP,
                                 desiredWidth, desiredHeight, LR_CREATEDIBSECTION));
    if (!bitmap)
        bitmap.reset(LoadImageA(nullptr, name.c_str(), IMAGE_BITMAP, desiredWidth, desiredHeight,
                                LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    return bitmap;
}

std::string ScaledBitmapName(const std::string& name, int scale) {
    // For example, "IDB_EYE" at scale 3 becomes "IDB_EYE_3X".
    return scale == 1 ? name : name + "_" + std::to_string(scale) + "X";
}

TBitmapPtr LoadScaledBitmap(const std::string& name, int scale, int desiredWidth,
                            int desiredHeight) {
    if (scale == 1)
        return LoadNamedBitmap(name, desiredWidth, desiredHeight);
    // The desired sizes count scene pixels, so they are multiplied by the scale here.
    if (TBitmapPtr drawn = LoadNamedBitmap(ScaledBitmapName(name, scale), desiredWidth * scale,
                                           desiredHeight * scale))
        return drawn;
    TBitmapInfo plain;
    // A zero size means natural size, so the plain bitmap is loaded once just to read its size; a
    // 56 by 56 picture at scale 2 is then reloaded at 112 by 112.
    if (desiredWidth == 0 || desiredHeight == 0) {
        const TBitmapPtr bitmap = LoadNamedBitmap(name, desiredWidth, desiredHeight);
        if (!bitmap || !GetObjectA(bitmap.get(), plain))
            return nullptr;
    } else {
        plain.Width = desiredWidth;
        plain.Height = desiredHeight;
    }
    return LoadNamedBitmap(name, plain.Width * scale, plain.Height * scale);
}
