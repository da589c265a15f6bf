#include "control/renderers/CheckOptionRenderer.h"

#include <cmath>

#include <QPointer>

#include "control/core/JobContext.h"
#include "control/core/RendererTable.h"
#include "control/core/Zentrel.h"
#include "control/renderers/RendererCommon.h"
#include "platform/controls/ControlMembers.h"
#include "platform/controls/FormMember.h"
#include "platform/controls/PictureBox.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/printing/Printer.h"

using namespace platform;

using namespace RendererCommon;

namespace {

// One check box or option button: its working values and the steps that
// draw it, in order.
class CheckOptionPass
{
public:
    explicit CheckOptionPass(JobContext& job)
        : job(job), shared(job.shared), control(job.currentControl()), item(job.item()),
          ptp(shared.PageTwipsPerPixel), scale(job.DrawScale)
    {
    }

    void run()
    {
        takeEntryValues();
        takeLayout();
        applyColours();
        if (job.yield())
            return;
        takeCaptionAndGlyph();
        drawCaptionAndGlyph();
    }

    // Whether the control, its top at CurrentY, would rather start the next
    // page: a fixed look-ahead, whatever its own height, or its grown
    // caption does not fit here, and fits a fresh page.
    bool startsNewPage()
    {
        takeEntryValues();
        if (job.needsNewPage(job.CurrentY, 34))
            return true;
        takeLayout();
        takeCaptionAndGlyph();
        if (caption.isEmpty())
            return false;
        return job.needsNewPage(job.CurrentY, job.cellReach(captionCell(), job.CurrentY));
    }

    // How far below CurrentY its caption, wrapped in its cell, reaches;
    // nothing drawn.
    qint32 reach()
    {
        takeEntryValues();
        takeLayout();
        takeCaptionAndGlyph();
        return job.cellReach(captionCell(), job.CurrentY);
    }

private:
    QVariant read(const char* name) const { return JobContext::member(control.data(), name); }

    void takeEntryValues()
    {
        shared.CurrentColor = 0;
        printerRatio = job.printer().TwipsPerPixelY() / 7.2;
    }

    // Alignment, font, caption alignment and glyph offset.
    void takeLayout()
    {
        const int alignment = read("Alignment").toInt();
        font = read("Font").value<QFont>();
        job.SurfaceFont = font;
        captionAlign = job.hostRightToLeft() ? 1 : 0;
        glyphOffset = alignment == 1 ? nearest(item.Width / ptp * scale - 20 * printerRatio) : 0;
    }

    void applyColours()
    {
        qint32 back = White;
        qint32 fore = Black;
        if (job.colorMode() == 2) {
            back = rgbOf(read("BackColor").toInt());
            fore = rgbOf(read("ForeColor").toInt());
        }
        job.printerDC().setTextColor(fore);
        job.printerDC().setBkColor(White);
        shared.CellFillColor = back;
    }

    // The kind, place, caption and glyph of the control; the glyph goes
    // onto the scratch picture box.
    void takeCaptionAndGlyph()
    {
        isCheckBox = FormMember::typeName(control) == QLatin1String("CheckBox");
        job.ItemLeftPx = {nearest((item.Left / ptp + job.LeftMarginPx.value) * scale)};
        caption = read("Caption").toString();
        // A grayed check box (2) shows the ticked glyph, like a checked one.
        set = read("Value").toInt() != 0;
        QImage glyph;
        if (isCheckBox)
            glyph = checkGlyph(set);
        else if (PictureBox* stock = set ? job.control.Optik : job.control.Optinon)
            glyph = stock->Picture();
        glyphWidth = glyph.width();
        glyphHeight = glyph.height();
        carryGlyph(job.control.baki, glyph);
        glyphScale = job.control.ScalePrnGrph() * scale;
    }

