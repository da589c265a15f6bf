// The preview's page: the paper at the screen's 15 twips a pixel whatever
// the zoom, and the drawing inside the printer's printable area, where the
// printer puts it.
#include <QCoreApplication>
#include <QImage>

#include "HostFormFixture.h"

#include "control/core/Interin.h"
#include "control/core/Prview.h"
#include "platform/controls/Label.h"

using namespace platform;

namespace {

class PreviewPaper : public HostFormFixture
{
protected:
    void TearDown() override
    {
        Prview::get().reset();
        Interin::get().reset();
        HostFormFixture::TearDown();
    }

    // A fresh form of two labels whose only printer is a recording printer
    // of `dpi` with `margins` (twips) outside its printable area.
    void startWith(const QMarginsF& margins, double dpi)
    {
        endHost();
        startHost();
        Prview::get().reset();
        Interin::get().reset();
        m_printers = std::make_unique<Printers>(
            QStringList{QStringLiteral("Recorder")}, QStringLiteral("Recorder"),
            [margins, dpi](const QString& name) -> std::unique_ptr<Printer> {
                return std::make_unique<RecordingPrinter>(name, margins, dpi);
            });
        Printers::install(m_printers.get());
        add<Label>("Heading", 300, 300, 4000, 300)->setCaption(QStringLiteral("Winter stock"));
        add<Label>("Lower", 900, 2000, 4000, 300)->setCaption(QStringLiteral("Coats and hats"));
        m_control = new Zentrel(m_form.get());
        m_control->InitProperties();
        m_control->Move(9000, 0, 800, 375);
        m_form->show();
    }

    void preview()
    {
        ASSERT_TRUE(m_control->Preview());
        QCoreApplication::processEvents();
        ASSERT_TRUE(Prview::get().isLoaded());
    }
};

// The top-left corner of the ink on `page` (dark pixels) in the view's own
// pixels, whatever the screen's scale, or (-1, -1).
QPoint inkTopLeft(const QImage& page)
{
    const double ratio = page.devicePixelRatio();
    const QImage image = page.convertToFormat(QImage::Format_RGB32);
    int left = image.width();
    int top = image.height();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                left = std::min(left, x);
                top = std::min(top, y);
            }
        }
    }
    if (left == image.width())
        return QPoint(-1, -1);
    return QPoint(qRound(left / ratio), qRound(top / ratio));
}

} // namespace

// The view is the paper at 15 twips a pixel: an A4 page is 794 x 1123
// pixels at any zoom, turned with the paper.
TEST_F(PreviewPaper, ViewIsThePapersSize)
{
    struct Case
    {
        const char* name;
        int paper;
        Zentrel::Orenti orientation;
        qint16 zoom;
        QSize view;
    };
    const Case cases[] = {
        {"A4 at Zoom 100", Printer::A4, Zentrel::Portrait, 100, {794, 1123}},
        {"A4 at Zoom 50", Printer::A4, Zentrel::Portrait, 50, {794, 1123}},
        {"A4 landscape at Zoom 100", Printer::A4, Zentrel::Landscape, 100, {1123, 794}},
        {"Letter at Zoom 100", Printer::Letter, Zentrel::Portrait, 100, {816, 1056}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startWith(QMarginsF(), 300);
        ASSERT_TRUE(recorder().setPaperSize(c.paper));
        m_control->setOrientation(c.orientation);
        m_control->setZoom(c.zoom);
        preview();
        const QSize view = Prview::get().form().View->size();
        EXPECT_EQ(view.width(), c.view.width());
        EXPECT_EQ(view.height(), c.view.height());
    }
}

// A printer's margins move the drawing in by their width on the preview's
// page, as the printer moves it on paper: a quarter inch is 24 pixels.
TEST_F(PreviewPaper, PageIsDrawnInsideThePrintableArea)
{
    struct Case
    {
        const char* name;
        QMarginsF margins;
        double dpi;
        QPoint shift;
    };
    const Case cases[] = {
        {"a quarter inch at 300 dpi", {360, 360, 360, 360}, 300, {24, 24}},
        {"half an inch left, a quarter above at 600 dpi", {720, 360, 0, 0}, 600, {48, 24}},
        {"a quarter inch below and right only", {0, 0, 360, 360}, 300, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startWith(QMarginsF(), c.dpi);
        preview();
        const QPoint unmargined = inkTopLeft(Prview::get().form().View->surface());
        ASSERT_NE(unmargined, QPoint(-1, -1));
        startWith(c.margins, c.dpi);
        preview();
        PrviewForm& form = Prview::get().form();
        EXPECT_EQ(form.View->width(), 794);
        EXPECT_EQ(form.View->height(), 1123);
        const QPoint shift = inkTopLeft(form.View->surface()) - unmargined;
        EXPECT_EQ(shift.x(), c.shift.x());
        EXPECT_EQ(shift.y(), c.shift.y());
    }
}
