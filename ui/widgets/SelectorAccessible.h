#pragma once

// What a screen reader is told of a selector: the name it was given
// (setAccessibleName), whatever it shows, and what it shows as its value.
// Qt's own reading of a selector on Linux names it by the item it shows, so that
// two selectors showing one genre would read alike and the caption they were
// given would be lost. Installed once, before the first selector is read.
void NameSelectorsByTheirOwnNames();
