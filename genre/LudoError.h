#pragma once

#include <QByteArray>
#include <QString>

#include <exception>
#include <new>
#include <optional>

// The one error type of the program. It carries the text that the error display
// shows; a handler that raises it ends there and the program goes on running.
class LudoError : public std::exception {
public:
    explicit LudoError(QString text);

    const QString &text() const noexcept { return m_text; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_text;
    QByteArray m_utf8;
};

// The text of an error as the error display shows it: a full stop is added when
// the text is not empty and its last character sorts above the full stop, so a
// text that ends in ")" or "!" gets none.
QString ErrorDisplayText(const QString &text);

// "Cannot open file "<path>". <reason>", the reason without trailing blanks or
// full stops.
LudoError CannotOpenFileError(const QString &path, const QString &reason);

// "Unable to write to <path>".
LudoError UnableToWriteError(const QString &path);

// What a command that ran out of memory says: it stops, and the program, or the
// next command, goes on.
QString OutOfMemoryText();

// Runs `work` inside the program's one error boundary, which the window's
// handlers and the command line share: a failure it raises (a LudoError,
// running out of memory, any other standard exception) ends it and becomes the
// text to show; nothing when it ran to its end.
template <typename Work>
std::optional<QString> FailureOf(Work &&work)
{
    try {
        work();
    } catch (const LudoError &error) {
        return error.text();
    } catch (const std::bad_alloc &) {
        return OutOfMemoryText();
    } catch (const std::exception &error) {
        return QString::fromLocal8Bit(error.what());
    }
    return std::nullopt;
}
