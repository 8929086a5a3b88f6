#pragma once

#include <QByteArray>
#include <QString>

#include <exception>
#include <new>
#include <optional>

// What went wrong, as far as a player can mend it: the advice shown beside an
// error is chosen by its kind, never read out of its text.
enum class TErrorKind {
    Other,
    CannotRead,     // a file that cannot be opened or read; subject: its path
    CannotWrite,    // a file that cannot be written; subject: its path
    NotRegularFile, // a folder, device or the like where a file should be; subject: its path
    Busy,           // another program holds the settings file's lock; subject: its path
    ListIndex,      // a design scheme with too few items; subject: how many it has; code:
                    // the genre's
};

// A failure as the error display and the command line show it.
struct TFailure {
    QString text;
    TErrorKind kind = TErrorKind::Other;
    QString subject = {}; // the path or number the failure concerns, for its advice
    QString code = {};    // the genre it concerns, where the advice names one

    friend bool operator==(const TFailure &, const TFailure &) = default;
};

// The one error type of the program. It carries the text that the error display
// shows; a handler that raises it ends there and the program goes on running.
class LudoError : public std::exception {
public:
    explicit LudoError(QString text, TErrorKind kind = TErrorKind::Other, QString subject = {},
                       QString code = {});

    const QString &text() const noexcept { return m_failure.text; }
    TErrorKind kind() const noexcept { return m_failure.kind; }
    const QString &subject() const noexcept { return m_failure.subject; }
    const TFailure &failure() const noexcept { return m_failure; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    TFailure m_failure;
    QByteArray m_utf8;
};

// The text of an error as the error display shows it: a full stop is added when
// the text is not empty and its last character sorts above the full stop, so a
// text that ends in ")" or "!" gets none.
QString ErrorDisplayText(const QString &text);

// "Cannot open file "<path>". <reason>", the reason without trailing blanks or
// full stops.
LudoError CannotOpenFileError(const QString &path, const QString &reason);

// "Unable to write to <path>", and what else is known of why after "; ".
LudoError UnableToWriteError(const QString &path, const QString &why = {});

// "The file "<path>" is not a regular file".
LudoError NotARegularFileError(const QString &path);

// "List index out of bounds (<items>)", of the scheme of the genre `code`.
LudoError ListIndexError(qsizetype items, const QString &code = {});

// What a command that ran out of memory says: it stops, and the program, or the
// next command, goes on.
QString OutOfMemoryText();

// Runs `work` inside the program's one error boundary, which the window's
// handlers and the command line share: a failure it raises (a LudoError,
// running out of memory, any other standard exception) ends it and becomes the
// failure to show; nothing when it ran to its end.
template <typename Work>
std::optional<TFailure> FailureOf(Work &&work)
{
    try {
        work();
    } catch (const LudoError &error) {
        return error.failure();
    } catch (const std::bad_alloc &) {
        return TFailure{OutOfMemoryText()};
    } catch (const std::exception &error) {
        return TFailure{QString::fromLocal8Bit(error.what())};
    }
    return std::nullopt;
}
