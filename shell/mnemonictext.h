#pragma once

#include <QString>

// Texts with a mnemonic marker, "&Next" or, in Chinese and Japanese,
// "下一步(&N)", as buttons, menus and labels show them.

// The text as read out or shown without the marker: "Next", "下一步";
// "&&" stays one "&".
QString textWithoutMnemonic(const QString &text);

// A caption such as "Tile &Size:" as the name of the control it labels:
// without the marker and the closing colon ("Tile Size").
QString captionName(const QString &caption);
