#pragma once

#include <functional>

class QIcon;
class QImage;

// The application's own icon, drawn for this program.
QIcon LudomatchIcon();

// The icon's picture at `side` × `side` pixels, drawn for that size; the
// installed icons are made from it.
QImage LudomatchImage(int side);

// An icon that `make` makes when it is first drawn or measured, and that then
// answers as the icon made would.
QIcon IconOnFirstUse(std::function<QIcon()> make);
