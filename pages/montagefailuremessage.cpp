/*
 * Maps the failure a generation recorded to a translated sentence. TooLargeForImageFile, NoTile
 * and NoBackground have their own messages, and the first generation gets different wording from
 * later ones where a cause has two. Every other cause falls to the default.
 */
#include "montagefailuremessage.h"

#include <QCoreApplication>

QString montageFailureMessage(MontageProject::Failure failure, bool firstGeneration)
{
    switch (failure) {
    case MontageProject::TooLargeForImageFile:
        return firstGeneration
            ? QCoreApplication::translate("IQMontageFrame", "IDS_MONTAGE_TOO_LARGE_FILE_FIRST")
            : QCoreApplication::translate("IQMontageFrame", "IDS_MONTAGE_FAILED");
    case MontageProject::NoTile:
        return QCoreApplication::translate("IQMontageFrame", "IDS_MONTAGE_NO_TILE");
    case MontageProject::NoBackground:
        return QCoreApplication::translate("IQMontageFrame", "IDS_MONTAGE_NO_BACKGROUND");
    default:
        // Memory ran short (or a cause the user cannot act on).
        return firstGeneration ? QCoreApplication::translate("MainWindow", "IDS_MONTAGE_FAILED")
                               : QCoreApplication::translate("IQMontageFrame", "IDS_MONTAGE_NO_MEMORY");
    }
}
