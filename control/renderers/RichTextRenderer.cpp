// Rich text, page by page: the box's document is formatted into the rest
// of the page from the next character not yet drawn, and continues at the
// top of the next page while text remains. Positions and the length are
// both counted in the document's characters, so every character is drawn
// exactly once.
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <cmath>

#include "control/core/JobContext.h"
#include "control/core/RendererTable.h"
#include "control/renderers/GridCommon.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/printing/Printer.h"

using namespace platform;

using namespace GridCommon;

namespace {

// The characters of the document (a paragraph end counts one).
int lengthOf(const QTextEdit& box)
{
    return std::max(0, box.document()->characterCount() - 1);
}

// The page break before the box: when not even its first lines fit.
bool richTextStartsNewPage(JobContext& job)
{
    const double lookahead = 30 * job.shared.PrinterPenScale;
    return job.needsNewPage(job.CurrentY, qint32(std::ceil(lookahead)));
}

// Runs passes until the text ends. A pass that draws nothing on a page
// where something was drawn before it moves on to a fresh page; one that
// draws nothing on a fresh page ends the loop (the rest cannot be drawn
// on any page).
template <class Pass, class NextPage>
void paginate(JobContext& job, int length, Pass pass, NextPage nextPage)
{
    int position = 0;
    bool freshPage = false;
    for (;;) {
        const int next = pass(position);
        const bool advanced = next > position;
        if (advanced)
            position = next;
        if (position >= length || (!advanced && freshPage))
            return;
        job.NewPage();
        if (job.StopComposing)
            return;
        nextPage();
        freshPage = true;
    }
}

void DrawRichText(JobContext& job)
{
    auto* box = qobject_cast<QTextEdit*>(job.currentControl());
    if (!box)
        return;
    // Page pixels to twips at the page's own scale: the box takes its place
    // from the form's twips alone, and the screen the form is shown on (its
    // width, its scale) has no say in where the text lands on the page.
    const PageScale scale = job.scale();
    Printer& printer = job.printer();
    const qint32 back = JobContext::memberOr(box, "BackColor", White).toInt();
    job.printerDC().setBkColor(rgbOf(back));

    const double widthTwips = JobContext::memberOr(box, "Width", box->width() * 15).toDouble();
    const int left = nearest(job.item().Left + scale.toTwips(job.LeftMarginPx + PagePx{2}).value);
    int top = nearest(scale.toTwips(job.CurrentY + PagePx{24}).value);
    const int right = nearest(left + widthTwips);
    // The text ends at the page's foot, in printer twips.
    const int bottom = nearest(scale.toTwips(job.footLimit({})).value);
    const double perPixel = printer.TwipsPerPixelX();
    const int length = lengthOf(*box);
    paginate(
        job, length,
        [&](int position) {
            const GdiRect area{nearest(left / perPixel), nearest(top / perPixel),
                               nearest(right / perPixel), nearest(bottom / perPixel)};
            int drawnBottom = 0;
            const int next =
                job.printerDC().formatRange(*box->document(), position, area, &drawnBottom);
            // Where the lines end, for what stands below the box.
            if (next > position)
                job.extendExtent(PagePx{drawnBottom});
            return next;
        },
        [&] { top = nearest(scale.toTwips(job.CurrentY).value); });
}

} // namespace

ZENTREL_RENDERERS(RenderKind::RichText, DrawRichText)
ZENTREL_PLACING(RenderKind::RichText, nullptr, richTextStartsNewPage)
