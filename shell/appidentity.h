#pragma once

#include <QString>

// The program's name and version, and elsewhere than on Windows the name of
// its desktop entry. Windows builds read the name and version from the
// executable's version record; elsewhere they are set here, before the
// application object exists, so that everything derived from them (the
// single-instance key, the settings folder) sees the same values.
void setApplicationIdentity();

// The window icon, where the executable carries no icon resource. Needs the
// application object.
void setApplicationIcon();

// The one-line legal notice shown in the About box.
QString legalNotice();

class QPoint;
class QRect;

// Where a window's top-left corner goes to centre it on the desktop: each
// half difference truncated towards zero, unclamped, so a window larger than
// the desktop gets a negative coordinate.
QPoint centredPosition(const QRect &desktop, const QRect &window);
