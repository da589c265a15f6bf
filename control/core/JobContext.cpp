#include "control/core/JobContext.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "control/core/HostFormAdapter.h"
#include "control/core/JobWindows.h"
#include "control/core/Zentrel.h"
#include "platform/controls/ControlMembers.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/DoEvents.h"
#include "platform/gdi/ImageDevice.h"
#include "platform/gdi/PrinterDevice.h"
#include "platform/printing/Printers.h"
#include "platform/printing/PageRecorder.h"
#include "platform/runtime/Values.h"
#include "platform/ui/Dialogs.h"

using namespace platform;

namespace {

constexpr qint32 White = 0xFFFFFF;
constexpr qint32 Black = 0;
constexpr double TwipsPerCm = 567.0;
// Below this many bytes of free memory a preview stops adding pages.
constexpr quint64 LowMemoryBytes = 2000;

// The horizontal alignment flag of the nine caption alignments; 0 outside
// them.
int alignmentFlags(qint32 align)
{
    switch (align) {
    case 0:
    case 4:
    case 7:
        return Gdi::DT_LEFT | Gdi::DT_NOPREFIX;
    case 1:
    case 5:
    case 8:
        return Gdi::DT_RIGHT | Gdi::DT_NOPREFIX;
    case 2:
    case 3:
    case 6:
        return Gdi::DT_CENTER | Gdi::DT_NOPREFIX;
    default:
        return 0;
    }
}

// The drawing flags of a text cell's caption: its alignment, and word
// breaks where asked for (neither outside the nine alignments).
int textCellFlags(qint32 align, qint16 wordWrap)
{
    int flags = alignmentFlags(align);
    if (flags != 0 && wordWrap)
        flags |= Gdi::DT_WORDBREAK;
    return flags;
}

// A text cell of width by height at (left, top), at `pps` printer pixels a
// pen unit: two pen units wider and one higher than asked.
GdiRect textCell(qint32 left, qint32 top, qint32 width, qint32 height, double pps)
{
    return {left, top, nearest(left + width + 2 * pps), nearest(top + height + pps)};
}

// The box a text cell draws its caption into: the cell widened over the
// dividers that ask for it, less its insets.
GdiRect captionBox(GdiRect cell, qint16 wordWrap, qint16 noInset, qint16 divider, double pps)
{
    GdiRect text = cell;
    if (divider == -2 || divider == -3)
        text.left = nearest(text.left - 2 * pps);
    if (divider == -1 || divider == -3)
        text.right = nearest(text.right + 2 * pps);
    text.right = nearest(text.right + pps);
    if (noInset != 0) {
        text.left = nearest(text.left + pps);
    } else {
        text.left = nearest(text.left + 6 * pps);
        text.top = nearest(text.top + 3 * pps);
        text.bottom = nearest(text.bottom - 2 * pps);
    }
    text.top = nearest(text.top + 8 * pps);
    if (!wordWrap)
        text.right -= 2;
    return text;
}

// The least height of a text cell whose caption box holds a text
// `textHeight` high, wherever the cell's top lies: the insets round a half
// to the even pixel, so the top decides them by its parity alone.
qint32 leastCellHeight(qint32 textHeight, qint16 noInset, double pps)
{
    if (textHeight <= 0)
        return 0;
    // How much the caption box falls short of the text at a cell height.
    const auto shortfall = [&](qint32 height) {
        qint32 most = 0;
        for (const qint32 top : {0, 1}) {
            const qint32 box =
                captionBox(textCell(0, top, 0, height, pps), 0, noInset, 5, pps).height();
            most = std::max(most, textHeight - box);
        }
        return most;
    };
    // A cell k pixels higher has a caption box k pixels higher, give or take
    // the one pixel of a rounding: a step of one less than the shortfall
    // never passes the least height that holds.
    qint32 height = textHeight;
    for (qint32 missing = shortfall(height); missing > 0; missing = shortfall(height))
        height += std::max(1, missing - 1);
    return height;
}

// A text cell on a device context at `pps` pixels a pen unit: the fill
// (unless transparent) in the cell's own colour, the trimmed caption over
// it in the context's font and text colour, an optional black frame. The
// caption never takes the background colour another control left. The pen
// and brush of the fill stay selected.
void paintTextCell(DeviceContext& dc, const TextCell& c, double pps)
{
    const GdiRect cell = textCell(c.left, c.top, c.width, c.height, pps);
    if (!c.transparent) {
        dc.selectPen(GdiPen{Gdi::PS_NULL, 0, 0});
        dc.selectBrush(GdiBrush::solid(c.fill));
        dc.rectangle(cell.left, nearest(cell.top + 4 * pps), cell.right, cell.bottom + 2);
    }
    const qint16 wrap = c.wordWrap ? -1 : 0;
    dc.setBkMode(Gdi::TRANSPARENT);
    dc.drawText(Values::trimBlanks(c.caption),
                captionBox(cell, wrap, c.insets ? 0 : 5, c.divider, pps),
                textCellFlags(c.align, wrap));
    if (c.frame) {
        GdiRect frame = cell;
        frame.top = nearest(frame.top + pps);
        dc.frameRect(frame, GdiBrush::solid(Black));
    }
    dc.setBkMode(Gdi::OPAQUE);
}

// The printer's pixels and fonts, drawing nothing: where pages before the
// range are composed, so that they measure as the printed ones do.
class DiscardingPrinterDevice : public PrinterDevice
{
public:
    using PrinterDevice::PrinterDevice;
    bool paint(const std::function<void(QPainter&)>&) override { return true; }
    bool paintSettingOwnTools(const std::function<void(QPainter&)>&) override { return true; }
    void record(const GdiCall&) override {}
};

// Whether the object's deletion is pending (deleteLater was called on it,
// as a form that deletes itself on close does). Qt keeps that in the
// object's data, which a class derived from QObject may reach.
struct DeletionState : QObject
{
    static bool pending(const QObject* object)
    {
        return (object->*(&DeletionState::d_ptr))->deleteLaterCalled;
    }
};

// Whether the object is deleted, or is to be with one of its parents.
bool deletedOrDoomed(const QObject* object)
{
    if (!object)
        return true;
    for (const QObject* o = object; o; o = o->parent()) {
        if (DeletionState::pending(o))
            return true;
    }
    return false;
}

} // namespace

