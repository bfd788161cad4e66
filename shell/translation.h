#pragma once

#include <QLocale>
#include <QString>

// The suffix of the user-interface catalogue for a system language, such as
// "_de" for German; "_en" for English and every language without a
// catalogue of its own.
QString catalogueSuffix(QLocale::Language language);

// The resource name of that catalogue, without ".qm": ":/qm/montage_de".
QString catalogueName(QLocale::Language language);

// The locale name under which Qt's own catalogues ("qt_de.qm",
// "qtbase_de.qm") carry the language of that catalogue: "de" for "_de",
// "zh_CN" for "_cn", "pt_BR" for "_pr", "en" for "_en".
QString qtCatalogueLocale(QLocale::Language language);

// Loads the catalogue of the system language and installs it on the
// application, together with Qt's own catalogue of the same language (file
// dialogs, standard buttons, key names) where one is installed in Qt's
// translations folder. Call it after the application object exists and
// before any window is built.
void loadTranslation();
