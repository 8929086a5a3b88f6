#pragma once

#include <QStringView>

// The program's name and version, as the About box and the command line show them.
inline constexpr QStringView kVersionText = u"Ludomatch 1.00";
