/*
 * Resolves colours, measures text on an off-screen surface, scales fonts to the zoom and loads
 * glyphs into carrier boxes for the simple-control renderers. All text measures share one static
 * one-pixel image device, whose font is selected again on every call.
 */
#include "control/renderers/RendererCommon.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "control/core/FaceGlyphs.h"
#include "control/core/JobContext.h"
#include "control/core/Zentrel.h"
#include "platform/controls/PictureBox.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/ImageDevice.h"
#include "platform/gdi/SystemColours.h"

using namespace platform;

namespace RendererCommon {

qint32 rgbOf(qint32 colour)
{
    return colour < 0 ? SystemColours::GetSysColor(Zentrel::SysColorIndex(colour)) : colour;
}

QSize surfaceTextExtent(const JobContext& job, const QString& text)
{
    // Built on first use and kept; selecting the font on each call means no earlier selection
    // carries into a measure.
    static DeviceContext screen(std::make_unique<ImageDevice>(1, 1, true));
    QFont font;
    if (job.SurfaceFont) {
        font = *job.SurfaceFont;
    } else {
        // Without a surface font, Arial at 8.25 points is measured.
        font = QFont(QStringLiteral("Arial"));
        font.setPointSizeF(8.25);
    }
    screen.selectFont(screen.deviceFont(font));
    return screen.textExtent(text);
}

PagePx belowHeader(JobContext& job)
{
    return job.TopMarginPx + PagePx{surfaceLetterHeight(job)};
}

int surfaceLetterHeight(const JobContext& job)
{
    return surfaceTextExtent(job, QStringLiteral("A")).height();
}

Printer::Font printerFontOf(const QFont& font, double drawScale)
{
    Printer::Font result = Printer::Font::of(font);
    if (drawScale != 1.0)
        result.size = font.pointSizeF() * drawScale;
    return result;
}

double zoomedPointSize(double points, double drawScale, double twipsPerPixel)
{
    if (drawScale == 1.0 || twipsPerPixel <= 0)
        return points * drawScale;
    // A point is 20 twips; the printer rounds to the nearest pixel.
    const double unzoomedPx = std::nearbyint(points * 20.0 / twipsPerPixel);
    // For example, 10 points at 15 twips per pixel is 13 pixels; at zoom 0.5, floor(6.5) gives 6
    // pixels, so 4.5 points. The tiny epsilon stops rounding error from dropping a pixel off an
    // exact product, and at least one pixel always stays.
    const double zoomedPx = std::max(1.0, std::floor(unzoomedPx * drawScale + 1e-9));
    return zoomedPx * twipsPerPixel / 20.0;
}

void carryGlyph(PictureBox* carrier, const QImage& picture)
{
    if (!carrier)
        return;
    carrier->setPicture(picture);
    carrier->resize(picture.size());
}

QImage checkGlyph(bool ticked)
{
    // The preview window keeps these as its Check and Uncheck images; the
    // same pictures are drawn here.
    return ticked ? FaceGlyphs::checkTicked() : FaceGlyphs::checkCleared();
}

} // namespace RendererCommon
