/*
 * Marks the loading as ready to hide, if told to report.
 */
#include "tests/velora/init/ReadyReporter.h"

#include "velora/loading/GameLoading.h"

namespace StartUpTesting {

void ReadyReporter::Start() {
    if (reports)
        Velora::GameLoading::MarkAsReadyToHide();
}

} // namespace StartUpTesting
