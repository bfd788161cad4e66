#pragma once

#include <QLocale>
#include <QString>
#include <QUrl>

// The three help pages the Help menu opens in the browser.
enum class HelpPage { UserGuide, Faq, Support };

// The page's file name, e.g. "guide.html".
QString helpPagePath(HelpPage page);

// The folder segment of the help pages of a language, such as "de"; English
// pages live directly in the base folder.
QString helpLanguageSegment(QLocale::Language language);

// The base address of the help pages, ending in "/": the build setting when
// one was given, otherwise the pages installed beside the program.
QUrl helpBaseUrl();

// The address of `page` for `language` under `base`. For local pages a
// language whose page does not exist falls back to the English page, so a
// link never leads nowhere.
QUrl helpPageUrl(HelpPage page, QLocale::Language language, const QUrl &base);
