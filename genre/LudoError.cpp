/*
 * Builds errors and their texts; an error holds its message both as a QString and as UTF-8 bytes,
 * converted once at construction.
 */
#include "LudoError.h"

#include "TextHelpers.h"

using namespace Qt::StringLiterals;

// `text` has been moved from, so the bytes come from m_text, which the class must declare before
// m_utf8.
LudoError::LudoError(QString text)
    : m_text(std::move(text))
    , m_utf8(m_text.toUtf8())
{
}

QString ErrorDisplayText(const QString &text)
{
    if (!text.isEmpty() && text.back() > u'.')
        return text + u'.';
    return text;
}

LudoError CannotOpenFileError(const QString &path, const QString &reason)
{
    QString trimmedReason = reason;
    // "Access denied. " becomes "Access denied"; a reason of only blanks and dots becomes empty.
    while (!trimmedReason.isEmpty()
           && (IsBlank(trimmedReason.back()) || trimmedReason.back() == u'.'))
        trimmedReason.chop(1);
    return LudoError(u"Cannot open file \"%1\". %2"_s.arg(path, trimmedReason));
}

LudoError UnableToWriteError(const QString &path)
{
    return LudoError(u"Unable to write to %1"_s.arg(path));
}

QString OutOfMemoryText()
{
    return u"There is not enough memory to finish this command; nothing more was changed"_s;
}
