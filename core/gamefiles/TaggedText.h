#pragma once

#include "TextHelpers.h"

#include <QList>
#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <functional>
#include <optional>

// The second game's text files: Genres.txt, blocks of "[TAG]value" lines, and
// the topics files, a name followed by "<...>" tags on each line. This reader
// only cuts the text into views; what the tags mean is the import's.

// One "[TAG]value" line: the tag's name without its brackets and the value after
// it, both without blanks around them. Nothing for a line that is not a tag.
struct TTagLine {
    QStringView tag;
    QStringView value;
};
std::optional<TTagLine> ReadTagLine(QStringView line);

// One block of Genres.txt: the tags of a run of lines up to a blank line, or up
// to the next [ID] where a block lacks the blank line before it.
struct TTagBlock {
    qsizetype line = 0; // where it starts, from 1
    QList<TTagLine> tags;
    // The value of the block's [ID], the first where it has several.
    std::optional<QStringView> id;
};

// Every block of `text` in file order, in time linear in its length. Lines that
// are not tags are read past; a line [EOF] ends the text.
QList<TTagBlock> ReadTagBlocks(QStringView text);
// The same blocks, each given to `onBlock` as it is read, in one block object
// that the next one reuses: a file of many blocks allocates for none of them.
void ForEachTagBlock(QStringView text, const std::function<void(const TTagBlock &)> &onBlock);

// An ID as the game writes it: decimal digits. Mods choose IDs freely, so any
// such number that fits is one.
std::optional<qint64> ReadId(QStringView text);

// The tags of a value as "<1><5><6>", each as a list item: an ID as its number,
// any other tag as it stands, empty ones left out.
QStringList EnclosedItems(QStringView value);

// Whether a tag's name is `name`, letter case ignored.
bool IsTag(QStringView tag, QStringView name);

// The name of a line of a topics file, "Martial Arts <0><2><M3>": the text up to
// the first "<" without the blanks around it.
inline QStringView TopicName(QStringView line)
{
    const qsizetype open = line.indexOf(u'<');
    return TrimBlanks(open < 0 ? line : line.first(open));
}

// One line of a topics file: "Martial Arts <0><2><M3>". The name is the text up
// to the first "<" without the blanks around it, which is returned; `onTag` gets
// the text between each "<" and its ">" (a "<" without its ">" ends the line).
template <typename OnTag>
QStringView ReadTopicLine(QStringView line, OnTag onTag)
{
    // A plain scan: the lines are short, and a search call per tag costs more.
    const QChar *begin = line.begin();
    const QChar *end = line.end();
    const QChar *open = std::find(begin, end, u'<');
    const QStringView name = TrimBlanks(QStringView(begin, open));
    while (open != end) {
        const QChar *close = std::find(open + 1, end, u'>');
        if (close == end)
            break;
        onTag(QStringView(open + 1, close));
        open = std::find(close + 1, end, u'<');
    }
    return name;
}
