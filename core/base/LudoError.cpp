/*
 * Builds the program's errors, each with a text to show, a kind and a subject. The helper
 * functions return the error and leave the throwing to their caller. FailureOf later hands the
 * stored TFailure on to whoever shows it.
 */
#include "LudoError.h"

#include "TextHelpers.h"

using namespace Qt::StringLiterals;

// m_utf8 is made from m_failure.text, as `text` is already moved from, so m_failure must stay
// declared before it. Keeping the bytes lets what() return a pointer that lives as long as the
// error.
LudoError::LudoError(QString text, TErrorKind kind, QString subject, QString code)
    : m_failure{std::move(text), kind, std::move(subject), std::move(code)}
    , m_utf8(m_failure.text.toUtf8())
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
    // Strips blanks and full stops in any mix: "Denied. ." becomes "Denied".
    while (!trimmedReason.isEmpty()
           && (IsBlank(trimmedReason.back()) || trimmedReason.back() == u'.'))
        trimmedReason.chop(1);
    // Both values go into one arg() call, so a "%2" within the path is not replaced.
    return LudoError(u"Cannot open file \"%1\". %2"_s.arg(path, trimmedReason),
                     TErrorKind::CannotRead, path);
}

LudoError UnableToWriteError(const QString &path, const QString &why)
{
    QString text = u"Unable to write to %1"_s.arg(path);
    if (!why.isEmpty())
        text += u"; "_s + why;
    return LudoError(std::move(text), TErrorKind::CannotWrite, path);
}

LudoError NotARegularFileError(const QString &path)
{
    return LudoError(u"The file \"%1\" is not a regular file"_s.arg(path),
                     TErrorKind::NotRegularFile, path);
}

LudoError ListIndexError(qsizetype items, const QString &code)
{
    return LudoError(u"List index out of bounds (%1)"_s.arg(items), TErrorKind::ListIndex,
                     QString::number(items), code);
}

QString OutOfMemoryText()
{
    // The literal is static data, so returning it needs no allocation while std::bad_alloc is
    // being handled.
    return u"There is not enough memory to finish this command; nothing more was changed"_s;
}