    // The caption's font at the zoom, selected on the printer; the height
    // of its letter "A" there.
    int selectCaptionFont()
    {
        job.printer().setFont(printerFontOf(font, scale));
        return job.printerDC().textExtent(QStringLiteral("A")).height();
    }

    // The glyph's left from the control's left, before a right-justified
    // control's offset.
    int glyphLeft() const { return isCheckBox ? nearest(13 * job.penScale()) : 8; }

    // The glyph's width and height as the printer copies it.
    double glyphWidthPx() const
    {
        return glyphWidth * glyphScale * 13.5 / job.printer().TwipsPerPixelX();
    }
    double glyphHeightPx() const
    {
        return glyphHeight * glyphScale * 14.6 / job.printer().TwipsPerPixelY();
    }

    // Where the caption cell starts, from the control's left: past the
    // glyph and a gap, whatever the resolution copies the glyph at.
    int captionLeft() const
    {
        const double pen = job.penScale();
        return std::max(nearest(pen * 30), glyphLeft() + int(std::ceil(glyphWidthPx())) +
                                               std::max(1, nearest(pen * 4)));
    }

    // The caption cell right of the glyph, a line of the caption's font
    // high. It ends
    // where the control's box ends: a right-aligned caption would print
    // past it otherwise.
    TextCell captionCell()
    {
        lineH = selectCaptionFont();
        const double ps = job.printerScale();
        const int left = captionLeft();
        const int glyphRoom = left + nearest(job.penScale() * 3);
        TextCell cell = TextCell::at(left + job.ItemLeftPx.value,
                                     nearest(ps * 4 + job.CurrentY.value),
                                     nearest(item.Width / ptp * scale) - glyphRoom,
                                     nearest(lineH + ps * 8), caption);
        cell.align = captionAlign;
        cell.wordWrap = true;
        cell.transparent = true;
        cell.insets = true;
        return cell;
    }

    // The caption (also an empty one), then the glyph centred on the
    // caption's first line. The glyph moves right by the offset of a
    // right-justified control; the caption does not.
    void drawCaptionAndGlyph()
    {
        const TextCell cell = captionCell();
        if (job.yield())
            return;
        const DrawnCell drawn = job.drawTextCell(cell, controlBox());
        if (shared.PrintAborted)
            return;
        const int x = job.ItemLeftPx.value + glyphOffset + glyphLeft();
        const int y = nearest(drawn.textTop.value + (lineH - nearest(glyphHeightPx())) / 2.0);
        job.DibCopyPicture(job.control.baki, glyphScale, x, y);
    }

    ControlBox controlBox() const
    {
        return job.itemBox(job.CurrentY, Twips{read("Height").toDouble()});
    }

    JobContext& job;
    SharedState& shared;
    const QPointer<QWidget> control;
    const PrintItem& item;
    const double ptp;
    const double scale;

    double printerRatio = 0;
    QFont font;
    int lineH = 0;
    int glyphWidth = 0;
    int glyphHeight = 0;
    int captionAlign = 0;
    int glyphOffset = 0;
    bool isCheckBox = false;
    QString caption;
    bool set = false;
    double glyphScale = 0;
};

void drawCheckOption(JobContext& job)
{
    CheckOptionPass(job).run();
}

void DrawCheckOption(JobContext& job)
{
    try {
        drawCheckOption(job);
    } catch (const MemberError& error) {
        job.ReportPrintError(error);
    }
}

bool checkOptionStartsNewPage(JobContext& job)
{
    return CheckOptionPass(job).startsNewPage();
}

qint32 checkOptionReach(JobContext& job)
{
    return CheckOptionPass(job).reach();
}

} // namespace

void DrawCheckOptionControl(JobContext& job)
{
    DrawCheckOption(job);
}

ZENTREL_RENDERERS(RenderKind::CheckOption, DrawCheckOptionControl)
ZENTREL_PLACING(RenderKind::CheckOption, nullptr, checkOptionStartsNewPage, nullptr,
                checkOptionReach)
