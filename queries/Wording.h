#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>

// Fills "%1" to "%9" of a text with the arguments, in one pass: a format may use
// any of them, in any order, and an argument that itself holds "%2" stays as it is.
inline QString FillIn(QStringView format, const QStringList &args)
{
    QString text;
    text.reserve(format.size());
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == u'%' && i + 1 < format.size() && format[i + 1] >= u'1' && format[i + 1] <= u'9') {
            const qsizetype arg = format[i + 1].unicode() - u'1';
            if (arg < args.size()) {
                text += args[arg];
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

// The number of enumerators of an enum whose last enumerator is `Count`.
template <typename Enum>
inline constexpr std::size_t kCountOf = static_cast<std::size_t>(Enum::Count);

// One text for each enumerator of `Enum`, in its order: the kind names of the
// command line, or source texts for the translation catalogues. The compiler
// refuses a table with a text too few or too many.
template <typename Enum>
using TTextsFor = std::array<const char *, kCountOf<Enum>>;
template <typename Enum, typename... Texts>
constexpr TTextsFor<Enum> TextsFor(Texts... texts)
{
    static_assert(sizeof...(Texts) == kCountOf<Enum>, "one text for each enumerator");
    return {texts...};
}