JobContext::JobContext(Zentrel& control) : control(control), shared(SharedState::get()) {}

JobContext::~JobContext() = default;

qint16 JobContext::colorMode() const
{
    return control.ColorMode;
}

const PrintItem* JobContext::nextItem() const
{
    const size_t next = size_t(CurrentItem) + 1;
    return next < PrintItems.size() ? &PrintItems[next] : nullptr;
}

Printer& JobContext::printer() const
{
    if (m_recorder)
        return *m_recorder;
    return Printers::collection().current();
}

PageRecorder& JobContext::recordPagesFor(const Printer& chosen)
{
    m_scratchDC.reset();
    m_recorder = std::make_unique<PageRecorder>(chosen);
    return *m_recorder;
}

std::vector<RecordedPage> JobContext::takeRecordedPages()
{
    std::vector<RecordedPage> pages;
    if (m_recorder)
        pages = m_recorder->takePages();
    dropRecording();
    return pages;
}

void JobContext::dropRecording()
{
    m_scratchDC.reset();
    m_recorder.reset();
}

bool JobContext::composingSkippedPage() const
{
    return shared.PageCount + 1 < FromPageCopy - 1;
}

double JobContext::penScale() const
{
    return shared.PrinterPenScale;
}

double JobContext::cellPenScale() const
{
    return DrawScale > 0 ? penScale() * DrawScale : penScale();
}

double JobContext::printerScale() const
{
    return shared.PrinterScale;
}

double JobContext::pixelTwipsY() const
{
    return shared.PixelTwipsY;
}

DeviceContext& JobContext::printerDC()
{
    if (!composingSkippedPage())
        return printer().hDC();
    // A page before the range is drawn where nobody sees it, in the
    // printer's resolution and current font.
    if (!m_scratchDC || &static_cast<PrinterDevice&>(m_scratchDC->device()).printer() != &printer())
        m_scratchDC =
            std::make_unique<DeviceContext>(std::make_unique<DiscardingPrinterDevice>(printer()));
    m_scratchDC->selectFont(printer().hDC().font());
    return *m_scratchDC;
}

QVariant JobContext::member(const QWidget* control, const char* name)
{
    return ControlMembers::get(control, QString::fromLatin1(name));
}

QVariant JobContext::memberOr(const QWidget* control, const char* name, const QVariant& fallback)
{
    const QVariant value = ControlMembers::read(control, QString::fromLatin1(name));
    return value.isValid() ? value : fallback;
}

void JobContext::setMember(QWidget* control, const char* name, const QVariant& value)
{
    ControlMembers::set(control, QString::fromLatin1(name), value);
}

bool JobContext::hostRightToLeft() const
{
    return HostFormAdapter(shared.HostForm.data()).RightToLeft();
}

