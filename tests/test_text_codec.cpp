/*
 * Puts byte strings into files, reads them through ReadTextLines and compares the lines, or the
 * text of the LudoError it throws, with tables of cases. A leading mark settles the encoding and
 * the bytes must then be valid in it; without one, UTF-8 comes first and GB18030 takes what UTF-8
 * refuses. Cases of one table reuse one path, so each read must see the bytes just written.
 */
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
        // The UTF-16 cases put the mark before what EncodeText returns, which has none of its own.
        // In "ab\xE5\xBF", E5 opens a three-byte UTF-8 sequence that lacks its last byte, so the
        // pair E5 BF is read as one GB18030 character.
        QByteArray bytes;
        // A break ends a line and does not open another: "a\n\n" gives "a" and one empty line, and
        // empty input gives no lines at all.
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
        {"a UTF-16 surrogate pair is one character",
         "\xFF\xFE" + EncodeText(u"😀\n", TTextEncoding::Utf16LE),
         {u"😀"_s}},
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
    // The mark commits the file to UTF-8, so the bytes FF FE after it must raise an error that
    // names the path.
    const QString bad = Write(u"bad.txt"_s, "\xEF\xBB\xBFok\n\xFF\xFE");
    try {
        ReadTextLines(bad);
        ADD_FAILURE() << "no error";
    } catch (const LudoError &e) {
        EXPECT_TRUE(e.text().contains(bad));
    }
}

// A game file is read whole or not at all: the first line with a fault is named.
TEST_F(TextFileReadingTest, AFileWithAFaultIsRefusedNamingItsLine)
{
    const QString nul = u"holds a NUL character in line %1;"_s;
    const QString utf16 = u"is marked as UTF-16 but is not valid UTF-16 in line %1"_s;
    const struct {
        const char *name;
        QByteArray bytes;
        QString says;
    } cases[] = {
        {"a NUL, after CR LF breaks", QByteArray("a\r\nb\r\nc\0d", 9), nul.arg(3)},
        {"a NUL, after lone CRs", QByteArray("a\rb\r\0", 6), nul.arg(3)},
        {"a NUL in UTF-16",
         "\xFF\xFE" + EncodeText(u"a\nb", TTextEncoding::Utf16LE) + QByteArray(2, 0), nul.arg(2)},
        {"UTF-16 with a surrogate missing its pair",
         "\xFE\xFF" + EncodeText(u"a\nb\n", TTextEncoding::Utf16BE) + "\xD8\x01"
             + EncodeText(u"c", TTextEncoding::Utf16BE),
         utf16.arg(3)},
        {"UTF-16 with an odd byte at its end",
         "\xFF\xFE" + EncodeText(u"a\n", TTextEncoding::Utf16LE) + "b", utf16.arg(2)},
        {"not UTF-8 after a UTF-8 mark", "\xEF\xBB\xBFok\nok\n\xC0\x80",
         u"is marked as UTF-8 but is not valid UTF-8 in line 3"_s},
        {"neither UTF-8 nor GB18030", "\xC8\xCC\n\xFF",
         u"is neither UTF-8 nor GB18030 text: line 2 holds"_s},
        {"half a GB18030 character at a line's end", "\xC8\xCC\xC8\n\xC8\xCC",
         u"is neither UTF-8 nor GB18030 text: line 1 holds"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Write(u"t.txt"_s, c.bytes);
        const std::optional<QString> failure = FailureTextOf([&] { ReadTextLines(path); });
        // An assertion, not an expectation, because the next check dereferences the optional.
        ASSERT_TRUE(failure);
        EXPECT_TRUE(failure->startsWith(u"The file \""_s + path + u"\" "_s + c.says))
            << failure->toStdString();
    }
}

} // namespace
