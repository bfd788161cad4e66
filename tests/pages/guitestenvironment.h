#pragma once

#include <QString>
#include <QTemporaryDir>

// Keeps a GUI test away from the user's own files: a temporary home folder
// (so the remembered folders start empty and land there), Qt's test mode for
// the standard paths, and Qt's own file dialogs instead of the platform's,
// so the tests can drive them. Create one in initTestCase, before anything
// touches the settings store.
class GuiTestEnvironment
{
public:
    GuiTestEnvironment();

    bool isValid() const { return home.isValid(); }
    // A fresh folder for the test's files, inside the temporary home.
    QString makeFolder(const QString &name) const;
    QString homePath() const { return home.path(); }

    // The look the program sets at start: Arial at 13 pixels and the
    // "fusion" style, so that sizes and texts are measured as users see them.
    static void applyProgramLook();

private:
    QTemporaryDir home;
};
