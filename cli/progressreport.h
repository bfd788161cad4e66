#pragma once

#include <QtGlobal>

#include <cstdio>

// Shows how far the composition has come on standard error: a bar that
// redraws itself on a terminal, a plain line every tenth otherwise.
class ProgressReport
{
public:
    explicit ProgressReport(FILE *stream);
    ~ProgressReport();

    void update(qint64 done, qint64 total);
    // Ends the bar's line (a terminal keeps the last state shown).
    void finish();

private:
    FILE *stream;
    bool terminal;
    int shownPercent = -1;
    bool open = false;
};