bool JobContext::yield()
{
    DoEvents();
    throwIfHostGone();
    return shared.PrintAborted;
}

void JobContext::EndPrintJob()
{
    JobWindows::Finito();
    if (!previewing())
        shared.PageCount = 0;
    raiseAfterPrint();
}

void JobContext::raiseAfterPrint()
{
    m_afterPrintRaised = true;
    // The job is over whatever its handler throws: that changes nothing.
    try {
        if (Zentrel* alive = liveControl())
            emit alive->AfterPrint();
    } catch (...) {
    }
}

Zentrel* JobContext::liveControl() const
{
    return m_self.data();
}

void JobContext::beginJob()
{
    m_self = &control;
    m_printedForm = nullptr;
    m_watchingPrintedForm = false;
    m_gone = false;
    m_afterPrintRaised = false;
    // Letters are measured in the face's design font until a renderer of
    // this job sets another: a font left by the last job would place this
    // job's records elsewhere than on a fresh form.
    SurfaceFont.reset();
    m_announced = false;
}

void JobContext::watchPrintedForm(QWidget* form)
{
    m_printedForm = form;
    m_watchingPrintedForm = form != nullptr;
}

bool JobContext::hostGone()
{
    if (!m_gone)
        m_gone =
            deletedOrDoomed(m_self) || (m_watchingPrintedForm && deletedOrDoomed(m_printedForm));
    if (m_gone) {
        shared.PrintAborted = true;
        StopComposing = true;
    }
    return m_gone;
}

void JobContext::throwIfHostGone()
{
    if (hostGone())
        throw HostGone();
    if (drawing.WatchingRendering && deletedOrDoomed(drawing.Rendering))
        throw ControlGone();
}

void JobContext::setRenderingControl(QWidget* control)
{
    drawing.Rendering = control;
    drawing.WatchingRendering = control != nullptr;
}

JobContext::Settings JobContext::settings()
{
    DeviceContext& dc = printerDC();
    return {drawing, shared.drawing, printer().font(), dc.textColor(), dc.bkColor(), dc.bkMode()};
}

void JobContext::restoreSettings(const Settings& kept)
{
    drawing = kept.job;
    shared.drawing = kept.shared;
    printer().setFont(kept.printerFont);
    DeviceContext& dc = printerDC();
    dc.setTextColor(kept.textColor);
    dc.setBkColor(kept.backColor);
    dc.setBkMode(kept.backMode);
}

QFont JobContext::titleFont() const
{
    return control.TitlesFont();
}

void JobContext::NewPage()
{
    if (PageBreakHook)
        PageBreakHook();
    else
        BreakPage();
}

void JobContext::BreakPage()
{
    // Nothing of the control is read once it has gone.
    throwIfHostGone();
    try {
        // Twips per pixel of the margins from the second page on.
        const double tpp = printer().TwipsPerPixelY();
        const bool stopButton = !control.HideStopBtn();
        if (stopButton && shared.PageCount == FromPageCopy - 3)
            JobWindows::SetStopForeColor(Black);
        shared.PageCount = qint16(shared.PageCount + 1);
        const int finished = shared.PageCount; // number of the page just finished
        const int fromPage = FromPageCopy - 1;

        // The end of the page range: the finished page stays current and
        // the job draws its titles.
        if (control.ToPage() > 0 && finished >= control.ToPage()) {
            StopComposing = true;
            shared.PageCount = qint16(shared.PageCount - 1);
            return;
        }
        if (stopButton)
            JobWindows::SetStopCaption(control.ClickToStop() + QStringLiteral("\n\n") +
                                       control.PagesDef() + QStringLiteral(" .... ") +
                                       Values::signBlank(shared.PageCount + 1) +
                                       QStringLiteral("\n"));
        DoEvents();
        throwIfHostGone();

        if (previewing() && !previewMemoryLeft())
            return;
        // A preview raises Page once a page, below.
        finishPrintedPage(finished, fromPage, !previewing());
        if (previewing() && stopButton && finished >= fromPage)
            JobWindows::SetStopForeColor(Black);

        qint16 pageNumber = qint16(shared.PageCount + 1);
        emit control.Page(pageNumber);
        throwIfHostGone();
        startPageMargins(tpp);
    } catch (const MemberError& error) {
        ReportPrintError(error);
    }
}

bool JobContext::previewMemoryLeft()
{
    const quint64 available = shared.AvailableMemory ? shared.AvailableMemory() : 0;
    if (available == 0 || available >= LowMemoryBytes)
        return true;
    StopComposing = true;
    shared.PageCount = qint16(shared.PageCount - 1);
    Dialogs::current().message(QStringLiteral("Not enough Memory for Complete Preview"), QString(),
                               Dialogs::Icon::None);
    return false;
}

