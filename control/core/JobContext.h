#pragma once

#include <QFont>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "control/core/PageUnits.h"
#include "control/core/PrintItem.h"
#include "control/core/RecordPlaces.h"
#include "control/core/SharedState.h"
#include "control/core/TextCell.h"
#include "platform/printing/Printer.h"

namespace platform {
class DeviceContext;
class MemberError;
class PageRecorder;
class RecordedPage;
} // namespace platform
class Zentrel;

// Thrown out of a yield or a page break when the host has gone (see
// JobContext::hostGone). It unwinds the renderers, which touch nothing of
// the host on the way out, to the page composition, which ends the job as a
// stopped one.
class HostGone
{
};

// Thrown out of a yield or a page break when the host deleted the control
// being drawn meanwhile. It unwinds that control's renderer, which touches
// nothing of it on the way out, to the page composition, which leaves the
// rest of it out and goes on.
class ControlGone
{
};

// In the library's own namespace, as the control's public header names it
// (no name of the library but Zentrel stands in the global namespace); the
// library's sources use it unqualified.
namespace zentrel6 {

// The state of one print or preview job of one control, handed to every
// renderer: the printer, the scale, the margins and page geometry, the
// running position CurrentY, the list of printable controls and the
// record being drawn, and the operations renderers call back (NewPage,
// DrawTextCell, DibCopyPicture, ReportPrintError). The values kept once
// per process (the page count and index, the abort flag, the page size,
// the preview pages) are in `shared`.
//
// A host may delete the control or the form it prints while the job yields
// (a form that deletes itself on close, closed by the user or a timer), or
// ask for their deletion in an event the job raises. The job's frames keep
// the context alive past the control (Zentrel hands it out shared), and
// every yield, event and page break checks hostGone.
class JobContext
{
public:
    explicit JobContext(Zentrel& control);
    ~JobContext();
    JobContext(const JobContext&) = delete;
    JobContext& operator=(const JobContext&) = delete;

    Zentrel& control;
    SharedState& shared;

    // ---- What a renderer sets on the job while it draws one record ----
    // One value, so that a record drawn in the middle of another (beside
    // it, a page at a time) has its own, saved and put back whole.
    struct Drawing
    {
        // The index of the record being drawn.
        qint16 CurrentItem = 0;
        // The running position down the page.
        PagePx CurrentY;
        // The x of the control (or cell) a renderer draws.
        PagePx ItemLeftPx;
        // Zoom / 100.
        double DrawScale = 1.0;
        // The font of the control's own drawing surface, which some
        // renderers measure the letter "A" with; none: the design font.
        std::optional<QFont> SurfaceFont;
        // The host control whose renderer runs (see setRenderingControl),
        // and whether it is watched: a watched control that has gone ends
        // its renderer at its next yield or page break.
        QPointer<QWidget> Rendering;
        bool WatchingRendering = false;
    };
    Drawing drawing;
    qint16& CurrentItem = drawing.CurrentItem;
    PagePx& CurrentY = drawing.CurrentY;
    PagePx& ItemLeftPx = drawing.ItemLeftPx;
    double& DrawScale = drawing.DrawScale;
    std::optional<QFont>& SurfaceFont = drawing.SurfaceFont;

    // Everything a renderer may set: the job's, the shared values', and
    // the drawing state of the printer.
    struct Settings
    {
        Drawing job;
        SharedState::Drawing shared;
        platform::Printer::Font printerFont;
        qint32 textColor = 0;
        qint32 backColor = 0;
        int backMode = 0;
    };
    Settings settings();
    void restoreSettings(const Settings& kept);

    // ---- Per control (set by the job methods and the composition) ----
    // The composition is to stop normally (page range ended, low memory).
    bool StopComposing = false;
    PagePx LeftMarginPx;
    PagePx RightMarginPx;
    PagePx TopMarginPx;
    PagePx FootMarginPx;
    // The right offset in page pixels, as the job methods set it.
    PagePx RightOffsetPx;
    // The same offset in form twips, from the composition on.
    Twips RightOffset;
    // FromPage + 1.
    qint16 FromPageCopy = 2;
    // Where each record printed, and the rule that places the next.
    RecordPlaces Places;
    // The page break a renderer asks for (NewPage), when the drawing of the
    // records takes it in its own way; none: BreakPage.
    std::function<void()> PageBreakHook;
    // How much lower than its form height the frame being drawn reaches to
    // hold its children as they print on its page.
    PagePx FrameGrowth;
    // Extra foot reserves of the grid and list renderers' fit tests.
    PagePx PortraitFootPadPx;
    PagePx LandscapeFootTrimPx;
    // The printer's width / 11908 twips (a 21 cm page).
    double PageWidthRatio = 1.0;
    // The control's own visibility when the job started.
    bool OwnVisible = true;
    // The printable controls, ordered top to bottom.
    std::vector<PrintItem> PrintItems;

