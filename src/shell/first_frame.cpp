#include "first_frame.h"

#include "client_view.h"
#include "form_main.h"

#include <QPixmap>

bool SaveFirstFrame(TFormMain& formMain, const QString& fileName) {
    formMain.setAttribute(Qt::WA_DontShowOnScreen);
    formMain.show();
    if (!formMain.GetDisplay())
        return false;
    // Grabbing paints the client area, and its paint presents the frame.
    return formMain.Client->grab().save(fileName, "PNG");
}
