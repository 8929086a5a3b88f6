#include "Controls.h"

#include <QComboBox>

QComboBox *GenreSelector(const QString &name, QWidget *parent)
{
    auto *combo = Named(new QComboBox(parent), name);
    combo->setMaxVisibleItems(25);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(6);
    return combo;
}
