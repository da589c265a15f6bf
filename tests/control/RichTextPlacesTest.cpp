#include <QCoreApplication>
#include <QDir>

#include "HostFormFixture.h"
#include "InkPages.h"
#include "control/core/Interin.h"

#include "platform/controls/Label.h"
#include "platform/controls/RichTextBox.h"

using namespace platform;

namespace {

class RichTextPlaces : public HostFormFixture
{
    void TearDown() override
    {
        Prview::get().reset();
        Interin::get().reset();
        HostFormFixture::TearDown();
    }
};

} // namespace

TEST_F(RichTextPlaces, Probe)
{
    for (double dpi : {96.0, 600.0}) {
    startAt(dpi);
    add<Label>("Top", 300, 300, 3000, 300)->setCaption(QStringLiteral("LABELTOP"));
    add<RichTextBox>("Rich", 300, 900, 1500, 600)->setText(QStringLiteral("RICHWORD"));
    m_control = new Zentrel(m_form.get());
    m_control->InitProperties();
    m_control->Move(9000, 0, 800, 375);
    m_form->show();
    m_control->setPrinterName(QStringLiteral("PDF"));
    ASSERT_TRUE(m_control->LVPrint());
    const QStringList pdfs = QDir(QStringLiteral("printed")).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time);
    for (const InkPages::Word& w : InkPages::words(QStringLiteral("printed/") + pdfs.first(), 72))
        printf("%g %s %d %g %g %g %g\n", dpi, qPrintable(w.text), w.page, w.box.left(), w.box.top(), w.box.right(), w.box.bottom());
    }
}

TEST_F(RichTextPlaces, ProbePreview)
{
    for (double dpi : {96.0, 600.0}) for (int zoom : {100, 50}) {
    startAt(dpi);
    auto* rb = add<RichTextBox>("Rich", 300, 900, 6000, 600);
    rb->setHtml(QStringLiteral("<p>RICHWORD alpha beta gamma delta</p><p style='font-size:14pt'>Second alpha beta</p>"));
    m_control = new Zentrel(m_form.get());
    m_control->InitProperties();
    m_control->Move(9000, 0, 800, 375);
    m_form->show();
    m_control->setPrinterName(QStringLiteral("PDF"));
    m_control->setZoom(zoom);
    ASSERT_TRUE(m_control->LVPrint());
    const QStringList pdfs = QDir(QStringLiteral("printed")).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time);
    printf("zoom %d\n", zoom);
    for (const InkPages::Word& w : InkPages::words(QStringLiteral("printed/") + pdfs.first(), 96))
        printf("print %g %s %d %g %g %g %g\n", dpi, qPrintable(w.text), w.page, w.box.left(), w.box.top(), w.box.right(), w.box.bottom());
    QImage printed = InkPages::page(QStringLiteral("printed/") + pdfs.first(), 1, 96, "p");
    ASSERT_TRUE(m_control->Preview());
    QImage shown = Prview::pageImage(0).convertToFormat(QImage::Format_Grayscale8);
    QCoreApplication::processEvents();
    QImage win = Prview::get().form().View->surface().convertToFormat(QImage::Format_Grayscale8);
    for (const QImage& im : {printed.convertToFormat(QImage::Format_Grayscale8), shown, win}) {
        int l = 9999, r = -1, t = 9999, b = -1;
        for (int y = 0; y < im.height() * 0.9; ++y) for (int x = 0; x < im.width(); ++x)
            if (qGray(im.pixel(x, y)) < 128) { l = std::min(l, x); r = std::max(r, x); t = std::min(t, y); b = std::max(b, y); }
        printf("%g ink %dx%d: %d %d %d %d\n", dpi, im.width(), im.height(), l, t, r, b);
    }
    }
}
