/*
 * Draws control-sized pictures onto an image-backed device context in memory, then copies the
 * result out. Initialize builds that surface at the control's size, filled white, and keeps the
 * target context for BlastToScreen, which copies the surface scaled by the shared PreviewZoom.
 * BlastToPrint copies it unscaled onto a printer context, and store and page hand the image on.
 * Every drawing call returns doing nothing while no surface exists, so Initialize must come first,
 * and Finale drops the surface. The font, the background and text colours live on the surface.
 * CDRTF and NOutText also read SharedState (RichTextSource, RichTextPos, CurrentColor).
 */
#include "control/core/OffScreenDC.h"

#include <QPainter>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>
#include <cmath>
#include <cstdlib>

#include "control/core/SharedState.h"
#include "platform/controls/ControlMembers.h"
#include "platform/controls/FormMember.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/ImageDevice.h"
#include "platform/gdi/SystemColours.h"
#include "platform/runtime/Values.h"

using namespace platform;

namespace {

constexpr qint32 Black = 0x000000;
constexpr qint32 White = 0xFFFFFF;

// System colour indexes of the 3D colours.
constexpr int ButtonFace = 15;
constexpr int ButtonShadow = 16;
constexpr int ButtonHighlight = 20;

// The horizontal alignment flag of the nine caption alignments (left,
// right, centre in each of three rows).
int alignmentFlag(int captionAlign)
{
    // Example: 5 gives DT_RIGHT and 3 gives DT_CENTER; any value outside these six, including
    // out-of-range ones, falls to DT_LEFT.
    switch (captionAlign) {
    case 1:
    case 5:
    case 8:
        return Gdi::DT_RIGHT;
    case 2:
    case 3:
    case 6:
        return Gdi::DT_CENTER;
    default:
        return Gdi::DT_LEFT;
    }
}

bool isCaptionAlign(int captionAlign)
{
    // Outside 0..8 a caption gets no drawing flags, and NOutText leaves its text origin at (0, 0).
    return captionAlign >= 0 && captionAlign <= 8;
}

int whole(double value)
{
    return Values::toInt32(value);
}

const QTextDocument* documentOf(const QObject* source)
{
    // A text edit gives its document; otherwise the source counts only if it is itself a
    // QTextDocument, and any other object gives null, which makes CDRTF return.
    if (const auto* edit = qobject_cast<const QTextEdit*>(source))
        return edit->document();
    return qobject_cast<const QTextDocument*>(source);
}

QImage pictureOf(const QWidget* holder)
{
    // A QImage is taken as is and a QPixmap is converted; anything else gives a null image, which
    // makes Printpic draw nothing.
    const QVariant picture = ControlMembers::read(holder, QStringLiteral("Picture"));
    if (picture.canConvert<QImage>())
        return picture.value<QImage>();
    if (picture.canConvert<QPixmap>())
        return picture.value<QPixmap>().toImage();
    return QImage();
}

// The inner size of a picture holder in pixels (its ScaleWidth and
// ScaleHeight in pixels).
QSize innerSizeOf(const QWidget* holder)
{
    const QVariant width = ControlMembers::read(holder, QStringLiteral("ScaleWidth"));
    const QVariant height = ControlMembers::read(holder, QStringLiteral("ScaleHeight"));
    // Both members must be readable; if either is missing, the widget's contents rectangle is used
    // instead.
    if (width.isValid() && height.isValid())
        return QSize(whole(width.toDouble()), whole(height.toDouble()));
    return holder->contentsRect().size();
}

} // namespace

OffScreenDC::OffScreenDC() = default;

OffScreenDC::~OffScreenDC() = default;

qint32 OffScreenDC::BackColor() const
{
    // Reads 0 before Initialize or after Finale, and the setters below are ignored then.
    return m_memory ? m_memory->bkColor() : 0;
}

void OffScreenDC::setBackColor(qint32 rgbNew)
{
    if (m_memory)
        m_memory->setBkColor(rgbNew);
}

qint32 OffScreenDC::TextColor() const
{
    return m_memory ? m_memory->textColor() : 0;
}

