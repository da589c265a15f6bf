// The preview against the print of the same job (printer resolution and
// Zoom): the same pages, each showing the same controls, and each printed
// word's ink at its place scaled to the preview page, and no control's text
// on a preview page whose printed page has none of its words. The print's
// controls are its words'; the preview's are told by the hues of their
// texts, counted on the painted page (some kinds print their rows in black:
// their words are found by their ink alone).
#include <QSet>

#include "FormCheck.h"

namespace FormCheck {

namespace {

// Pixels of a control's hue that show it on a page: a few strokes of one
// small letter.
constexpr int LeastPixels = 12;

QSet<int> huesOn(const QImage& page)
{
    QHash<int, int> pixels;
    const QImage rgb = page.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const int hue = hueOwner(line[x]);
            if (hue >= 0)
                ++pixels[hue];
        }
    }
    QSet<int> shown;
    for (auto it = pixels.cbegin(); it != pixels.cend(); ++it)
        if (it.value() >= LeastPixels)
            shown.insert(it.key());
    return shown;
}

// The controls with words on `page`.
QSet<int> printedOn(const Form& form, const Printed& printed, int page)
{
    QSet<int> on;
    for (const InkPages::Word& w : printed.words) {
        const int owner = Form::owner(w.text);
        if (w.page == page && owner >= 0 && owner < form.controls.size())
            on.insert(owner);
    }
    return on;
}

// The controls of the hues, those of `likely` first.
QString names(const Form& form, const QSet<int>& hues, const QSet<int>& likely)
{
    QStringList out;
    for (int i = 0; i < form.controls.size(); ++i) {
        if (hues.contains(i % Hues) && (likely.isEmpty() || likely.contains(i)))
            out << QStringLiteral("c%1 %2")
                       .arg(i, 2, 10, QLatin1Char('0'))
                       .arg(kindName(form.controls[i].kind));
    }
    return out.join(QStringLiteral(" or "));
}

// Whether `box` (preview pixels, grown by a pixel each way for rounding)
// holds a pixel darker than the paper's white by a third.
bool inkIn(const QImage& page, const QRectF& box)
{
    const QRect area = box.toAlignedRect().adjusted(-1, -1, 1, 1).intersected(page.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(line[x]) < 170)
                return true;
    }
    return false;
}

// The printed words whose place on the same preview page holds no ink.
QStringList wordsWithoutInk(const Printed& printed, const QList<QImage>& pages,
                            double previewDpi)
{
    QStringList missing;
    const double scale = previewDpi / printed.job.dpi;
    for (const InkPages::Word& w : printed.words) {
        if (w.page > pages.size())
            continue;
        const QRectF box(w.box.topLeft() * scale, w.box.size() * scale);
        if (!inkIn(pages[w.page - 1], box))
            missing << QStringLiteral("%1 (page %2 at %3,%4)")
                           .arg(w.text)
                           .arg(w.page)
                           .arg(box.x(), 0, 'f', 0)
                           .arg(box.y(), 0, 'f', 0);
    }
    return missing;
}

} // namespace

QStringList checkPreview(const Form& form, const Printed& print, const QList<QImage>& pages,
                         double previewDpi)
{
    QStringList faults;
    if (pages.size() != print.pages)
        faults << QStringLiteral("%1 pages, the print %2").arg(pages.size()).arg(print.pages);
    const QStringList missing = wordsWithoutInk(print, pages, previewDpi);
    if (!missing.isEmpty())
        faults << QStringLiteral("no ink where the print has %1").arg(missing.join(", "));
    for (int page = 1; page <= std::max(int(pages.size()), print.pages); ++page) {
        const QSet<int> shown = page <= pages.size() ? huesOn(pages[page - 1]) : QSet<int>();
        const QSet<int> printedControls = printedOn(form, print, page);
        QSet<int> printed;
        for (int i : printedControls)
            printed.insert(i % Hues);
        if (shown - printed != QSet<int>())
            faults << QStringLiteral("page %1 shows %2, which the print has not there")
                          .arg(page)
                          .arg(names(form, shown - printed, {}));
    }
    return faults;
}

} // namespace FormCheck
