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

// `text` with a mnemonic on `letter`: on its first occurrence at the start
// of a word, else on its first occurrence, else as "(&L)" after the text,
// the form of Chinese and Japanese. A text that has one already, or a
// `letter` that is not one character (a catalogue that lacks it), leaves
// the text as it is.
QString withMnemonic(const QString &text, const QString &letter);