void OffScreenDC::setTextColor(qint32 rgbNew)
{
    if (m_memory)
        m_memory->setTextColor(rgbNew);
}

void OffScreenDC::setFont(const std::optional<QFont>& NewFont)
{
    // While no font is held, this call counts as the first. A first call with no font therefore
    // leaves m_font empty, and the next call is treated as first again.
    if (!m_font) {
        // The first font: remember what the page had, to put it back.
        m_font = NewFont;
        if (m_font && m_memory)
            m_previousFont = m_memory->selectFont(m_memory->deviceFont(*m_font));
        return;
    }
    // Later calls select the new font, or with none, select again the font the surface had before
    // the first one, when that was kept.
    m_font = NewFont;
    if (!m_memory)
        return;
    if (m_font)
        m_memory->selectFont(m_memory->deviceFont(*m_font));
    else if (m_previousFont)
        m_memory->selectFont(*m_previousFont);
}

void OffScreenDC::Initialize(DeviceContext* CtlHdc, int CtlWidth, int CtlHeight, int Colors)
{
    // Any earlier surface is dropped first, so a second Initialize starts from a white page of the
    // new size.
    Finale();
    m_target = CtlHdc;
    m_width = CtlWidth;
    m_height = CtlHeight;
    // The image device gets true as its third argument only when Colors is 2.
    m_memory = std::make_unique<DeviceContext>(
        std::make_unique<ImageDevice>(CtlWidth, CtlHeight, Colors == 2));
    m_previousFont.reset();
    // A font set before this call, or kept from the previous surface, is selected on the new one,
    // and m_previousFont now holds the new surface's own font.
    if (m_font)
        m_previousFont = m_memory->selectFont(m_memory->deviceFont(*m_font));
    m_memory->fillRect(GdiRect{0, 0, CtlWidth, CtlHeight}, GdiBrush::solid(White));
}

namespace {

// The drawing flags of a cell's caption.
int captionFlags(const QString& caption, int captionAlign, bool wrap)
{
    int flags = 0;
    // An empty caption or an alignment outside 0..8 gives no flags at all.
    if (!caption.isEmpty() && isCaptionAlign(captionAlign)) {
        flags = Gdi::DT_NOPREFIX | alignmentFlag(captionAlign);
        if (wrap)
            flags |= Gdi::DT_WORDBREAK;
    }
    return flags;
}

// A cell of FillRect, and the box its caption is drawn into: from two
// pixels below the cell's top to its bottom.
GdiRect fillCell(int left, int top, int width, int height, int cntrT)
{
    GdiRect cell{left, top, left + width, top + height};
    // Example: with CntrT 0, left 10 and width 50, the cell spans x 9 to 60, one pixel wider on
    // the left.
    if (cntrT == 0)
        cell.left = left - 1;
    return cell;
}

GdiRect captionBoxOf(GdiRect cell, int divider)
{
    GdiRect text = cell;
    // Net effect, with cell left 9 and right 60: divider -3 gives 9..62, divider -2 gives 10..60,
    // and any other divider gives 10..61. Every case moves the top down by 2.
    if (divider == -3) {
        text.left -= 1;
        text.right += 1;
    } else if (divider == -2) {
        text.right -= 1;
    }
    text.left += 1;
    text.right += 1;
    text.top += 2;
    return text;
}

} // namespace

void OffScreenDC::FillRect(int nLeft, int nTop, int nnWidth, int nHeight, const QString& sCaption,
                           int CaptionAlign, int frame, bool Wr, bool Grid, int CntrT,
                           bool transpar, int Divider)
{
    Q_UNUSED(Grid);
    if (!m_memory)
        return;
    DeviceContext& dc = *m_memory;
    // A transparent cell skips the fill, so the page under it shows through. The opaque fill uses
    // the surface's current background colour.
    if (transpar)
        dc.setBkMode(Gdi::TRANSPARENT);

    GdiRect cell = fillCell(nLeft, nTop, nnWidth, nHeight, CntrT);
    if (!transpar)
        dc.fillRect(cell, GdiBrush::solid(dc.bkColor()));

    // The caption is always drawn without a background of its own. The mode is set to opaque at
    // the end, whatever it was before.
    dc.setBkMode(Gdi::TRANSPARENT);
    dc.drawText(sCaption, captionBoxOf(cell, Divider), captionFlags(sCaption, CaptionAlign, Wr));

    // The frame starts one pixel above the fill, and only frame value 1 draws it.
    cell.top -= 1;
    if (frame == 1)
        dc.frameRect(cell, GdiBrush::solid(Black));
    dc.setBkMode(Gdi::OPAQUE);
}

