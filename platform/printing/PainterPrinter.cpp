/*
 * Drives one QPainter through each document on a device a subclass supplies. beginDocument takes
 * the device from startDevice, beginPage takes the next one from turnPage, and finishDocument ends
 * the painter and passes the result to finishDevice. abortDocument leaves the ending to
 * abandonDevice. Each page starts with the twips transform and antialiasing. Every drawing call
 * first ends any open run of paintKeepingTools, so the state saved when the run began is back
 * before other drawing.
 */
#include "platform/printing/PainterPrinter.h"

#include <QPagedPaintDevice>

#include "platform/controls/ColourValue.h"

namespace platform {

bool PainterPrinter::beginDocument()
{
    m_device = startDevice();
    if (!m_device)
        return false;
    // The device is cleared before finishDevice(false) so the subclass can release what
    // startDevice made.
    if (!m_painter.begin(m_device)) {
        fail(QStringLiteral("The printer %1 could not start the document.").arg(DeviceName()));
        m_device = nullptr;
        finishDevice(false);
        return false;
    }
    // A new document starts outside any tool run, with no text font known to be set on the
    // painter.
    m_inToolRun = false;
    m_textFontSet = false;
    m_painter.setTransform(twipsToDevice());
    m_painter.setRenderHint(QPainter::Antialiasing);
    return true;
}

bool PainterPrinter::beginPage()
{
    endToolRun();
    // A device that keeps each page apart returns a new device here and begins the painter on it
    // again, so the painter's state is checked and set up once more.
    m_device = turnPage(m_painter, *m_device);
    if (!m_device)
        return false;
    if (!m_painter.isActive()) {
        fail(QStringLiteral("The printer %1 could not start a new page.").arg(DeviceName()));
        return false;
    }
    m_painter.setTransform(twipsToDevice());
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_textFontSet = false;
    return true;
}

QPaintDevice* PainterPrinter::turnPage(QPainter&, QPaintDevice& device)
{
    // This default treats the device as paged; a subclass whose device is not paged overrides
    // turnPage.
    auto& paged = static_cast<QPagedPaintDevice&>(device);
    setUpNextPage(paged);
    if (!paged.newPage()) {
        fail(QStringLiteral("The printer %1 could not start a new page.").arg(DeviceName()));
        return nullptr;
    }
    return &paged;
}

bool PainterPrinter::finishDocument()
{
    endToolRun();
    // end() returns false when the painter failed to finish, and finishDevice then refuses the
    // document.
    const bool painted = m_painter.end();
    m_device = nullptr;
    return finishDevice(painted);
}

void PainterPrinter::abortDocument()
{
    endToolRun();
    abandonDevice(m_painter);
    m_device = nullptr;
}

QPen PainterPrinter::pen(qint32 colour) const
{
    QPen pen(ColourValue::toQColor(colour), penWidthTwips());
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

void PainterPrinter::drawTextLine(const QRectF& box, const QString& text)
{
    endToolRun();
    if (!FontTransparent())
        m_painter.fillRect(box, Qt::white);
    m_painter.setPen(ColourValue::toQColor(ForeColor()));
    // The text box's top plus the font's ascent gives the baseline: a box at top 100 with an
    // ascent of 180 draws on 280.
    const double baseline = box.top() + ascentTwips();
    const ShapedLine& shaped = shapedLine(text);
    if (shaped.asGlyphs && drawsShapedGlyphs()) {
        // The glyphs of the line shaped when it was measured, on the
        // baseline the text would have.
        const QPointF origin(box.left(), baseline - shaped.ascent);
        for (const QGlyphRun& run : shaped.inked)
            m_painter.drawGlyphRun(origin, run);
        return;
    }
    // Drawing on the page between two texts saves and restores the
    // painter's state, so the font set for the last text is still set.
    const QFont font = qfont();
    if (!m_textFontSet || !(m_textFont == font)) {
        m_painter.setFont(font);
        m_textFont = font;
        m_textFontSet = true;
    }
    m_painter.drawText(QPointF(box.left(), baseline), text);
}

void PainterPrinter::drawLine(const QLineF& line, qint32 colour)
{
    endToolRun();
    m_painter.setPen(pen(colour));
    m_painter.drawLine(line);
}

void PainterPrinter::drawBox(const QRectF& box, qint32 colour, bool filled)
{
    endToolRun();
    if (filled)
        m_painter.fillRect(box, ColourValue::toQColor(colour));
    m_painter.setPen(pen(colour));
    // Without a brush drawRect draws only the outline; any fill came from fillRect.
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRect(box);
}

void PainterPrinter::drawPicture(const QRectF& target, const QImage& picture)
{
    endToolRun();
    m_painter.drawImage(target, picture);
}

bool PainterPrinter::paintOnPage(const std::function<void(QPainter&)>& draw)
{
    endToolRun();
    m_painter.save();
    draw(m_painter);
    m_painter.restore();
    return true;
}

bool PainterPrinter::paintKeepingTools(double scale, const std::function<void(QPainter&)>& draw)
{
    // The first call of a run saves the state once and keeps its transform; later calls in the run
    // reuse both.
    if (!m_inToolRun) {
        m_painter.save();
        m_inToolRun = true;
        m_toolRunTransform = m_painter.worldTransform();
    }
    // What the drawing does not set itself starts as it was before the run;
    // each is put back only where the previous drawing changed it.
    QTransform transform = m_toolRunTransform;
    // With scale 15, one painter unit is 15 twips.
    transform.scale(scale, scale);
    // Each setting is made only when it differs, because setting it again costs a new graphics
    // state on a PDF page.
    if (m_painter.worldTransform() != transform)
        m_painter.setWorldTransform(transform);
    if (m_painter.hasClipping())
        m_painter.setClipping(false);
    if (m_painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    draw(m_painter);
    return true;
}

void PainterPrinter::endToolRun()
{
    if (!m_inToolRun)
        return;
    m_inToolRun = false;
    m_painter.restore();
}

} // namespace platform
