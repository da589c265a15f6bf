#include "control/core/SharedState.h"

#include <QFile>
#include <memory>

using namespace platform;

namespace {

// MemAvailable of /proc/meminfo in bytes; 0 when it cannot be read (0
// never stops a preview).
quint64 systemAvailableMemory()
{
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (!meminfo.open(QIODevice::ReadOnly))
        return 0;
    while (!meminfo.atEnd()) {
        const QByteArray line = meminfo.readLine();
        if (line.startsWith("MemAvailable:")) {
            const QList<QByteArray> parts = line.simplified().split(' ');
            if (parts.size() >= 2)
                return parts[1].toULongLong() * 1024;
        }
    }
    return 0;
}

} // namespace

SharedState::SharedState() : AvailableMemory(systemAvailableMemory) {}

SharedState::~SharedState() = default;

SharedState& SharedState::get()
{
    static SharedState state;
    return state;
}

void SharedState::reset()
{
    // Made anew in place: its parts' names refer into its own values, and
    // whoever holds it keeps it.
    std::destroy_at(this);
    std::construct_at(this);
}

const platform::RecordedPage* SharedState::previewPage(int index) const
{
    if (index < 0 || index >= int(PreviewPages.size()))
        return nullptr;
    return &PreviewPages[size_t(index)];
}
