#pragma once

#include <QString>

class QComboBox;
class QWidget;

// Gives a control the object name by which tests and tools find it.
template <typename W>
W *Named(W *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

// A genre selector: shows display names and keeps each genre's code beside its
// name.
QComboBox *GenreSelector(const QString &name, QWidget *parent);
