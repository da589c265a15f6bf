// Where rich text lands on the printed page and in the preview, read from
// the PDF by the poppler tools and from the preview window's pixels. The
// suite runs these offscreen and on an X display at screen scale 1 and 2:
// the place must not depend on the screen.
#include <QCoreApplication>
#include <QDir>

#include "HostFormFixture.h"
#include "InkPages.h"

#include "control/core/Interin.h"
#include "platform/controls/Label.h"
#include "platform/controls/RichTextBox.h"

using namespace platform;

namespace {

// Points of a form length in twips.
constexpr double pt(int twips)
{
    return twips / 20.0;
}

class RichTextPlaces : public HostFormFixture
{
protected:
    void TearDown() override
    {
        Prview::get().reset();
        Interin::get().reset();
        HostFormFixture::TearDown();
    }

    // A form on a PDF printer of `dpi`: a label "LABELTOP" at (300, 300,
    // 3000 x 300) and a rich-text box at (300, 900, `width` x 600).
    RichTextBox* labelAndRichText(double dpi, int width)
    {
        startAt(dpi);
        QDir(QStringLiteral("printed")).removeRecursively();
        add<Label>("Top", 300, 300, 3000, 300)->setCaption(QStringLiteral("LABELTOP"));
        auto* rich = add<RichTextBox>("Rich", 300, 900, width, 600);
        m_control = new Zentrel(m_form.get());
        m_control->InitProperties();
        m_control->Move(9000, 0, 800, 375);
        m_control->setPrinterName(QStringLiteral("PDF"));
        m_form->show();
        QCoreApplication::processEvents();
        return rich;
    }

    // The words of the last PDF printed, in points.
    QList<InkPages::Word> printedWords()
    {
        const QStringList pdfs =
            QDir(QStringLiteral("printed")).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        if (pdfs.size() != 1)
            return {};
        m_pdf = QStringLiteral("printed/") + pdfs.first();
        return InkPages::words(m_pdf, 72);
    }

    QString m_pdf;
};

// The box of every pixel darker than mid-grey above the page's foot (the
// page title stands there), in an image of a whole page.
QRect inkAboveTheFoot(const QImage& page)
{
    const QImage grey = page.convertToFormat(QImage::Format_Grayscale8);
    QRect box;
    for (int y = 0; y < grey.height() * 9 / 10; ++y) {
        const uchar* line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x)
            if (line[x] < 128)
                box |= QRect(x, y, 1, 1);
    }
    return box;
}

} // namespace

// The rich text stands where the form puts it, whatever the screen: level
// with the label above it at the left, below the label by their distance
// on the form (plus the box's own inset, at most a quarter inch), never
// over it.
TEST_F(RichTextPlaces, RichTextStandsAtItsFormPlaceBelowTheLabel)
{
    for (const double dpi : {96.0, 300.0, 600.0}) {
        SCOPED_TRACE(dpi);
        labelAndRichText(dpi, 1500)->setText(QStringLiteral("RICHWORD"));
        ASSERT_TRUE(m_control->LVPrint());
        const QList<InkPages::Word> words = printedWords();
        const InkPages::Word label = InkPages::find(words, QStringLiteral("LABELTOP"));
        const InkPages::Word rich = InkPages::find(words, QStringLiteral("RICHWORD"));
        ASSERT_EQ(label.page, 1);
        ASSERT_EQ(rich.page, 1);
        EXPECT_NEAR(rich.box.left(), label.box.left(), 2.5);
        const double below = rich.box.top() - label.box.top();
        EXPECT_GE(below, pt(900 - 300) - 2);
        EXPECT_LE(below, pt(900 - 300) + 18 + 2);
        EXPECT_GT(rich.box.top(), label.box.bottom());
    }
}

// Text longer than a page goes on at the next page's top margin: its first
// line there starts no higher than the margin, and no line is lost.
TEST_F(RichTextPlaces, ContinuationStartsBelowTheTopMargin)
{
    for (const double dpi : {96.0, 600.0}) {
        SCOPED_TRACE(dpi);
        QStringList lines;
        for (int n = 1; n <= 90; ++n)
            lines << QStringLiteral("Line%1").arg(n, 3, 10, QLatin1Char('0'));
        labelAndRichText(dpi, 6000)->setText(lines.join(QLatin1Char('\n')));
        ASSERT_TRUE(m_control->LVPrint());
        const QList<InkPages::Word> words = printedWords();
        const QList<InkPages::Word> second = InkPages::wordsOn(words, 2, QStringLiteral("Line"));
        ASSERT_FALSE(second.isEmpty());
        const double topMargin = m_control->TopMargin() / 2.54 * 72;
        EXPECT_GE(second.first().box.top(), topMargin - 1);
        for (const QString& line : lines)
            EXPECT_FALSE(InkPages::find(words, line).text.isEmpty()) << line.toStdString();
    }
}

// The preview window shows the rich text in the print's glyphs at the
// print's place: the ink of the text, on the window and on the printed page
// rasterised at the window's resolution, covers the same box.
TEST_F(RichTextPlaces, PreviewWindowShowsTheGlyphsOfThePrint)
{
    struct Case
    {
        double dpi;
        qint16 zoom;
    };
    for (const Case c : {Case{96, 100}, Case{600, 100}, Case{96, 50}}) {
        SCOPED_TRACE(testing::Message() << c.dpi << " dpi, Zoom " << c.zoom);
        labelAndRichText(c.dpi, 6000)
            ->setHtml(QStringLiteral("<p>RICHWORD alpha beta gamma delta</p>"
                                     "<p style='font-size:14pt'>Larger second line</p>"));
        m_control->setZoom(c.zoom);
        ASSERT_TRUE(m_control->LVPrint());
        ASSERT_FALSE(printedWords().isEmpty());
        const QImage printed = InkPages::page(m_pdf, 1, 96, QStringLiteral("page"));
        ASSERT_FALSE(printed.isNull());
        ASSERT_TRUE(m_control->Preview());
        QCoreApplication::processEvents();
        const QImage shown = Prview::get().form().View->surface();
        const QRect printedInk = inkAboveTheFoot(printed);
        // The window's pixels on a scaled screen are finer than its own.
        const double ratio = shown.devicePixelRatio();
        const QRect fine = inkAboveTheFoot(shown);
        const QRect shownInk(QPoint(qRound(fine.left() / ratio), qRound(fine.top() / ratio)),
                             QPoint(qRound(fine.right() / ratio), qRound(fine.bottom() / ratio)));
        ASSERT_FALSE(printedInk.isEmpty());
        EXPECT_LE(std::abs(shownInk.left() - printedInk.left()), 2);
        EXPECT_LE(std::abs(shownInk.right() - printedInk.right()), 2);
        EXPECT_LE(std::abs(shownInk.top() - printedInk.top()), 2);
        EXPECT_LE(std::abs(shownInk.bottom() - printedInk.bottom()), 2);
        Prview::get().reset();
    }
}
