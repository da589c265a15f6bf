// A text control's colours, alignment, frame and transparency, printed and
// previewed. A preview page lays the cell out as a 96 dpi printer prints
// it: the cell of a control at Left 600, Top 600, 3000 x 450 twips starts
// at x 19 + 40 (0.5 cm at 37.8 pixels a centimetre, 15 twips a pixel),
// y 57 + 20 + 40 + 1, 188 pixels wide and 18 high; its frame's top row is
// at y 118, its fill starts at 120.
#include <cmath>

#include "HostFormFixture.h"
#include "platform/controls/ColourValue.h"
#include "platform/gdi/SystemColours.h"

using namespace platform;

namespace {

using Call = RecordingPrinter::DcCall;

// Colours are held as 0x00BBGGRR, so the low byte is red. For example, 0x00C0FF gives red 0xFF,
// green 0xC0 and blue 0x00.
QRgb rgbOf(qint32 colour)
{
    return qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// The sum of the absolute channel differences, from 0 for equal colours to 765 for black against
// white. The preview check treats more than 60 from the background as ink, and less than 90 from
// the foreground as near it.
int distance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
           std::abs(qBlue(a) - qBlue(b));
}

// One text control's settings and what the print and preview must show. The defaults let each case
// name only what differs: black on white, left aligned, no frame, opaque.
struct Case
{
    const char* name;
    bool combo = false;
    qint32 fore = 0;
    qint32 back = 0xFFFFFF;
    // The control's Color set to monochrome. The "monochrome" case leaves the drawn colours at
    // their defaults, so its purple on orange must print black on white.
    bool monochrome = false;
    // 0 left, 1 right, 2 centre, the same codes that drawnAlignment maps to DT_RIGHT and DT_CENTER
    // in checkPrinted.
    int alignment = 0;
    bool borderText = false;
    bool transparent = false;
    // The combo box on such a form is expected right aligned. The label keeps its left alignment.
    bool rightToLeftForm = false;
    // Expected.
    qint32 drawnFore = 0;
    qint32 drawnBack = 0xFFFFFF;
    int drawnAlignment = 0;
    // Exactly one FrameRect is expected when set, and none otherwise.
    bool framed = false;
};

class TextColours : public HostFormFixture
{
protected:
    // Each call ends the host and starts a new one, so the print check and the preview check each
    // run on a newly built form.
    void build(const Case& c)
    {
        endHost();
        startHost();
        m_form->setLayoutDirection(c.rightToLeftForm ? Qt::RightToLeft : Qt::LeftToRight);
        QWidget* text = nullptr;
        if (c.combo) {
            auto* combo = add<ComboBox>("Season", 600, 600, 3000, 450);
            combo->setEditable(true);
            combo->setText(QStringLiteral("Mid"));
            combo->setForeColor(c.fore);
            combo->setBackColor(c.back);
            text = combo;
        } else {
            auto* label = add<Label>("Season", 600, 600, 3000, 450);
            label->setCaption(QStringLiteral("Mid"));
            label->setForeColor(c.fore);
            label->setBackColor(c.back);
            label->setAlignment(c.alignment);
            // Every label gets BorderStyle 1. A FrameRect is still expected only when the
            // control's BorderText is on.
            label->setBorderStyle(1);
            // BackStyle 0 is transparent and 1 is opaque.
            label->setBackStyle(c.transparent ? 0 : 1);
            text = label;
        }
        Q_UNUSED(text);
        m_control = new Zentrel(m_form.get());
        m_control->InitProperties();
        // At Left 9000, well right of the text control at Left 600.
        m_control->Move(9000, 0, 800, 375);
        m_control->setBorderText(c.borderText);
        m_control->setColor(c.monochrome ? Zentrel::v_Monochrome : Zentrel::v_Color);
    }

    // Walks the recorded DC calls in order. The Rectangle calls before the caption "Mid" is drawn
    // count as fills behind it, and the last of them is kept. Every FrameRect is counted, and the
    // last one's rectangle is kept for checkPreviewed.
    void checkPrinted(const Case& c)
    {
        ASSERT_TRUE(m_control->LVPrint());
        int fillsBefore = 0;
        GdiCall fill;
        GdiCall text;
        int frames = 0;
        for (const Call& call : recorder().dcCalls()) {
            // text.op stays empty until the caption's DrawText is seen, so rectangles after the
            // caption are not counted as fills.
            if (call.call.op == QStringLiteral("Rectangle") && text.op.isEmpty()) {
                ++fillsBefore;
                fill = call.call;
            } else if (call.call.op == QStringLiteral("DrawText") && call.call.text == "Mid") {
                text = call.call;
            }
            if (call.call.op == QStringLiteral("FrameRect")) {
                ++frames;
                m_printedFrame = call.call.rect;
            }
        }
        ASSERT_EQ(text.op, QStringLiteral("DrawText"));
        m_printedText = text.rect;
        EXPECT_EQ(text.textColor, c.drawnFore);
        // Only the right and centre bits are compared; left alignment sets neither.
        EXPECT_EQ(text.flags & (Gdi::DT_RIGHT | Gdi::DT_CENTER),
                  c.drawnAlignment == 1   ? Gdi::DT_RIGHT
                  : c.drawnAlignment == 2 ? Gdi::DT_CENTER
                                          : 0);
        EXPECT_EQ(frames, c.framed ? 1 : 0);
        // A transparent label must draw no fill and must draw its text in TRANSPARENT background
        // mode. Its drawnBack is not checked in print.
        if (c.transparent) {
            EXPECT_EQ(fillsBefore, 0);
            EXPECT_EQ(text.bkMode, Gdi::TRANSPARENT);
        } else {
            ASSERT_EQ(fillsBefore, 1);
            EXPECT_EQ(fill.brush.colour, c.drawnBack);
        }
    }

