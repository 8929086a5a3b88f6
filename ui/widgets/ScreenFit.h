#pragma once

#include <QMargins>
#include <QRect>

class QMainWindow;
class QWidget;

// The frame a window manager puts around a window: as it is, once the window has
// been shown in it; before, a guess: a title bar above and a border around.
QMargins WindowFrame(const QWidget &window);

// Moves a window that stands partly outside the available area inside it, frame
// included, its top left corner first.
void MoveInside(QWidget &window, const QRect &available);

// Fits a main window whose content scrolls (a QScrollArea as its central
// widget) into a screen's available area, frame included, and centres it there;
// where the content cannot fit, it scrolls, with room for the scroll bar.
void FitIntoScreen(QMainWindow &window, const QRect &available);

// Fits a dialog into a screen's available area, frame included: a dialog larger
// than the area (Qt's file dialog at a large scale, say) is made as large as the
// area, its content squeezed, and one that stands partly outside is moved in.
void FitDialogIntoScreen(QWidget &dialog, const QRect &available);

// As every dialog and every window that belongs to another is placed as it is
// shown: one that was never placed is centred over the window it belongs to, then
// fitted into the available area as above.
void PlaceIntoScreen(QWidget &window, const QRect &available);

// The width that a window laid out for Chinese genre names needs in the
// language in use: English names are longer, and a selector should show a whole one.
int WidthForNames(int chineseWidth);

// From now on every dialog of the application, and every window that belongs to
// another, is fitted into its screen as it is shown; such a window that was
// never placed is first centred over the window it belongs to.
void KeepDialogsOnScreen();
