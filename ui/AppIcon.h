#pragma once

class QIcon;

// The application's own icon, drawn for this program.
QIcon LudomatchIcon();
