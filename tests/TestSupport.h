#pragma once

#include "GenreTable.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

// GoogleTest prints Qt strings readably in failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList &list, std::ostream *os)
{
    *os << '{';
    for (qsizetype i = 0; i < list.size(); ++i)
        *os << (i ? ", " : "") << '"' << list[i].toStdString() << '"';
    *os << '}';
}
inline void PrintTo(const QByteArray &bytes, std::ostream *os)
{
    *os << '"' << bytes.toStdString() << '"';
}
QT_END_NAMESPACE

inline void PrintTo(const TGameGenresData &g, std::ostream *os)
{
    *os << '{'
        << QStringList{g.GenresName,  g.FullName, g.DisplayName, g.Customer,
                       g.MinorGenres, g.Scheme,   g.Themes}
               .join(u" | ")
               .toStdString()
        << '}';
}

inline void PrintTo(const TGameConfig &c, std::ostream *os)
{
    *os << "GameFile=" << c.GameFile.toStdString() << " GenresName=" << c.GenresName.toStdString()
        << " ThemesName=" << c.ThemesName.toStdString() << " genres:";
    for (const TGameGenresData &g : c.GameGenres) {
        *os << ' ';
        PrintTo(g, os);
    }
}

inline QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

inline void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}
