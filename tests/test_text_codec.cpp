#include "LudoError.h"
#include "TestSupport.h"
#include "TextCodec.h"
#include "TextFile.h"

using namespace Qt::StringLiterals;

namespace {

using TextFileReadingTest = TFolderTest;

TEST_F(TextFileReadingTest, ReadsLinesInEveryEncoding)
{
    const QString chinese = u"忍者"_s;
    const struct {
        const char *name;
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"UTF-8 with a mark", "\xEF\xBB\xBF" + chinese.toUtf8() + "\nb", {chinese, u"b"_s}},
        {"UTF-8 without a mark", chinese.toUtf8() + "\r\nb", {chinese, u"b"_s}},
        {"UTF-16 LE",
         "\xFF\xFE" + EncodeText(u"忍者\r\nb\r\n", TTextEncoding::Utf16LE),
         {chinese, u"b"_s}},
        {"UTF-16 BE",
         "\xFE\xFF" + EncodeText(u"忍者\nb", TTextEncoding::Utf16BE),
         {chinese, u"b"_s}},
        {"GB18030 without a mark", "\xC8\xCC\xD5\xDF\nb", {chinese, u"b"_s}},
        {"a cut-off UTF-8 sequence is read as GB18030", "ab\xE5\xBF", {u"ab蹇"_s}},
        {"CR LF is one break", "a\r\nb\n", {u"a"_s, u"b"_s}},
        {"LF CR is two breaks", "a\n\rb", {u"a"_s, QString(), u"b"_s}},
        {"a lone CR breaks", "a\rb", {u"a"_s, u"b"_s}},
        {"a final break adds no line", "a\n\n", {u"a"_s, QString()}},
        {"a NUL ends the text", QByteArray("a\nb\0c\nd", 7), {u"a"_s, u"b"_s}},
        {"empty", "", {}},
        {"a mark alone", "\xEF\xBB\xBF", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadTextLines(Write(u"t.txt"_s, c.bytes)), c.lines);
    }
}

TEST_F(TextFileReadingTest, ReadingFailsOnAMissingFileAndOnFalseUtf8)
{
    const QString missing = m_dir.filePath(u"none.txt"_s);
    try {
        ReadTextLines(missing);
        ADD_FAILURE() << "no error";
    } catch (const LudoError &e) {
        EXPECT_TRUE(e.text().startsWith(u"Cannot open file \""_s + missing + u"\". "_s));
        EXPECT_FALSE(e.text().endsWith(u'.'));
        EXPECT_GT(e.text().size(), missing.size() + 20) << "the system's reason follows";
    }
    const QString bad = Write(u"bad.txt"_s, "\xEF\xBB\xBFok\n\xFF\xFE");
    try {
        ReadTextLines(bad);
        ADD_FAILURE() << "no error";
    } catch (const LudoError &e) {
        EXPECT_TRUE(e.text().contains(bad));
    }
}

} // namespace