void JobContext::finishPrintedPage(int finished, int fromPage, bool raisePage)
{
    DoEvents();
    throwIfHostGone();
    if (finished >= fromPage) {
        PrintPageTitles();
        if (raisePage) {
            qint16 pageNumber = qint16(shared.PageCount + 1);
            emit control.Page(pageNumber);
            throwIfHostGone();
        }
        printer().NewPage();
        printer().Print(QStringLiteral(" "));
    }
    // Pages before the range went to a scratch surface: nothing of them is
    // on the sheet, so there is nothing to wipe.
    shared.CurrentPage = shared.PageCount;
}

void JobContext::startPageMargins(double tpp)
{
    const double perCm = TwipsPerCm / tpp;
    LeftMarginPx = marginPixels(control.LeftMargin(), perCm, DrawScale);
    RightMarginPx = marginPixels(control.RightMargin(), perCm, DrawScale);
    TopMarginPx = marginPixels(control.TopMargin(), perCm, DrawScale);
    FootMarginPx = marginPixels(control.FootMargin(), perCm, DrawScale);
    RightOffsetPx = marginPixels(control.RightOffset(), perCm, DrawScale);
    CurrentY = TopMarginPx;
}

namespace {
qint64 measuredCells = 0;
} // namespace

qint64 JobContext::textLayouts()
{
    return measuredCells;
}

DrawnCell JobContext::measureTextCell(const TextCell& cell)
{
    ++measuredCells;
    DeviceContext* dc = &printerDC();
    const double pps = cellPenScale();
    const qint16 wrap = cell.wordWrap ? -1 : 0;
    const qint16 noInset = cell.insets ? 0 : 5;
    const GdiRect box = captionBox(textCell(cell.left, cell.top, cell.width, 1 << 20, pps), wrap,
                                   noInset, cell.divider, pps);
    const TextLayout text =
        dc->textLayout(Values::trimBlanks(cell.caption), box, textCellFlags(cell.align, wrap));
    if (text.height <= 0)
        return {cell.height, PagePx{cell.top}, PagePx{box.top}};
    return {std::max(cell.height, leastCellHeight(text.height, noInset, pps)),
            PagePx{nearest(box.top + text.depth)}, PagePx{box.top}};
}

DrawnCell JobContext::drawTextCell(const TextCell& cell)
{
    return drawTextCell(cell, measureTextCell(cell));
}

void JobContext::drawRowCell(const TextCell& cell)
{
    drawTextCell(cell, DrawnCell{cell.height, PagePx{cell.top}, PagePx{cell.top}});
}

DrawnCell JobContext::drawTextCell(const TextCell& cell, const DrawnCell& drawn)
{
    TextCell grown = cell;
    grown.height = drawn.height;
    shared.CellFillColor = cell.fill;
    paintTextCell(printerDC(), grown, cellPenScale());
    return drawn;
}

DrawnCell JobContext::drawTextCell(const TextCell& cell, const ControlBox& box)
{
    const DrawnCell drawn = drawTextCell(cell);
    if (drawn.textBottom > box.pageBottom)
        extendExtent(drawn.textBottom);
    return drawn;
}

qint32 JobContext::cellReach(const TextCell& cell, PagePx from)
{
    const DrawnCell drawn = measureTextCell(cell);
    return std::max(cell.top + drawn.height, drawn.textBottom.value) - from.value;
}

PagePx JobContext::footLimit(const FootKeep& keep) const
{
    const PagePx allowance =
        keep.gridAllowance ? PortraitFootPadPx - LandscapeFootTrimPx : PagePx{0};
    // The landscape trim may reach into the foot margin, but never into the
    // footer's text.
    return std::min(footTop() - keep.clearance - allowance, footerLimit());
}

PagePx JobContext::footerLimit() const
{
    // Where PrintPageTitles draws the footer's text: a cell at footTop() at
    // the printer's own pen scale, its text without insets.
    const double pps = 7.4 / printer().TwipsPerPixelX();
    const GdiRect text =
        captionBox(textCell(0, footTop().value, 0, FootMarginPx.value, pps), -1, 5, 5, pps);
    // A cell's frame reaches a pen's width below the cell; its last line
    // may lie on the text box's top line, no lower.
    return PagePx{text.top + 1 - nearest(cellPenScale())};
}

