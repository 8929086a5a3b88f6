#pragma once

#include <QStringView>

// The program's name and version, as the About box and the command line show
// them. The version is the project's, from CMake.
inline constexpr QStringView kVersionText = u"Ludomatch " LUDOMATCH_VERSION;
