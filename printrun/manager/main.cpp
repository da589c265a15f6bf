#include <QApplication>

#include "platform/shell/MemoryReuse.h"
#include "platform/shell/SingleInstance.h"
#include "printrun/manager/PrintMgr.h"

using namespace platform;

int main(int argc, char** argv)
{
    keepFreedMemoryForReuse();
    QApplication app(argc, argv);
    QApplication::setApplicationName(PrintMgr::Caption);
    // The run it watches, its settings and its layouts are those of its
    // working folder, as the ticket-entry program's files are.
    return runOncePerWorkingFolder<PrintMgr>(PrintMgr::Caption);
}
