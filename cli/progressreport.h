#pragma once

#include <QtGlobal>

#include <cstdio>

// Shows how far a step (composing, by default) has come on standard error: a
// bar that redraws itself on a terminal, a plain line every tenth otherwise,
// or nothing otherwise when the report is for terminals only.
class ProgressReport
{
public:
    explicit ProgressReport(FILE *stream, const char *label = "Composing",
                            bool terminalOnly = false);
    ~ProgressReport();

    void update(qint64 done, qint64 total);
    // Ends the bar's line (a terminal keeps the last state shown).
    void finish();

private:
    FILE *stream;
    const char *label;
    bool terminal;
    bool terminalOnly;
    int shownPercent = -1;
    bool open = false;
};
