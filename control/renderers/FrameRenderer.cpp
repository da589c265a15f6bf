#include "control/renderers/FrameRenderer.h"

#include <QPointer>
#include <algorithm>
#include <cmath>

#include "control/core/JobContext.h"
#include "control/core/RendererTable.h"
#include "control/core/Zentrel.h"
#include "control/renderers/RendererCommon.h"
#include "control/renderers/ShapeLineRenderer.h"
#include "platform/controls/ControlMembers.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/printing/Printer.h"

using namespace platform;

using namespace RendererCommon;

namespace {

constexpr qint32 Grey = 0x808080;

// One frame: its working values and the steps that draw it, in order.
class FramePass
{
public:
    explicit FramePass(JobContext& job)
        : job(job), shared(job.shared), control(job.currentControl()), item(job.item()),
          ptp(shared.PageTwipsPerPixel), scale(job.DrawScale)
    {
    }

    void run()
    {
        placeOnPage();
        takeColoursAndBox();
        drawOnPrinter();
    }

private:
    QVariant read(const char* name) const { return JobContext::member(control.data(), name); }

    // A letter's height below the top margin at least, as for a shape.
    void placeOnPage()
    {
        job.CurrentY = std::max(job.CurrentY, belowHeader(job));
        job.startExtent();
    }

    // The colours, the box and the caption of the frame.
    void takeColoursAndBox()
    {
        back = rgbOf(read("BackColor").toInt());
        fore = rgbOf(read("ForeColor").toInt());
        if (job.colorMode() != 2) {
            back = White;
            fore = Black;
        }
        left = zoomedLeft(item.Left);
        w = nearest(item.Width / ptp * scale);
        heightTwips = read("Height").toDouble();
        h = nearest(std::fabs(heightTwips / ptp * scale));
        // Lower, where its children print past their boxes.
        growth = job.FrameGrowth.value;
        h += growth;
        exactWidth = item.Width / ptp * scale;
        borderless = read("BorderStyle").toInt() == 0;
        font = read("Font").value<QFont>();
        caption = read("Caption").toString();
        y = job.CurrentY.value;
    }

    void drawOnPrinter()
    {
        job.printer().setFont(printerFontOf(font, scale));
        DrawShapeOnPrinter(job, left, y - 1, w, h, 0, back, 1, 0, 0, 0, 1, 0);
        // What stands below a grown frame follows its end.
        if (growth > 0)
            job.extendExtent(PagePx{y - 1 + h});
        if (borderless)
            return;
        job.SurfaceFont = font;
        // Measured by the printer, in twips.
        const QSize letterPx = job.printerDC().textExtent(QStringLiteral("A"));
        const QSize captionPx = job.printerDC().textExtent(caption);
        const double letterTwips = letterPx.height() * job.printer().TwipsPerPixelY();
        const double captionTwips = captionPx.width() * job.printer().TwipsPerPixelX();
        const int capH = nearest((letterTwips + 10) / ptp);
        int capW = nearest((captionTwips + 20) / ptp);
        // The cell's caption box is about 2 pen units - 2 pixels wider than
        // the cell: where the pen units are smaller than a pixel (a low
        // resolution zoomed out) the cell is widened to hold the caption
        // and a pixel of its glyphs' fractional advances.
        const double pps = job.cellPenScale();
        capW = std::max(capW, int(std::ceil(captionTwips / ptp + 3 - 2 * pps)));
        if (exactWidth - 1 < capW)
            capW = nearest(exactWidth - 4);
        const int borderTop = nearest(capH / 2.3 + y - 1);
        int borderHeight = nearest(std::fabs((heightTwips / ptp - capH / 2.2) * scale)) + growth;
        // Zoomed out, the border ends a little below the box; a frame grown
        // to hold its children keeps it inside the box, which may end at
        // the footer's text.
        if (growth > 0)
            borderHeight = std::min(borderHeight, y - 1 + h - borderTop);
        DrawShapeOnPrinter(job, left, borderTop, nearest(exactWidth - 1), borderHeight, 0, Grey, 0,
                           Grey, 1, 2, 1, 0);
        job.printerDC().setTextColor(fore);
        job.printerDC().setBkColor(back);
        shared.CellFillColor = back;
        int capLeft = zoomedLeft(item.Left + 55);
        if (read("RightToLeft").toBool())
            capLeft = nearest((item.Width - 120) / ptp * scale + capLeft - 1 - capW);
        drawPrintedCaption(capLeft, capW, capH);
    }

    // The caption cell. Where `capH` would cut its text it grows to hold
    // the whole caption (the border stays where `capH` puts it), and a
    // caption that then reaches below the frame's box moves the controls
    // below it.
    void drawPrintedCaption(int capLeft, int capW, int capH)
    {
        TextCell cell = TextCell::at(capLeft, nearest(4 / ptp + y), capW, capH, caption);
        cell.fill = back;
        job.drawTextCell(cell, frameBox());
    }

    // A place across the page, the margin zoomed with it as for the
    // frame's children, so that the frame holds them at any zoom.
    int zoomedLeft(double twips) const
    {
        return nearest((twips / ptp + job.LeftMarginPx.value) * scale);
    }

    // The frame's box, drawn from a pixel above its top.
    ControlBox frameBox() const { return {PagePx{y - 1 + h}}; }

    JobContext& job;
    SharedState& shared;
    const QPointer<QWidget> control;
    const PrintItem& item;
    const double ptp;
    const double scale;

    qint32 back = White;
    qint32 fore = Black;
    int left = 0;
    int w = 0;
    int h = 0;
    int growth = 0;
    double heightTwips = 0;
    double exactWidth = 0;
    bool borderless = false;
    QFont font;
    QString caption;
    int y = 0;
};

void drawFrame(JobContext& job)
{
    FramePass(job).run();
}

// A frame starts the next page where a letter, or its whole box (drawn
// from a pixel above its top), does not fit here and fits a fresh page:
// its children then start that page inside it.
bool frameStartsNewPage(JobContext& job)
{
    const double height = JobContext::member(job.currentControl(), "Height").toDouble();
    const qint32 box = job.scale().toPixels(Twips{std::fabs(height)}).value - 1;
    return job.needsNewPage(job.CurrentY, std::max(surfaceLetterHeight(job), box));
}

// A frame follows its gap; one that starts the next page because its box
// does not fit starts at the top of the page's band, as any record does
// (its children follow inside it). Asked for by its "newpage" tag, it
// keeps its gap there too.
PagePx frameEntry(JobContext& job, bool afterBreak)
{
    const bool tagged =
        job.CurrentItem > 0 &&
        JobContext::memberOr(job.currentControl(), "Tag").toString() == QLatin1String("newpage");
    if (afterBreak && !tagged)
        return job.CurrentY;
    return ShapeEntry(job, afterBreak);
}

} // namespace

void DrawFrameControl(JobContext& job)
{
    try {
        drawFrame(job);
    } catch (const MemberError& error) {
        job.ReportPrintError(error);
    }
}

ZENTREL_RENDERERS(RenderKind::Frame, DrawFrameControl)
ZENTREL_PLACING(RenderKind::Frame, frameEntry, frameStartsNewPage, belowHeader)