    // ---- Reading the state ----
    // A preview (DirectPrint 0) rather than a print (1). Both draw on a
    // printer: the chosen one, or for a preview a page recorder laid out as
    // the chosen one.
    bool previewing() const { return shared.DirectPrint == 0; }
    // 2 colour, 0 black on white (the control's ColorMode).
    qint16 colorMode() const;
    // The scale between form twips and page pixels of this job.
    PageScale scale() const { return {shared.PageTwipsPerPixel, DrawScale}; }
    // The record being drawn; its control is CurrentControl.
    const PrintItem& item() const { return PrintItems.at(size_t(CurrentItem)); }
    // The record after it, null for the last.
    const PrintItem* nextItem() const;
    QWidget* currentControl() const { return shared.CurrentControl.data(); }
    // The printer of the job and its device context: the chosen printer, or
    // while a preview records its pages, the recorder. While pages before
    // FromPage are composed, drawing goes to a scratch surface that is
    // thrown away, so nothing of them reaches the document.
    platform::Printer& printer() const;
    platform::DeviceContext& printerDC();
    // Starts recording the job's pages for a preview, laid out as `chosen`
    // lays them out; the recorder is the job's printer until the pages are
    // taken or dropped.
    platform::PageRecorder& recordPagesFor(const platform::Printer& chosen);
    // Ends the recording: the pages of the sent document, or none when it
    // was not sent (or nothing was recorded).
    std::vector<platform::RecordedPage> takeRecordedPages();
    void dropRecording();
    // Whether the page being composed lies before FromPage.
    bool composingSkippedPage() const;

    // ---- The scales of the page being composed ----
    // Pen units (insets, frames, small offsets) in page pixels:
    // PrinterPenScale.
    double penScale() const;
    // The pen units of a text cell's insets and offsets: they scale with
    // the zoom like the cell, so that a zoomed cell holds its text where the
    // unzoomed one does.
    double cellPenScale() const;
    // PrinterScale.
    double printerScale() const;
    // Twips of one page pixel down: PixelTwipsY.
    double pixelTwipsY() const;
    // Where the page's foot margin starts: the bottom of the room that
    // what is composed on the page may take.
    PagePx footTop() const { return shared.PageHeightPx - FootMarginPx; }
    // What a record keeps together at the page's foot: the height of its
    // next piece (a row, a block of rows, a shape), the clearance it keeps
    // below that piece, whether the job's grid allowance (the portrait
    // pad, less the landscape trim) applies to it, and the height the piece
    // is drawn at where its look-ahead falls short of that.
    struct FootKeep
    {
        PagePx height;
        PagePx clearance;
        bool gridAllowance = false;
        PagePx drawnHeight{};
    };
    // The lowest a piece that keeps `keep` together may end on the page.
    PagePx footLimit(const FootKeep& keep) const;
    // The lowest a piece may end, as drawn, above the footer's text.
    PagePx footerLimit() const;
    // Whether the piece, starting at `top`, ends at or above its limit,
    // and as drawn above the footer's text.
    bool keepsAboveFoot(PagePx top, const FootKeep& keep) const
    {
        return top + keep.height <= footLimit(keep) &&
               top + keep.drawnHeight <= footerLimit();
    }

    // ---- Members of host controls by name ----
    // The member's value, or MemberError (no control, no such member).
    static QVariant member(const QWidget* control, const char* name);
    // The member's value, or `fallback` when it cannot be read: for the
    // renderers that ignore their errors statement by statement.
    static QVariant memberOr(const QWidget* control, const char* name,
                             const QVariant& fallback = QVariant());
    static void setMember(QWidget* control, const char* name, const QVariant& value);
    // The form's RightToLeft (false when it has none).
    bool hostRightToLeft() const;

