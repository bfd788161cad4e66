#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>

// Answers the modal dialogs that the code under test opens, as a user
// would: the steps run in order, each as soon as its kind of dialog is the
// active modal widget. File dialogs get a name typed into their file name
// field and are accepted (or are cancelled); message boxes get one of their
// buttons clicked. Queue the steps, call start(), then run the code that
// opens the dialogs. A step that finds no dialog within the time limit
// fails the driver, which then cancels whatever dialog it sees so that the
// test cannot hang.
class DialogDriver : public QObject
{
    Q_OBJECT

public:
    explicit DialogDriver(QObject *parent = nullptr);

    // The file dialog: type `text` (a path, or names in double quotes
    // relative to `directory` when that is given) and accept.
    void acceptFileDialog(const QString &text, const QString &directory = QString());
    // The file dialog: cancel it.
    void cancelFileDialog();
    // A message box: click the button that reads `buttonText`.
    void clickMessageBox(const QString &buttonText);

    void start(int timeLimitMs = 60000);

    // True when every step has been carried out.
    bool isDone() const { return steps.isEmpty() && failure.isEmpty(); }
    // What went wrong, if anything.
    QString failureText() const { return failure; }
    // The texts of the message boxes answered, in order.
    QStringList messageTexts() const { return texts; }
    // Their smaller texts under the main one (empty where there is none).
    QStringList messageDetails() const { return details; }
    // The directories the file dialogs showed when they came up, in order.
    QStringList fileDialogDirectories() const { return directories; }

private:
    struct Step
    {
        enum Kind { AcceptFile, CancelFile, ClickButton } kind;
        QString text;
        QString directory;
    };

    void poll();
    void fail(const QString &why);

    QList<Step> steps;
    QTimer timer;
    QElapsedTimer clock;
    int timeLimit = 60000;
    QString failure;
    QStringList texts;
    QStringList details;
    QStringList directories;
};
