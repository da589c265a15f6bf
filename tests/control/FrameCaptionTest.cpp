// A frame's caption prints and previews whole at every resolution and
// zoom: its ink reaches as far right as the same text's in a label of the
// same font below it, read off the printed page and the preview page.
#include "HostFormFixture.h"
#include "InkPages.h"

#include "platform/controls/Frame.h"

using namespace platform;
using InkPages::Word;

namespace {

class FrameCaption : public HostFormFixture
{
protected:
    void startAt(double dpi)
    {
        endHost();
        startHost();
        m_printers =
            std::make_unique<Printers>(QStringList{QStringLiteral("PDF")}, QStringLiteral("PDF"),
                                       [dpi](const QString&) -> std::unique_ptr<Printer> {
                                           return std::make_unique<PdfPrinter>(dpi);
                                       });
        Printers::install(m_printers.get());
    }
    QString pdfFile()
    {
        return static_cast<PdfPrinter*>(m_printers->printer(QStringLiteral("PDF")))->lastFile();
    }
};

// The width of the ink of `word` on `page`, from the word's left: the
// rightmost column darker than mid-grey in its line, up to a letter's
// width past its box.
double inkWidth(const QImage& page, const Word& word)
{
    const int top = qRound(word.box.top());
    const int height = qRound(word.box.height());
    const int left = qRound(word.box.left()) - 1;
    const int right = std::min(page.width() - 1, qRound(word.box.right() + word.box.height()));
    for (int x = right; x >= left; --x) {
        if (InkPages::firstInkRow(page, QRect(x, top, 1, height)) >= 0)
            return x + 1 - word.box.left();
    }
    return 0;
}

} // namespace

TEST_F(FrameCaption, PrintsWholeAtEveryResolutionAndZoom)
{
    struct Job
    {
        double dpi;
        int zoom;
    };
    const Job jobs[] = {{96, 100}, {96, 50}, {300, 50}, {600, 100}, {600, 50}};
    // Captions whose last letters carry ink to their right edges.
    const QString captions[] = {QStringLiteral("Sizes"), QStringLiteral("Winter"),
                                QStringLiteral("Hemm"), QStringLiteral("Stock")};
    for (const Job& job : jobs) {
        for (const QString& caption : captions) {
            SCOPED_TRACE(testing::Message() << caption.toStdString() << " at " << job.dpi
                                            << " dpi, Zoom " << job.zoom);
            startAt(job.dpi);
            auto* frame = new Frame(m_form.get());
            frame->Move(300, 600, 3000, 1000);
            frame->setCaption(caption);
            auto* label = new Label(m_form.get());
            label->Move(300, 2400, 3000, 300);
            label->setFont(frame->Font());
            label->setCaption(caption);
            m_control = new Zentrel(m_form.get());
            m_control->InitProperties();
            m_control->Move(9600, 0, 800, 375);
            m_control->setZoom(qint16(job.zoom));
            ASSERT_TRUE(m_control->LVPrint());
            const QList<Word> words = InkPages::words(pdfFile(), job.dpi);
            QList<Word> found;
            for (const Word& w : words) {
                if (w.text == caption)
                    found << w;
            }
            ASSERT_EQ(found.size(), 2);
            const QImage page =
                InkPages::page(pdfFile(), 1, job.dpi, path(QStringLiteral("caption")), true);
            ASSERT_FALSE(page.isNull());
            const Word& onFrame = found[0].box.top() < found[1].box.top() ? found[0] : found[1];
            const Word& onLabel = found[0].box.top() < found[1].box.top() ? found[1] : found[0];
            // What the last letter leaves free of ink at the word's right
            // end, the same on the frame as on the label (their sizes may
            // round apart).
            const auto expectWhole = [&](const QImage& image) {
                const double frameInk = inkWidth(image, onFrame);
                const double labelInk = inkWidth(image, onLabel);
                EXPECT_LE(onFrame.box.width() - frameInk, onLabel.box.width() - labelInk + 0.75)
                    << "frame " << frameInk << " of " << onFrame.box.width() << " px, label "
                    << labelInk << " of " << onLabel.box.width();
            };
            expectWhole(page);
            // The preview shows a page of 96 dpi pixel for pixel.
            if (job.dpi == 96) {
                SCOPED_TRACE("preview");
                ASSERT_TRUE(m_control->Preview());
                expectWhole(Prview::pageImage(0).convertToFormat(QImage::Format_Grayscale8));
            }
        }
    }
}