void OffScreenDC::Draw3DRect(int nLeft, int nTop, int nWidth, int nHeight, const QString& sCaption,
                             int CaptionAlign, int frame, bool Wr, bool Grid, int CntrT)
{
    // The system 3D colours are fetched once, while m_faceColor is still 0.
    if (m_faceColor == 0) {
        m_faceColor = SystemColours::GetSysColor(ButtonFace);
        m_highlightColor = SystemColours::GetSysColor(ButtonHighlight);
        m_shadowColor = SystemColours::GetSysColor(ButtonShadow);
    }
    // The face is drawn one pixel inside each edge and always opaque. Divider 5 takes the plain
    // one-pixel shift in captionBoxOf.
    FillRect(nLeft + 1, nTop + 1, nWidth - 2, nHeight - 2, sCaption, CaptionAlign, frame, Wr, Grid,
             CntrT, false, 5);
}

void OffScreenDC::InvertRect(int nLeft, int nTop, int nWidth, int nHeight)
{
    if (m_memory)
        m_memory->invertRect(GdiRect{nLeft, nTop, nLeft + nWidth, nTop + nHeight});
}

void OffScreenDC::BlastToScreen(int Left, int Top, int& Width, int& Height)
{
    // A width or height of -1 means the whole surface, and that value is written back to the
    // caller.
    if (Width == -1)
        Width = m_width;
    if (Height == -1)
        Height = m_height;
    if (!m_target || !m_memory)
        return;
    const GdiRect clear{0, 0, m_width, m_height};
    // First clears the target from (0, 0) to the surface's size in the target's background colour.
    m_target->extTextOut(0, 0, Gdi::ETO_OPAQUE, &clear, QString());
    const double zoom = SharedState::get().PreviewZoom;
    // The source rectangle is stretched by the preview zoom. Example: with zoom 1.5, a width of
    // 400 lands 600 pixels wide at the same Left and Top.
    m_target->stretchBlt(Left, Top, whole(Width * zoom), whole(Height * zoom), m_memory->image(),
                         Left, Top, Width, Height);
}

void OffScreenDC::Finale()
{
    m_memory.reset();
}

void OffScreenDC::fillWithBackground(int left, int top, int right, int bottom, qint32 colour)
{
    // Only called after the caller has checked that a surface exists. An opaque extTextOut with no
    // text fills the box in the given colour, and the previous background colour is restored
    // afterwards.
    DeviceContext& dc = *m_memory;
    const qint32 previous = dc.setBkColor(colour);
    const GdiRect box{left, top, right, bottom};
    dc.extTextOut(left, top, Gdi::ETO_OPAQUE, &box, QString());
    dc.setBkColor(previous);
}

void OffScreenDC::DrawLine(int FromX, int FromY, int ToX, int ToY, int& Style, qint32 BordColor,
                           int tWidth)
{
    if (!m_memory)
        return;
    // Only a slanted line is stroked with a pen, and only then is the caller's Style converted.
    // Vertical and horizontal lines become filled bands in BordColor and leave Style as it was.
    if (FromX != ToX && FromY != ToY) {
        // Host border styles 1..6 are pen styles 0..5; 0 (transparent) is
        // the null pen.
        Style = Style - 1;
        if (Style == -1)
            Style = Gdi::PS_NULL;
        const GdiPen previous = m_memory->selectPen(GdiPen{Style, tWidth, BordColor});
        m_memory->moveTo(FromX, FromY);
        m_memory->lineTo(ToX, ToY);
        m_memory->selectPen(previous);
    } else if (FromX == ToX) {
        // Vertical: a band tWidth wide ending at x, from one pixel above FromY down to ToY. A
        // single point, where both coordinates match, also takes this branch.
        fillWithBackground(FromX - tWidth, FromY - 1, ToX, ToY, BordColor);
    } else {
        // Horizontal: a band tWidth tall ending at y, one pixel longer at each end.
        fillWithBackground(FromX - 1, FromY - tWidth, ToX + 1, ToY, BordColor);
    }
}

