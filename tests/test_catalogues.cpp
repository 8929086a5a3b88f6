#include "Language.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <set>

using namespace Qt::StringLiterals;

namespace {

// The folders whose texts the catalogues translate, as the build lists them.
QStringList TranslatedFolders()
{
    return QStringLiteral(LUDOMATCH_TRANSLATED_FOLDERS).split(u',');
}

struct TEntry {
    QString context, source, translation;
    bool finished = true;
};

std::vector<TEntry> ReadCatalogue(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    std::vector<TEntry> entries;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            entries.push_back({context, {}, {}});
        } else if (xml.name() == u"source" && !entries.empty()) {
            entries.back().source = xml.readElementText();
        } else if (xml.name() == u"translation" && !entries.empty()) {
            // "unfinished", "vanished" and "obsolete" are all not in use.
            entries.back().finished = xml.attributes().value(u"type"_s).isEmpty();
            entries.back().translation = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return entries;
}

// The placeholders %1 to %9 a text uses, each once.
std::set<QString> Placeholders(const QString &text)
{
    static const QRegularExpression placeholder(u"%[1-9]"_s);
    std::set<QString> found;
    for (const QRegularExpressionMatch &m : placeholder.globalMatch(text))
        found.insert(m.captured());
    return found;
}

QStringList Catalogues()
{
    return QDir(QStringLiteral(LUDOMATCH_TRANSLATIONS))
        .entryList({u"ludomatch_*.ts"_s}, QDir::Files, QDir::Name);
}

TEST(Catalogues, EveryEntryIsTranslatedWithTheSamePlaceholders)
{
    ASSERT_FALSE(Catalogues().isEmpty());
    for (const QString &name : Catalogues()) {
        SCOPED_TRACE(name.toStdString());
        const std::vector<TEntry> entries =
            ReadCatalogue(QDir(QStringLiteral(LUDOMATCH_TRANSLATIONS)).filePath(name));
        ASSERT_FALSE(entries.empty());
        for (const TEntry &entry : entries) {
            SCOPED_TRACE((entry.context + u" / "_s + entry.source).toStdString());
            EXPECT_TRUE(entry.finished);
            EXPECT_FALSE(entry.translation.isEmpty());
            EXPECT_EQ(Placeholders(entry.translation), Placeholders(entry.source));
        }
    }
}

// A text of the code that no catalogue holds would show in Chinese in every
// language: lupdate, run over the sources, must find nothing new to translate.
TEST(Catalogues, HoldEveryTextOfTheCode)
{
    const QTemporaryDir dir;
    for (const QString &name : Catalogues()) {
        SCOPED_TRACE(name.toStdString());
        const QString copy = dir.filePath(name);
        ASSERT_TRUE(QFile::copy(QDir(QStringLiteral(LUDOMATCH_TRANSLATIONS)).filePath(name), copy));
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        QProcess lupdate;
        lupdate.setWorkingDirectory(QStringLiteral(LUDOMATCH_SOURCES));
        lupdate.start(QStringLiteral(LUDOMATCH_LUPDATE),
                      QStringList{u"-silent"_s, u"-locations"_s, u"none"_s, u"-no-obsolete"_s}
                          + TranslatedFolders() + QStringList{u"-ts"_s, copy});
        ASSERT_TRUE(lupdate.waitForFinished(120000));
        ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
        for (const TEntry &entry : ReadCatalogue(copy)) {
            EXPECT_TRUE(entry.finished) << "not in the catalogue: "
                                        << (entry.context + u" / "_s + entry.source).toStdString();
        }
    }
}

// A text a player reads is written as a plain string literal for the
// catalogues to take; Chinese in a QString literal is no such text, so it would
// never be translated. The few allowed are names, not words.
TEST(Catalogues, NoChineseTextOutsideThem)
{
    static const QRegularExpression literal(uR"re(u"((?:[^"\\\n]|\\.)*)")re"_s);
    static const QRegularExpression chinese(u"[\\x{4e00}-\\x{9fff}]"_s);
    const QStringList allowed{u"微软雅黑"_s, u"宋体"_s, u"语言 / Language"_s,
                              // languages by their own names
                              u"简体中文"_s, u"繁體中文"_s, u"日本語"_s};
    const QDir root(QStringLiteral(LUDOMATCH_SOURCES));
    int files = 0;
    for (const QString &folder : TranslatedFolders()) {
        for (const QString &name :
             QDir(root.filePath(folder)).entryList({u"*.cpp"_s, u"*.h"_s}, QDir::Files)) {
            // The starter table's Chinese names and markets are data for the table.
            if (name == u"StandardGenres.cpp")
                continue;
            QFile file(root.filePath(folder + u'/' + name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            ++files;
            const QString text = QString::fromUtf8(file.readAll());
            for (const QRegularExpressionMatch &m : literal.globalMatch(text)) {
                if (m.captured(1).contains(chinese) && !allowed.contains(m.captured(1)))
                    ADD_FAILURE() << (folder + u'/' + name + u": "_s + m.captured()).toStdString();
            }
        }
    }
    EXPECT_GT(files, 20);
}

TEST(Catalogues, EachLanguageIsOfferedInItsOwnWords)
{
    const QStringList languages = InterfaceLanguages();
    ASSERT_GE(languages.size(), 2);
    EXPECT_EQ(languages.front(), u"zh_CN"_s);
    EXPECT_TRUE(languages.contains(u"en"_s));
    EXPECT_EQ(LanguageName(u"zh_CN"_s), u"中文"_s);
    EXPECT_EQ(LanguageName(u"en"_s), u"English"_s);
    // One catalogue per language that the program offers, and no other.
    EXPECT_EQ(languages.size(), Catalogues().size() + 1);
}

} // namespace
