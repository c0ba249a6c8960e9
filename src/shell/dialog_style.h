#pragma once

class QDialog;

// What both dialogs share: the button-face background, the small dialog
// font, a fixed client size, and a place kept between showings (centred over
// the owner only the first time).
void SetUpDialog(QDialog* dialog, int clientWidth, int clientHeight);