    // Set by checkPrinted and read by checkPreviewed, so for each case the print check must run
    // before the preview check.
    GdiRect m_printedText;
    GdiRect m_printedFrame;

    void checkPreviewed(const Case& c)
    {
        ASSERT_TRUE(m_control->Preview());
        const QImage page =
            Prview::pageImage(0).convertToFormat(QImage::Format_RGB32);
        // The printed caption's box (300 dpi printer pixels) on the page as
        // the preview shows it (96 dpi).
        const double f = 96.0 / 300.0;
        const QRect cell(qRound(m_printedText.left * f), qRound(m_printedText.top * f),
                         qRound((m_printedText.right - m_printedText.left) * f),
                         qRound((m_printedText.bottom - m_printedText.top) * f));
        // Where the label is transparent, the paper's white shows through instead of its red back
        // colour.
        const QRgb back = rgbOf(c.transparent ? 0xFFFFFF : c.drawnBack);
        // The pixel 3 in from the cell's bottom-left corner must be exactly the background. Alpha
        // is masked off on both sides.
        EXPECT_EQ(page.pixel(cell.left() + 3, cell.bottom() - 3) & 0xFFFFFF, back & 0xFFFFFF);
        QRect ink;
        int nearFore = 0;
        int notBack = 0;
        // The 2-pixel inset keeps the cell's edges, and any frame, out of the ink count.
        const QRect inside = cell.adjusted(2, 2, -2, -2);
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QRgb p = page.pixel(x, y);
                if (distance(p, back) > 60) {
                    ink |= QRect(x, y, 1, 1);
                    ++notBack;
                }
                // Strokes thinner than a preview pixel come out lighter or
                // darker as they fall on the pixels: near the colour, not
                // on it.
                nearFore += distance(p, rgbOf(c.drawnFore)) < 90;
            }
        }
        // At least 11 pixels must differ from the background, and more than 3 must lie near the
        // foreground colour.
        ASSERT_GT(notBack, 10);
        EXPECT_GT(nearFore, 3);
        if (c.framed) {
            // The printed frame's top edge, a printer pixel thin: a third
            // of a preview pixel, so grey on the paper's white.
            const int top = int(m_printedFrame.top * f);
            int black = 0;
            // At least nine tenths of the cell's columns on that row must be darker than grey 240.
            for (int x = cell.left(); x < cell.right(); ++x)
                black += qGray(page.pixel(x, top)) < 240;
            EXPECT_GE(black, cell.width() * 9 / 10);
            return;
        }
        // The inside is 184 pixels wide (188 less the 2-pixel inset on each side). The short
        // caption "Mid" therefore leaves well over 100 pixels on the side it is not aligned to.
        const int leftRoom = ink.left() - inside.left();
        const int rightRoom = inside.right() - ink.right();
        switch (c.drawnAlignment) {
        case 0:
            EXPECT_LT(leftRoom, 8);
            EXPECT_GT(rightRoom, 100);
            break;
        case 1:
            EXPECT_LT(rightRoom, 8);
            EXPECT_GT(leftRoom, 100);
            break;
        default:
            EXPECT_NEAR(leftRoom, rightRoom, 6);
        }
    }
};

TEST_F(TextColours, ColoursAlignmentFrameAndTransparencyOnBothTargets)
{
    // The system colours are resolved here as the expected drawn colours. The case itself passes
    // the ColourValue system codes as the control's colours.
    const qint32 face = SystemColours::GetSysColor(ColourValue::ButtonFace);
    const qint32 highlight = SystemColours::GetSysColor(ColourValue::Highlight);
    const Case cases[] = {
        {.name = "colours",
         .fore = 0x800080,
         .back = 0x00C0FF,
         .drawnFore = 0x800080,
         .drawnBack = 0x00C0FF},
        {.name = "system colours",
         .fore = ColourValue::systemColour(ColourValue::Highlight),
         .back = ColourValue::systemColour(ColourValue::ButtonFace),
         .drawnFore = highlight,
         .drawnBack = face},
        {.name = "monochrome", .fore = 0x800080, .back = 0x00C0FF, .monochrome = true},
        {.name = "right", .alignment = 1, .drawnAlignment = 1},
        {.name = "centre", .alignment = 2, .drawnAlignment = 2},
        {.name = "framed", .borderText = true, .framed = true},
        {.name = "transparent", .back = 0x0000FF, .transparent = true, .drawnBack = 0x0000FF},
        {.name = "label on a right-to-left form", .rightToLeftForm = true},
        {.name = "combo box, left to right", .combo = true},
        {.name = "combo box, right to left",
         .combo = true,
         .rightToLeftForm = true,
         .drawnAlignment = 1},
    };
    // build runs again before the preview, because the print check used the first form.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build(c);
        checkPrinted(c);
        build(c);
        checkPreviewed(c);
    }
}

} // namespace