bool JobContext::needsNewPage(PagePx top, qint32 reach) const
{
    const FootKeep keep{PagePx{reach}, PagePx{0}};
    return !keepsAboveFoot(top, keep) && keepsAboveFoot(TopMarginPx, keep);
}

ControlBox JobContext::itemBox(PagePx pageTop, Twips height) const
{
    return {pageTop + scale().toPixels(height)};
}

PagePx JobContext::flowTop(bool afterBreak) const
{
    return afterBreak ? CurrentY : scale().advance(CurrentY, Twips{double(item().TopGap)});
}

PagePx JobContext::flowTopNotAbove(bool afterBreak) const
{
    return std::max(CurrentY, flowTop(afterBreak));
}

void JobContext::startExtent()
{
    if (!Places.empty())
        Places.begin(size_t(CurrentItem), pageIndex(), CurrentY);
}

void JobContext::extendExtent(PagePx bottom)
{
    if (!Places.empty())
        Places.reach(size_t(CurrentItem), pageIndex(), bottom);
}

void JobContext::PrintPageTitles()
{
    DeviceContext& dc = printerDC();
    dc.setBkColor(White);
    shared.CellFillColor = White;
    printer().setFont(Printer::Font::of(titleFont()));
    dc.setTextColor(Black);
    dc.setBkColor(White);
    QString footer = control.FootTitle();
    if (control.PagesNumbers())
        footer += QStringLiteral(" ") + Values::signBlank(shared.PageCount);
    const int width = shared.PageWidthPx.value - LeftMarginPx.value - RightMarginPx.value;
    const int align = control.TopFootAlignTxt();
    DrawTextCell(LeftMarginPx.value, footTop().value, width, FootMarginPx.value, footer, align, 0,
                 -1, 5, -1, 5);
    DrawTextCell(LeftMarginPx.value, 0, width, TopMarginPx.value, control.TopTitle(), align, 0, -1,
                 5, -1, 5);
    printer().setFontSize(10);
    printer().setFontBold(true);
}

void JobContext::DrawTextCell(qint32 Left, qint32 Top, qint32 Width, qint32 Height, QString Caption,
                              qint32 Align, qint16 Framed, qint16 WordWrap, qint16 NoInset,
                              qint16 Transparent, qint16 Divider)
{
    shared.PrinterPenScale = 7.4 / printer().TwipsPerPixelX();
    TextCell cell = TextCell::at(Left, Top, Width, Height, Caption);
    cell.align = Align;
    cell.frame = Framed != 0;
    cell.wordWrap = WordWrap != 0;
    cell.insets = NoInset == 0;
    cell.transparent = Transparent != 0;
    cell.fill = shared.CellFillColor;
    cell.divider = Divider;
    paintTextCell(printerDC(), cell, shared.PrinterPenScale);
}

qint32 JobContext::DibCopyPicture(QWidget* fo, double Scalefactor, qint32 Pr_LM, qint32 Tyes)
{
    QImage picture;
    QSize inner;
    try {
        const QVariant value = member(fo, "Picture");
        picture = value.value<QImage>();
        if (picture.isNull() && value.canConvert<QPixmap>())
            picture = value.value<QPixmap>().toImage();
        const QVariant sw = memberOr(fo, "ScaleWidth");
        const QVariant sh = memberOr(fo, "ScaleHeight");
        inner = sw.isValid() && sh.isValid() ? QSize(nearest(sw.toDouble()), nearest(sh.toDouble()))
                                             : fo->contentsRect().size();
    } catch (const MemberError&) {
        return 0;
    }
    if (picture.isNull() || inner.isEmpty())
        return 0;
    // The picture as its box shows it: drawn from the top-left corner, cut
    // at the box's inner size.
    QImage box(inner, QImage::Format_RGB32);
    box.fill(Qt::white);
    {
        QPainter painter(&box);
        painter.drawImage(QPoint(0, 0), picture);
    }
    const int width = nearest(inner.width() * Scalefactor * 13.5 / printer().TwipsPerPixelX());
    const int height = nearest(inner.height() * Scalefactor * 14.6 / printer().TwipsPerPixelY());
    printerDC().stretchBlt(Pr_LM, Tyes, width, height, box, 0, 0, box.width(), box.height());
    return 0;
}

void JobContext::ReportPrintError(int errorNumber)
{
    shared.PrintAborted = true;
    Dialogs::current().message(shared.ErrMessCopy + Values::signBlank(errorNumber), QString(),
                               Dialogs::Icon::Critical);
    printer().KillDoc();
}

void JobContext::ReportPrintError(const MemberError& error)
{
    ReportPrintError(int(error.code()));
}
