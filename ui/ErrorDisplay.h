#pragma once

#include "LudoError.h"

#include <QString>

#include <exception>
#include <new>

class QWidget;

// The application's title: the executable's file name without its folder, cut
// before its first ".", every character after the first in lower case.
QString ApplicationTitle(const QString &executablePath);

// The application-wide display of an error raised in an event handler: a modal
// error box captioned with the application's title.
void ShowErrorDisplay(QWidget *parent, const QString &text);

// Runs an event handler. An error ends the handler where it was raised and is
// shown by the error display; the program goes on. Exceptions never reach Qt's
// event loop.
template <typename Handler>
void RunGuarded(QWidget *parent, Handler &&handler)
{
    try {
        handler();
    } catch (const LudoError &error) {
        ShowErrorDisplay(parent, error.text());
    } catch (const std::bad_alloc &) {
        ShowErrorDisplay(parent, OutOfMemoryText());
    } catch (const std::exception &error) {
        ShowErrorDisplay(parent, QString::fromLocal8Bit(error.what()));
    }
}
