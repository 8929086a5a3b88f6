/*
 * Cuts bracket-tagged text into blocks and splits tag values into items. ForEachTagBlock takes one
 * line at a time, has ReadTagLine split it and hands over each finished block, which ReadTagBlocks
 * collects. The views in a block point into the caller's text, which must outlive them.
 */
#include "TaggedText.h"

#include "TextFile.h"
#include "TextHelpers.h"

std::optional<TTagLine> ReadTagLine(QStringView line)
{
    line = TrimBlanks(line);
    if (!line.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = FirstOf(line, u']'); // near the start: no search call
    if (close < 0)
        return std::nullopt;
    // "[ID] 5" has its "]" at 3, giving "ID" and "5"; a later "]" stays in the value.
    return TTagLine{TrimBlanks(line.sliced(1, close - 1)), TrimBlanks(line.sliced(close + 1))};
}

bool IsTag(QStringView tag, QStringView name)
{
    return SameIgnoringCase(tag, name);
}

void ForEachTagBlock(QStringView text, const std::function<void(const TTagBlock &)> &onBlock)
{
    TTagBlock block;
    bool open = false; // whether the block still takes lines
    const auto close = [&] {
        if (open)
            onBlock(block);
        open = false;
    };
    TLineReader lines(text);
    qsizetype number = 0;
    while (const std::optional<QStringView> next = lines.Next()) {
        ++number;
        const QStringView line = TrimBlanks(*next);
        if (line.isEmpty()) {
            close();
            continue;
        }
        const std::optional<TTagLine> tag = ReadTagLine(line);
        if (!tag)
            continue; // a value's stray continuation, or a note: no tag of ours
        if (IsTag(tag->tag, u"EOF") && tag->value.isEmpty())
            break;
        const bool isId = IsTag(tag->tag, u"ID");
        // Only a second [ID] splits a block: tags standing before the first one belong to the same
        // block.
        if (open && isId && block.id)
            close();
        if (!open) {
            block.line = number;
            block.tags.clear(); // its room kept for the next block
            block.id.reset();
            open = true;
        }
        if (isId && !block.id)
            block.id = tag->value;
        block.tags.append(*tag);
    }
    // Hands over the last block, which may end at [EOF] or the text's end without a blank line.
    close();
}

QList<TTagBlock> ReadTagBlocks(QStringView text)
{
    QList<TTagBlock> blocks;
    // The copy shares its tag list until clear() detaches the reused block, so collected tags
    // survive.
    ForEachTagBlock(text, [&](const TTagBlock &block) { blocks.append(block); });
    return blocks;
}

std::optional<qint64> ReadId(QStringView text)
{
    // Eighteen nines still fit in qint64, so the sum below cannot overflow.
    if (text.isEmpty() || text.size() > 18)
        return std::nullopt;
    qint64 id = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        id = id * 10 + (c.unicode() - u'0');
    }
    return id;
}

QStringList EnclosedItems(QStringView value)
{
    QStringList items;
    ReadTopicLine(value, [&](QStringView tag) {
        tag = TrimBlanks(tag);
        // Going through the number drops leading zeros: "<007><M3>" gives "7" and "M3".
        if (const std::optional<qint64> id = ReadId(tag))
            items.append(QString::number(*id));
        else if (!tag.isEmpty())
            items.append(tag.toString());
    });
    return items;
}
