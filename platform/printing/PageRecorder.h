#pragma once

#include <QMarginsF>
#include <QSizeF>
#include <memory>
#include <vector>

#include "platform/printing/PageDrawing.h"
#include "platform/printing/PainterPrinter.h"

namespace platform {

// One page as a printer drew it: its drawing calls, in twips from the
// paper's top-left corner, and the paper it was drawn for.
class RecordedPage
{
public:
    RecordedPage(std::unique_ptr<PageDrawing> drawing, QSizeF paperTwips)
        : m_drawing(std::move(drawing)), m_paper(paperTwips)
    {
    }

    QSizeF paperTwips() const { return m_paper; }
    // The page at `pixelsPerTwip` on `painter`, whose origin is the page's
    // top-left corner: white paper, then the drawing.
    void paint(QPainter& painter, double pixelsPerTwip) const;
    // The page drawn at `pixelsPerTwip` on a white image of the paper's size.
    QImage image(double pixelsPerTwip) const;

private:
    std::unique_ptr<PageDrawing> m_drawing;
    QSizeF m_paper;
};

// A printer that prints nothing: it lays each page out as another printer
// does (its paper, orientation, printable area and resolution) and keeps
// what is drawn on it as drawing calls (PageDrawing), a page at a time, so
// that a page
// is drawn at any size later and costs memory by what is on it, not by its
// pixels.
class PageRecorder : public PainterPrinter
{
public:
    explicit PageRecorder(const Printer& like);
    ~PageRecorder() override;

    QString DeviceName() const override { return m_deviceName; }

    // The pages of the documents sent so far (EndDoc), in order.
    const std::vector<RecordedPage>& pages() const { return m_pages; }
    std::vector<RecordedPage> takePages();

protected:
    QPaintDevice* startDevice() override;
    bool finishDevice(bool painted) override;
    void abandonDevice(QPainter& painter) override;
    void setUpNextPage(QPagedPaintDevice&) override {}
    QPaintDevice* turnPage(QPainter& painter, QPaintDevice& device) override;
    bool drawsShapedGlyphs() const override { return false; }
    bool shownAtAnotherScale() const override { return true; }
    QTransform twipsToDevice() const override;
    QRectF printableArea() const override;
    double twipsPerDevicePixel() const override { return m_twipsPerPixel; }

private:
    // Keeps the page being drawn with the pages of the open document.
    void keepPage();

    QString m_deviceName;
    double m_twipsPerPixel = 15;
    // The printable area's distance from each edge of the paper.
    QMarginsF m_margins;
    std::unique_ptr<PageDrawing> m_page;
    // The open document's finished pages, and those of the documents sent.
    std::vector<RecordedPage> m_open;
    std::vector<RecordedPage> m_pages;
};

} // namespace platform
