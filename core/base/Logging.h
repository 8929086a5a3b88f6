#pragma once

#include <QLoggingCategory>

// What the program decides where no one can see it: waits for another program's
// lock, reloads of the table, merges with another program's save. Off unless
// switched on, e.g. QT_LOGGING_RULES="ludomatch.*.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcLock)
Q_DECLARE_LOGGING_CATEGORY(lcSession)
Q_DECLARE_LOGGING_CATEGORY(lcMerge)
