/*
 * Keeps a table's four last choices as one string list in the preferences ini file, read and
 * written under the same key.
 */
#include "LastChoices.h"

#include "Language.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// A table's key in the preferences: its path hashed, as a path's separators
// would be read as groups.
QString ChoicesKey(const QString &tablePath)
{
    // Made absolute first, so that a relative and a full path to one file give one key.
    const QByteArray path = QFileInfo(tablePath).absoluteFilePath().toUtf8();
    return u"choices/"_s
           + QString::fromLatin1(QCryptographicHash::hash(path, QCryptographicHash::Sha1).toHex());
}

} // namespace

TLastChoices RememberedChoices(const QString &tablePath)
{
    const QStringList kept = QSettings(PreferencesPath(), QSettings::IniFormat)
                                 .value(ChoicesKey(tablePath))
                                 .toStringList();
    // An absent entry reads as an empty list; any length but four counts as nothing remembered.
    if (kept.size() != 4)
        return {};
    return {kept[0], kept[1], kept[2], kept[3]};
}

void RememberChoices(const QString &tablePath, const TLastChoices &choices)
{
    if (RememberedChoices(tablePath) == choices)
        return;
    QSettings preferences(PreferencesPath(), QSettings::IniFormat);
    // The order here must match the order in which RememberedChoices reads the list by index.
    preferences.setValue(ChoicesKey(tablePath), QStringList{choices.mainCode, choices.subCode,
                                                            choices.topic, choices.designCode});
    preferences.sync();
}
