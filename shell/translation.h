#pragma once

#include <QLocale>
#include <QString>

// The suffix of the user-interface catalogue for a system language, such as
// "_de" for German; "_en" for English and every language without a
// catalogue of its own.
QString catalogueSuffix(QLocale::Language language);

// The resource name of that catalogue, without ".qm": ":/qm/montage_de".
QString catalogueName(QLocale::Language language);

// Loads the catalogue of the system language and installs it on the
// application. Call it once, after the application object exists and before
// any window is built.
void loadTranslation();