void OffScreenDC::Shape(int& tLeft, int StTop, int& tWidth, int& THeight, int Shape,
                        qint32 Backolor, int& BackStyle, qint32 BorderColor, int& BorderStyle,
                        int BorderWidth, int& FillStyle, qint32 FillColor)
{
    if (!m_memory)
        return;
    DeviceContext& dc = *m_memory;
    // The back colour also shows between the lines of a hatch.
    dc.setBkColor(Backolor);
    // Host back style 0 (transparent) is the hollow brush, 1 (opaque) solid.
    BackStyle = std::abs(BackStyle - 1);
    BorderStyle = BorderStyle - 1;
    if (BorderStyle == -1)
        BorderStyle = Gdi::PS_NULL;
    GdiBrush brush{BackStyle, Backolor, FillStyle};
    // Fill styles 2..7 are the six hatches in the fill colour.
    if (FillStyle > 1)
        brush = GdiBrush::hatched(FillStyle - 2, FillColor);
    const GdiPen previousPen = dc.selectPen(GdiPen{BorderStyle, BorderWidth, BorderColor});
    const GdiBrush previousBrush = dc.selectBrush(brush);

    int top = StTop;
    // Shapes 1, 3 and 5 are the square, circle and rounded-square forms of 0, 2 and 4, centred in
    // the box. tLeft, tWidth and THeight are written back with the sizes actually drawn. Any other
    // Shape draws nothing, but the pen and brush are still restored.
    switch (Shape) {
    case 0:
    case 1:
        if (Shape == 1) {
            const int side = qMin(tWidth, THeight);
            tWidth = side;
            THeight = side;
        }
        dc.rectangle(tLeft, top, tLeft + tWidth, top + THeight);
        break;
    case 2:
    case 3:
        if (Shape == 3) {
            // Example: width 60 and height 100 move the top down by 20 and set the height to 59.
            // With width 100 and height 60, tLeft moves right by 20 and the width becomes 60.
            if (THeight > tWidth) {
                top = whole(StTop + (THeight - tWidth) / 2.0);
                THeight = tWidth - 1;
                tLeft = whole(tLeft + 0.5);
            } else {
                tLeft = whole(tLeft + (tWidth - THeight) / 2.0);
                tWidth = THeight;
            }
        }
        // The ellipse's bottom runs one pixel past top + THeight.
        dc.ellipse(tLeft, top, tLeft + tWidth, top + THeight + 1);
        break;
    case 4:
    case 5:
        if (Shape == 5) {
            if (THeight > tWidth) {
                top = whole(StTop + (THeight - tWidth) / 2.0);
                THeight = tWidth;
            } else {
                tLeft = whole(tLeft + (tWidth - THeight) / 2.0);
                tWidth = THeight;
            }
        }
        // The corners are rounded 8 by 8 pixels.
        dc.roundRect(tLeft, top, tLeft + tWidth, top + THeight, 8, 8);
        break;
    default:
        break;
    }
    dc.selectPen(previousPen);
    dc.selectBrush(previousBrush);
}

void OffScreenDC::setDrawStyle(const QVariant& vNewValue)
{
    // The value is ignored.
    Q_UNUSED(vNewValue);
}