    // ---- Operations the renderers call ----
    // A text cell on the printer: at the cell's own height wherever that
    // holds its whole caption, grown to hold it where that would cut it,
    // and no more. The printer's font is the caption's, and so is its text
    // colour.
    DrawnCell measureTextCell(const TextCell& cell);
    // Text cells measured by every job of the process so far: the work of
    // laying text out, for the searches that fit text to a page.
    static qint64 textLayouts();
    DrawnCell drawTextCell(const TextCell& cell);
    // Draws the cell as `drawn`, its measure just taken.
    DrawnCell drawTextCell(const TextCell& cell, const DrawnCell& drawn);
    // Draws a cell of a row whose height was already grown to hold every
    // cell's caption (a grid or list row), without laying its text out again.
    void drawRowCell(const TextCell& cell);
    // Draws the cell, and holds its text for the controls below where it
    // ends below its control's box.
    DrawnCell drawTextCell(const TextCell& cell, const ControlBox& box);
    // How far below `from` the cell reaches as it is drawn: its grown fill
    // or its text's last line, whichever ends lower.
    qint32 cellReach(const TextCell& cell, PagePx from);
    // Whether what reaches `reach` pixels below `top` runs into the page's
    // foot yet fits below a new page's top margin: then it starts the next
    // page (what is taller than a page prints where it stands).
    bool needsNewPage(PagePx top, qint32 reach) const;
    // The box of the record being drawn, whose top is at `pageTop`, for a
    // control height of `height`.
    ControlBox itemBox(PagePx pageTop, Twips height) const;
    // Where the flow of gaps puts the record being placed: its TopGap below
    // CurrentY (never above CurrentY, for the kinds that keep to that), or,
    // after a page break, the new page's top.
    PagePx flowTop(bool afterBreak) const;
    PagePx flowTopNotAbove(bool afterBreak) const;
    // The record being drawn starts at CurrentY (after the renderer's own
    // adjustments), or its printing reaches `bottom` on the current page.
    void startExtent();
    void extendExtent(PagePx bottom);
    // The page being composed, counted from 0 by the pages finished.
    int pageIndex() const { return shared.PageCount; }
    // The page break a renderer asks for: through PageBreakHook where one
    // is set, else BreakPage.
    void NewPage();
    // Ends the page being composed and starts the next (or stops the
    // composition at the end of the page range).
    void BreakPage();
    // One text cell on the printer's device context: fill (unless
    // Transparent) in CellFillColor, the trimmed caption over it in the
    // printer's font and text colour, an optional black frame. The caption
    // is taken by value: the caller's text is left as it was.
    void DrawTextCell(qint32 Left, qint32 Top, qint32 Width, qint32 Height, QString Caption,
                      qint32 Align, qint16 Framed, qint16 WordWrap, qint16 NoInset,
                      qint16 Transparent, qint16 Divider);
    // The picture of a picture-holding control onto the printer at
    // (Pr_LM, Tyes), scaled by Scalefactor. Always 0.
    qint32 DibCopyPicture(QWidget* fo, double Scalefactor, qint32 Pr_LM, qint32 Tyes);
    // The common error report: Err_Mess and the error number in a message
    // box, the job stopped, the printer document abandoned when printing.
    void ReportPrintError(int errorNumber);
    void ReportPrintError(const platform::MemberError& error);
    // Lets pending window events run; true when the job is to stop
    // (PrintAborted). Throws HostGone when the host went away meanwhile.
    bool yield();
    // Ends a stopped job: progress window closed, AfterPrint raised while
    // the control is still there.
    void EndPrintJob();
    // Raises AfterPrint while the control is still there; what its handler
    // throws is dropped.
    void raiseAfterPrint();
    // Whether AfterPrint was raised in this job.
    bool afterPrintRaised() const { return m_afterPrintRaised; }
    // BeforePrint is about to be raised: from here a job that a handler
    // throws out of, or whose host goes away, owes the host an AfterPrint.
    void announce() { m_announced = true; }
    bool announced() const { return m_announced; }

    // ---- The host going away during the job ----
    // Starts watching the control for a new job, and starts the job from
    // the state a fresh control has.
    void beginJob();
    // Watches the form the job prints as well (the control's own form, or
    // the active child of a multiple-document parent).
    void watchPrintedForm(QWidget* form);
    // Whether the control or the form it prints has been deleted since the
    // job began, or is to be (deleteLater called on it or on a parent, as
    // closing a form that deletes itself does). Once it has, the job is
    // stopped (PrintAborted and StopComposing set) and nothing of the
    // control or of the host's controls may be touched again, save the
    // AfterPrint of a stopped job while the control is still there.
    bool hostGone();
    // Throws HostGone when the host has gone, ControlGone when the control
    // being drawn (renderingControl) has.
    void throwIfHostGone();
    // The host control whose renderer runs, watched so that its deletion
    // during a yield or a page event ends its drawing; null between them.
    void setRenderingControl(QWidget* control);
    // The control, null once it has been deleted.
    Zentrel* liveControl() const;

    // ---- Titles of a finished page ----
    void PrintPageTitles();

    // The title font (a copy of the control's TitlesFont).
    QFont titleFont() const;

private:
    // The steps of BreakPage: the finished page ended (its titles, Page
    // raised when printing, the next page started), then the next page's
    // margins.
    void finishPrintedPage(int finished, int fromPage, bool raisePage);
    void startPageMargins(double twipsPerPixel);

    // A preview composed onto a memory that runs short stops.
    bool previewMemoryLeft();

    std::unique_ptr<platform::DeviceContext> m_scratchDC;
    std::unique_ptr<platform::PageRecorder> m_recorder;
    QPointer<Zentrel> m_self;
    QPointer<QWidget> m_printedForm;
    bool m_watchingPrintedForm = false;
    bool m_gone = false;
    bool m_afterPrintRaised = false;
    bool m_announced = false;
};

} // namespace zentrel6
using zentrel6::JobContext;
