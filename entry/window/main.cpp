/*
 * Starts the Qt application under the program title and returns, as the exit code, what
 * runOncePerWorkingFolder gives for MainFrm.
 */
#include <QApplication>

#include "entry/window/MainFrm.h"
#include "platform/shell/MemoryReuse.h"
#include "platform/shell/SingleInstance.h"

using namespace platform;

int main(int argc, char** argv)
{
    keepFreedMemoryForReuse();
    QApplication app(argc, argv);
    QApplication::setApplicationName(MainFrm::ProgramTitle);
    return runOncePerWorkingFolder<MainFrm>(MainFrm::ProgramTitle);
}