void OffScreenDC::NOutText(int nLeft, int nTop, int nnWidth, int nHeight, const QString& sCaption,
                           int CaptionAlign, int frame, bool Wr, bool transpar)
{
    if (!m_memory)
        return;
    DeviceContext& dc = *m_memory;
    if (transpar)
        dc.setBkMode(Gdi::TRANSPARENT);
    const QSize extent = dc.textExtent(sCaption);

    int x = 0;
    int y = 0;
    int flags = 0;
    // The origin follows the alignment. Example: with nLeft 10, width 100 and text 30 wide, right
    // alignment gives x 76 (a 4-pixel margin) and centring gives x 45. y centres the text's height
    // in the cell.
    if (isCaptionAlign(CaptionAlign)) {
        flags =
            Gdi::DT_NOPREFIX | Gdi::DT_EXPANDTABS | Gdi::DT_WORDBREAK | alignmentFlag(CaptionAlign);
        switch (alignmentFlag(CaptionAlign)) {
        case Gdi::DT_RIGHT:
            x = nLeft + nnWidth - 4 - extent.width();
            break;
        case Gdi::DT_CENTER:
            x = nLeft + (nnWidth - extent.width()) / 2;
            break;
        default:
            x = nLeft + 1;
            break;
        }
        y = nTop + (nHeight - extent.height()) / 2;
    }

    GdiRect box{nLeft + 1, nTop, nLeft + nnWidth, nTop + nHeight};
    const int clearOptions = Gdi::ETO_OPAQUE | Gdi::ETO_CLIPPED;
    // Without wrap, the box spanning nLeft to nLeft + width - 5 is cleared unless transparent. The
    // text is then clipped to the narrower nLeft + 1 .. nLeft + width - 7.
    if (!Wr) {
        box.left = nLeft;
        box.right = nLeft + nnWidth - 5;
        if (!transpar)
            dc.extTextOut(x, y, clearOptions, &box, QString());
        box.right -= 2;
        box.left += 1;
        if (!sCaption.isEmpty())
            dc.extTextOut(x, y, clearOptions, &box, sCaption);
    } else {
        // With wrap, the clear uses the full box offset by one pixel, and the text is laid out by
        // drawText between nLeft + 2 and nLeft + width - 5.
        if (!transpar)
            dc.extTextOut(x + 1, y - 1, clearOptions, &box, QString());
        box.right = nLeft + nnWidth - 5;
        box.left = nLeft + 2;
        dc.drawText(sCaption, box, flags);
    }

    if (frame > 0) {
        // The frame starts two pixels left of the cell, reaches one pixel below it and is drawn in
        // the shared CurrentColor.
        const GdiRect frameBox{nLeft - 2, nTop, box.right - 1, nTop + nHeight + 1};
        dc.frameRect(frameBox, GdiBrush::solid(SharedState::get().CurrentColor));
    }
}

int OffScreenDC::SizeFont() const
{
    // Reads 0 when no font is held.
    return m_font ? whole(m_font->pointSizeF()) : 0;
}

void OffScreenDC::setSizeFont(int NewSize)
{
    // Ignored without a font or for a size of zero or less.
    if (!m_font || NewSize <= 0)
        return;
    m_font->setPointSizeF(NewSize);
    // The page draws in the font object as it now is.
    if (m_memory)
        m_memory->selectFont(m_memory->deviceFont(*m_font));
}

void OffScreenDC::FillShape(int tLeft, int StTop, int tWidth, int THeight, bool NoFilled)
{
    if (!m_memory)
        return;
    const qint32 previous = m_memory->bkColor();
    // Paints the box black; with NoFilled, the inside is painted white again one pixel in, which
    // leaves a one-pixel outline.
    fillWithBackground(tLeft, StTop, tLeft + tWidth, StTop + THeight, Black);
    if (NoFilled)
        fillWithBackground(tLeft + 1, StTop + 1, tLeft + tWidth - 1, StTop + THeight - 1, White);
    m_memory->setBkColor(previous);
}

