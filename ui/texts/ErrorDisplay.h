#pragma once

#include "LudoError.h"

#include <QObject>
#include <QString>
#include <QWidget>

#include <optional>
#include <type_traits>
#include <utility>

// The application's title: the executable's file name without its folder, cut
// before its first ".", every character after the first in lower case.
QString ApplicationTitle(const QString &executablePath);

// The application-wide display of an error raised in an event handler: a modal
// error box captioned with the application's title, with advice by the error's
// kind where a player can mend it.
void ShowErrorDisplay(QWidget *parent, const TFailure &failure);

// A notice that tells of something done, not of a failure: an information box
// captioned "Ludomatch", the text as given (its punctuation is the language's).
void ShowNotice(QWidget *parent, const QString &text);

// Runs an event handler. An error ends the handler where it was raised and is
// shown by the error display; the program goes on. Exceptions never reach Qt's
// event loop.
template <typename Handler>
void RunGuarded(QWidget *parent, Handler &&handler)
{
    if (const std::optional<TFailure> failure = FailureOf(std::forward<Handler>(handler)))
        ShowErrorDisplay(parent, *failure);
}

// The one way an entry point from the event loop is connected: `signal` of
// `sender` runs `handler` (a member function of `owner`, or any callable) through
// RunGuarded, with the signal's arguments where it takes them. An error is shown
// over `owner` where it is a widget.
template <typename Sender, typename Signal, typename Owner, typename Handler>
QMetaObject::Connection ConnectGuarded(Sender *sender, Signal signal, Owner *owner, Handler handler)
{
    return QObject::connect(sender, signal, owner, [owner, handler](auto... args) {
        QWidget *parent = nullptr;
        if constexpr (std::is_base_of_v<QWidget, Owner>)
            parent = owner;
        RunGuarded(parent, [&] {
            if constexpr (std::is_member_function_pointer_v<Handler>) {
                if constexpr (std::is_invocable_v<Handler, Owner *, decltype(args)...>)
                    (owner->*handler)(args...);
                else
                    (owner->*handler)();
            } else if constexpr (std::is_invocable_v<Handler &, decltype(args)...>) {
                handler(args...);
            } else {
                handler();
            }
        });
    });
}
