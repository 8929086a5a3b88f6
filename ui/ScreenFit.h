#pragma once

#include <QRect>

class QMainWindow;

// Fits a main window whose content scrolls (a QScrollArea as its central
// widget) into a screen's available area, frame included, and centres it there;
// where the content cannot fit, it scrolls, with room for the scroll bar.
void FitIntoScreen(QMainWindow &window, const QRect &available);
