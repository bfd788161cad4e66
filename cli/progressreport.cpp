/*
 * Prints progress to a stdio stream in one of three modes, chosen at construction. On a terminal
 * it redraws one bar in place. Elsewhere it prints one line per tenth. With terminalOnly set and
 * no terminal it prints nothing. shownPercent holds the last value printed, so repeated updates
 * print only on a change. open marks a bar line still missing its newline; finish, also run by the
 * destructor, ends it.
 */
#include "progressreport.h"

#ifdef Q_OS_WIN
#include <io.h>
#define isatty _isatty
#define fileno _fileno
#else
#include <unistd.h>
#endif

namespace {
constexpr int BarWidth = 40;
}

ProgressReport::ProgressReport(FILE *stream, const char *label, bool terminalOnly)
    : stream(stream)
    , label(label)
    , terminal(isatty(fileno(stream)) != 0)
    , terminalOnly(terminalOnly)
{
}

ProgressReport::~ProgressReport()
{
    finish();
}

void ProgressReport::update(qint64 done, qint64 total)
{
    // A total of zero or less counts as finished. Otherwise, 3 done of 8 gives 300 / 8 = 37,
    // clamped to 0..100.
    const int percent = total > 0 ? int(qBound<qint64>(0, done * 100 / total, 100)) : 100;
    if (terminal) {
        if (percent == shownPercent)
            return;
        shownPercent = percent;
        char bar[BarWidth + 1];
        // 37% fills 37 * 40 / 100 = 14 of the 40 places.
        const int filled = percent * BarWidth / 100;
        for (int i = 0; i < BarWidth; ++i)
            bar[i] = i < filled ? '#' : '.';
        bar[BarWidth] = '\0';
        std::fprintf(stream, "\r%s [%s] %3d%%", label, bar, percent);
        open = true;
    } else if (!terminalOnly) {
        // One line for every tenth passed, also when a jump passes several.
        const int step = percent / 10 * 10;
        if (step <= shownPercent)
            return;
        for (int shown = shownPercent < 0 ? 0 : shownPercent + 10; shown <= step; shown += 10)
            std::fprintf(stream, "%s: %d%%\n", label, shown);
        shownPercent = step;
    } else {
        return;
    }
    std::fflush(stream);
}

void ProgressReport::finish()
{
    if (open) {
        std::fputc('\n', stream);
        std::fflush(stream);
        open = false;
    }
}