void OffScreenDC::VDraw(int VLeft, int VTop)
{
    if (!m_memory)
        return;
    // Two strokes in the current pen meeting near (VLeft, VTop): a short one down-left to (VLeft -
    // 1, VTop - 3) and a longer one up-right to (VLeft + 5, VTop - 5).
    m_memory->moveTo(VLeft + 1, VTop);
    m_memory->lineTo(VLeft - 1, VTop - 3);
    m_memory->moveTo(VLeft, VTop);
    m_memory->lineTo(VLeft + 5, VTop - 5);
}

void OffScreenDC::CDRTF(int Topi, int Lefi, int THeight)
{
    SharedState& shared = SharedState::get();
    const QObject* source = shared.RichTextSource.data();
    const QTextDocument* document = documentOf(source);
    if (!m_memory || !document)
        return;

    // One of the programs' controls gives its BackColor and its Width in
    // twips; a plain Qt widget only its width in pixels.
    int widthTwips = 0;
    // The source's BackColor, when readable, becomes the surface's background colour for the text.
    if (FormMember::of(source)) {
        const QVariant back = ControlMembers::read(source, QStringLiteral("BackColor"));
        if (back.isValid())
            setBackColor(back.toInt());
        widthTwips = whole(ControlMembers::read(source, QStringLiteral("Width")).toDouble());
    } else if (const auto* widget = qobject_cast<const QWidget*>(source)) {
        // A plain widget's width is turned into twips at 15 twips per pixel.
        widthTwips = widget->width() * 15;
    }

    // The box is given in twips; the page counts pixels. The request's page
    // rectangle plays no part in where the text lands.
    const double pixelsPerTwip = m_memory->deviceCaps(Gdi::LOGPIXELSX) / 1440.0;
    const auto px = [&](double twips) { return whole(twips * pixelsPerTwip); };
    // The text starts 60 twips right of Lefi and ends 10 twips left of Lefi + width. Its bottom is
    // THeight as given, not added to Topi.
    const GdiRect area{px(Lefi + 60), px(Topi), px(Lefi + 60 + widthTwips - 50), px(THeight)};
    // formatRange returns where the text stopped; storing it in RichTextPos lets the next call go
    // on from there. The bottom it reached goes to m_richTextBottom.
    shared.RichTextPos =
        m_memory->formatRange(*document, shared.RichTextPos, area, &m_richTextBottom);
}

int OffScreenDC::Printpic(QWidget* fo, double Scalefactor, int Pr_Or, int Pr_LM, int Pr_TM,
                          bool Pr_EndDoc, int Tyes)
{
    Q_UNUSED(Pr_Or);
    Q_UNUSED(Pr_TM);
    Q_UNUSED(Pr_EndDoc);
    if (!m_memory || !fo)
        return 0;
    const QSize size = innerSizeOf(fo);
    const QImage picture = pictureOf(fo);
    if (size.isEmpty() || picture.isNull())
        return 0;
    // The picture at its own size in a box of the holder's inner size;
    // whatever of the box it does not cover leaves the page as it is.
    QImage box(size, QImage::Format_ARGB32_Premultiplied);
    box.fill(Qt::transparent);
    {
        QPainter painter(&box);
        painter.drawImage(0, 0, picture);
    }
    // Each axis is scaled by Scalefactor times a slightly different factor. Example: an inner
    // width of 159 at Scalefactor 1 lands 160 wide.
    m_memory->stretchBlt(Pr_LM, Tyes, whole(size.width() * Scalefactor * 16 / 15.9),
                         whole(size.height() * Scalefactor * 16 / 15.8), box, 0, 0, size.width(),
                         size.height());
    return 0;
}

void OffScreenDC::BlastToPrint(DeviceContext& printerDc)
{
    // The whole surface is copied unscaled to the printer's origin.
    if (m_memory)
        printerDc.bitBlt(0, 0, m_width, m_height, m_memory->image(), 0, 0);
}

void OffScreenDC::store()
{
    // The cast holds because Initialize always builds the surface on an ImageDevice.
    if (m_memory)
        static_cast<ImageDevice&>(m_memory->device()).store();
}

QImage OffScreenDC::page() const
{
    // A null image before Initialize or after Finale.
    return m_memory ? m_memory->image() : QImage();
}
