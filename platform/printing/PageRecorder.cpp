/*
 * Keeps a printer's pages as PageDrawings instead of sending them out, with paper, margins, copies
 * and colour mode copied from another printer. startDevice opens a drawing for the first page.
 * turnPage packs a full page and opens the next, and finishDevice packs the last one. Pages of the
 * current document wait in m_open, and only a successful finishDevice moves them to m_pages for
 * takePages; a failure or abandonDevice drops them.
 */
#include "platform/printing/PageRecorder.h"

#include <QImage>
#include <QPainter>

namespace platform {

void RecordedPage::paint(QPainter& painter, double pixelsPerTwip) const
{
    painter.save();
    // The pages were drawn in twips, so one scale turns them into the target's pixels. The paper
    // is filled white before the calls play.
    painter.scale(pixelsPerTwip, pixelsPerTwip);
    painter.fillRect(QRectF(QPointF(0, 0), m_paper), Qt::white);
    m_drawing->play(painter);
    painter.restore();
}

QImage RecordedPage::image(double pixelsPerTwip) const
{
    // Paper twips times pixels per twip, at least 1: 12240 twips at 1/15 pixel per twip gives 816
    // pixels.
    const QSize size(std::max(1, qRound(m_paper.width() * pixelsPerTwip)),
                     std::max(1, qRound(m_paper.height() * pixelsPerTwip)));
    QImage page(size, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    paint(painter, pixelsPerTwip);
    return page;
}

PageRecorder::PageRecorder(const Printer& like)
    : m_deviceName(like.DeviceName()), m_twipsPerPixel(like.TwipsPerPixelX())
{
    setInitialPage(like.pageSize(), like.Orientation());
    const QRectF area = like.printableArea();
    // The margins keep the other printer's printable area, so recorded pages have the same offset.
    m_margins = QMarginsF(area.left(), area.top(), like.Width() - area.right(),
                          like.Height() - area.bottom());
    setCopies(like.Copies());
    setColorMode(like.ColorMode());
}

PageRecorder::~PageRecorder()
{
    // The painter must let go of the page before the page goes.
    if (documentOpen())
        KillDoc();
}

std::vector<RecordedPage> PageRecorder::takePages()
{
    // Leaves m_pages empty, so a second call returns no pages.
    return std::exchange(m_pages, {});
}

QRectF PageRecorder::printableArea() const
{
    return QRectF(0, 0, Width(), Height()).marginsRemoved(m_margins);
}

QTransform PageRecorder::twipsToDevice() const
{
    const QRectF area = printableArea();
    return QTransform::fromTranslate(area.left(), area.top());
}

QPaintDevice* PageRecorder::startDevice()
{
    // Drops any pages left by an earlier document that never finished.
    m_open.clear();
    m_page = std::make_unique<PageDrawing>();
    return m_page.get();
}

void PageRecorder::keepPage()
{
    m_page->finish();
    // Each page keeps the paper size in effect when the page ends.
    m_open.emplace_back(std::move(m_page), QSizeF(Width(), Height()));
}

QPaintDevice* PageRecorder::turnPage(QPainter& painter, QPaintDevice&)
{
    // The painter lets go of the old page before that page is packed, and is then begun on the new
    // one.
    painter.end();
    keepPage();
    m_page = std::make_unique<PageDrawing>();
    painter.begin(m_page.get());
    return m_page.get();
}

bool PageRecorder::finishDevice(bool painted)
{
    if (!painted) {
        // Only this document's pages are dropped; pages already moved to m_pages stay.
        fail(QStringLiteral("The pages for %1 could not be kept.").arg(m_deviceName));
        m_open.clear();
        m_page.reset();
        return false;
    }
    keepPage();
    m_page.reset();
    for (RecordedPage& page : m_open)
        m_pages.push_back(std::move(page));
    m_open.clear();
    return true;
}

void PageRecorder::abandonDevice(QPainter& painter)
{
    painter.end();
    m_open.clear();
    m_page.reset();
}

} // namespace platform
