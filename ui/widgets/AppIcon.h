#pragma once

class QIcon;
class QImage;

// The application's own icon, drawn for this program.
QIcon LudomatchIcon();

// The icon's picture at `side` × `side` pixels, drawn for that size; the
// installed icons are made from it.
QImage LudomatchImage(int side);
