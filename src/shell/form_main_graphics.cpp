/*
 * Creates the scene through a deleter defined where TScene is complete, and forwards the window's
 * graphics calls to that scene.
 */
#include "client_view.h"
#include "form_main.h"
#include "scene.h"

std::unique_ptr<TScene, TFormMain::TSceneDeleter>
TFormMain::NewScene(TGame& game, TDirectDrawCreateEx* directDrawCreateEx,
                    TErrorReporter& reporter) {
    return std::unique_ptr<TScene, TSceneDeleter>(new TScene(game, directDrawCreateEx, reporter));
}

// Deleting here, where TScene is complete, lets code that only forward-declares TScene own the
// pointer.
void TFormMain::TSceneDeleter::operator()(TScene* scene) const {
    delete scene;
}

const TDisplay* TFormMain::GetDisplay() const {
    return Scene->GetDisplay();
}

THResult TFormMain::InitGraphics() {
    return Scene->InitGraphics(Client);
}

void TFormMain::ReleaseGraphics() {
    Scene->ReleaseGraphics();
}

// A failed recovery has been reported already; the program cannot go on.
void TFormMain::PresentFrame() {
    // A false result means recovery failed, so the program is asked to end.
    if (!Scene->PresentFrame())
        EndProgram();
}

void TFormMain::TrackWindowRect() {
    // Before the display exists and after it is gone, the window's position is not tracked.
    if (TDisplay* display = Scene->GetDisplay())
        display->TrackWindowRect();
}
