/*
 * Defines the logging categories with a threshold that silences debug and info messages.
 */
#include "Logging.h"

Q_LOGGING_CATEGORY(lcLock, "ludomatch.lock", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSession, "ludomatch.session", QtWarningMsg)
Q_LOGGING_CATEGORY(lcMerge, "ludomatch.merge", QtWarningMsg)
