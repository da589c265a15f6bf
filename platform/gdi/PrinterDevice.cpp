/*
 * Lets drawing in device pixels go to a Printer, whose own sizes are in twips. The one factor
 * between the two is twips per pixel, asked of the printer each time it is needed. paint scales
 * the page's painter by it, printerFont divides point sizes by it, and deviceCaps turns the
 * printer's scale sizes and paper size into pixels, millimetres and dots per inch with it.
 * Recording and the choice of pixel alignment are passed on to the printer.
 */
#include "platform/gdi/PrinterDevice.h"

#include <QPainter>
#include <cmath>

#include "platform/gdi/GdiTypes.h"
#include "platform/printing/Printer.h"

namespace platform {

namespace {

constexpr double TwipsPerInch = 1440.0;

// Rounds half away from zero, so 2.5 pixels becomes 3.
int whole(double value)
{
    return int(std::lround(value));
}

} // namespace

PrinterDevice::PrinterDevice(Printer& printer) : m_printer(printer) {}

double PrinterDevice::twipsPerPixel() const
{
    return m_printer.twipsPerUnit(Printer::Pixels);
}

double PrinterDevice::dotsPerInch() const
{
    // For example, 15 twips per pixel gives 1440 / 15 = 96 dots per inch.
    return TwipsPerInch / twipsPerPixel();
}

QFont PrinterDevice::printerFont() const
{
    const Printer::Font& f = m_printer.font();
    // For the pixel size, 12 points at 15 twips per pixel is 240 / 15 = 16 pixels. qMax keeps a
    // size that rounds to 0 at 1 pixel.
    QFont font(f.name);
    // A point is 20 twips.
    font.setPixelSize(qMax(1, whole(f.size * 20.0 / twipsPerPixel())));
    font.setWeight(QFont::Weight(f.drawnWeight()));
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    font.setStrikeOut(f.strikethrough);
    return font;
}

bool PrinterDevice::paint(const std::function<void(QPainter&)>& draw)
{
    // Taken once, before the drawing starts. Scaling the page painter by it makes one unit of
    // `draw` that many twips.
    const double scale = twipsPerPixel();
    return m_printer.drawOnPage([&](QPainter& painter) {
        painter.scale(scale, scale);
        draw(painter);
    });
}

bool PrinterDevice::paintSettingOwnTools(const std::function<void(QPainter&)>& draw)
{
    return m_printer.drawOnPageKeepingTools(twipsPerPixel(), draw);
}

int PrinterDevice::deviceCaps(int index) const
{
    const double tpp = twipsPerPixel();
    // Scale sizes are in the printer's scale mode. Multiplying by twips per scale unit gives
    // twips, and dividing by twips per pixel gives pixels. In twips mode, a ScaleWidth of 9000 at
    // 15 twips per pixel is 600 pixels, and 9000 / 1440 × 25.4 = 158.75 rounds to 159 mm.
    const double scaleTwips = m_printer.twipsPerUnit(m_printer.ScaleMode());
    switch (index) {
    case Gdi::HORZRES:
        return whole(m_printer.ScaleWidth() * scaleTwips / tpp);
    case Gdi::VERTRES:
        return whole(m_printer.ScaleHeight() * scaleTwips / tpp);
    case Gdi::PHYSICALWIDTH:
        // Width and Height are already in twips, so they need no scale factor.
        return whole(m_printer.Width() / tpp);
    case Gdi::PHYSICALHEIGHT:
        return whole(m_printer.Height() / tpp);
    case Gdi::HORZSIZE:
        return whole(m_printer.ScaleWidth() * scaleTwips / TwipsPerInch * 25.4);
    case Gdi::VERTSIZE:
        return whole(m_printer.ScaleHeight() * scaleTwips / TwipsPerInch * 25.4);
    case Gdi::BITSPIXEL:
        return 24;
    case Gdi::PLANES:
        return 1;
    case Gdi::LOGPIXELSX:
    case Gdi::LOGPIXELSY:
        return whole(dotsPerInch());
    default:
        // Any other capability reads as 0.
        return 0;
    }
}

bool PrinterDevice::alignsToPixels() const
{
    return !m_printer.shownAtAnotherScale();
}

void PrinterDevice::record(const GdiCall& call)
{
    m_printer.recordGdiCall(call);
}

} // namespace platform
