#include "platform/gdi/DoEvents.h"

#include <QCoreApplication>

namespace platform {

bool DoEvents()
{
    static bool running = false;
    if (running)
        return false;
    running = true;
    // A handler that throws leaves through here: the next call runs events
    // again all the same.
    struct Done
    {
        ~Done() { running = false; }
    } done;
    QCoreApplication::processEvents();
    return true;
}

} // namespace platform
