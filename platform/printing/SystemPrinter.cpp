/*
 * Binds a high-resolution QPrinter to a named system queue through PrintQueues and serves it as
 * the paint device for each print run. startDevice checks that the queue exists and accepts jobs,
 * then applies the copy count and page setup. finishDevice counts the document as printed only
 * when painting succeeded and the queue reports no job error. Coordinates are twips, scaled by the
 * printer's resolution.
 */
#include "platform/printing/SystemPrinter.h"

namespace platform {

SystemPrinter::SystemPrinter(const QString& deviceName, PrintQueues& queues)
    : m_deviceName(deviceName), m_queues(queues), m_printer(QPrinter::HighResolution)
{
    // The queue is attached before the layout is read, so the initial page is that queue's own
    // paper and orientation.
    m_queues.attach(m_printer, deviceName);
    m_printer.setFullPage(false);
    const QPageLayout own = m_printer.pageLayout();
    setInitialPage(own.pageSize(),
                   own.orientation() == QPageLayout::Landscape ? Landscape : Portrait);
}

SystemPrinter::~SystemPrinter()
{
    if (documentOpen())
        KillDoc();
}

void SystemPrinter::pageSetupChanged()
{
    // Qt's print engines take a new layout for the page that starts next.
    m_printer.setPageSize(pageSize());
    m_printer.setPageOrientation(pageOrientation());
}

QPagedPaintDevice* SystemPrinter::startDevice()
{
    const PrintQueues::Readiness queue = m_queues.openJob(m_printer, m_deviceName);
    if (!queue.exists) {
        fail(QStringLiteral("The printer %1 is not available.").arg(m_deviceName));
        return nullptr;
    }
    if (!queue.accepting) {
        QString error = QStringLiteral("The printer %1 is not accepting jobs.").arg(m_deviceName);
        if (!queue.reason.isEmpty())
            error += QLatin1Char(' ') + queue.reason;
        fail(error);
        return nullptr;
    }
    // Copies and layout are set before the device is handed back, since painting starts on it.
    m_printer.setCopyCount(Copies());
    pageSetupChanged();
    return &m_printer;
}

void SystemPrinter::setUpNextPage(QPagedPaintDevice&)
{
    pageSetupChanged();
}

bool SystemPrinter::finishDevice(bool painted)
{
    if (!painted || m_printer.printerState() == QPrinter::Error) {
        fail(QStringLiteral("The printer %1 failed to print the document.").arg(m_deviceName));
        return false;
    }
    const QString refused = m_queues.jobError(m_printer, m_deviceName);
    if (!refused.isEmpty()) {
        fail(QStringLiteral("The print service did not take the job for %1: %2")
                 .arg(m_deviceName, refused));
        return false;
    }
    return true;
}

void SystemPrinter::abandonDevice(QPainter& painter)
{
    // Aborted while the job is still open, so the system does not print it.
    m_printer.abort();
    if (painter.isActive())
        painter.end();
}

QTransform SystemPrinter::twipsToDevice() const
{
    // The painter's origin is the printable area's corner; only the scale
    // from twips to printer dots is needed.
    const double scale = m_printer.resolution() / 1440.0;
    // At 600 dpi the scale is 600 / 1440, about 0.417 dots per twip.
    return QTransform::fromScale(scale, scale);
}

QRectF SystemPrinter::printableArea() const
{
    const QRectF points = m_printer.pageLayout().paintRect(QPageLayout::Point);
    // One point is 20 twips, so a 72 pt (one inch) margin becomes 1440 twips.
    return QRectF(points.left() * 20, points.top() * 20, points.width() * 20, points.height() * 20);
}

double SystemPrinter::twipsPerDevicePixel() const
{
    // The max keeps a zero resolution from dividing by zero; at 600 dpi a dot is 2.4 twips.
    return 1440.0 / std::max(1, m_printer.resolution());
}

} // namespace platform
