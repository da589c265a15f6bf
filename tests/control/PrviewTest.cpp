/*
 * Tests the control's print-preview window on a three-page form: paging with Up, Down and the page
 * list, the frame and scroll-bar layout against screen width and page size, zoom, scrolling,
 * closing, printing from the preview, and the button captions. The fixture resets the Prview and
 * Interin singletons before and after each test, so every test starts with nothing loaded. Its
 * helpers load a preview, resize the window by its outside size, and find the page on view by
 * drawing each recorded page the same way and comparing pixels. After each action the tests check
 * both the window's widgets and the shared state (pages, current page, job flags), which must
 * agree.
 */
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "HostFormFixture.h"
#include "ThreePageForm.h"
#include "control/core/Interin.h"
#include "control/core/Prview.h"
#include "platform/controls/CommandButton.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/printing/PageRecorder.h"

using namespace platform;

using ThreePageForm::Texts;

// A preview of a form of three pages.
class PreviewWindow : public HostFormFixture
{
protected:
    void SetUp() override
    {
        // The base setup runs first because everything below uses m_form.
        HostFormFixture::SetUp();
        // A preview or progress window left over from an earlier test would make isLoaded and the
        // page count meaningless.
        Prview::get().reset();
        Interin::get().reset();
        ThreePageForm::addTo(m_form.get());
        m_control = new Zentrel(m_form.get());
        m_control->InitProperties();
        m_control->Move(6500, 0, 800, 375);
        m_form->show();
    }
    // Resets the singletons before the base teardown, so the preview's windows are gone before the
    // host form is torn down.
    void TearDown() override
    {
        Prview::get().reset();
        Interin::get().reset();
        HostFormFixture::TearDown();
    }

    void preview()
    {
        ASSERT_TRUE(m_control->Preview());
        // Preview only queues some of its work, so the event loop has to run before the window
        // counts as loaded and the pages are stored.
        QCoreApplication::processEvents();
        ASSERT_TRUE(Prview::get().isLoaded());
        ASSERT_EQ(SharedState::get().PreviewPages.size(), 3u);
    }

    PrviewForm& form() { return Prview::get().form(); }
    // Stored page `index` drawn at `ratio` device pixels to a pixel: what
    // the view shows of it on a screen of that scale.
    static QImage pageAt(int index, qreal ratio)
    {
        const RecordedPage* page = SharedState::get().previewPage(index);
        // The paper in twips, turned into logical pixels and then into device pixels by the screen
        // ratio. At ratio 2 every twip counts twice, so the image has twice as many pixels each
        // way.
        const QSizeF paper = page->paperTwips() * PreviewView::PixelsPerTwip * ratio;
        QImage image(qRound(paper.width()), qRound(paper.height()), QImage::Format_RGB32);
        // Setting the ratio keeps the image's logical size equal to the paper in logical pixels,
        // so painting in logical units fills it exactly.
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        page->paint(painter, PreviewView::PixelsPerTwip);
        return image;
    }
    // Resizes the window to `outside` pixels with its frame, through a
    // different size so that the window arranges itself again.
    void resizeOutside(QSize outside)
    {
        PrviewForm& f = form();
        const QSize frame = f.frameGeometry().size() - f.size();
        // Resizing a widget to the size it already has sends no resize event. The detour through a
        // size 10 pixels smaller makes the form lay itself out again.
        f.resize(outside - frame - QSize(10, 10));
        f.resize(outside - frame);
    }
    // The index of the stored page the view shows, -1 for none; compared
    // in the screen's own pixels, as fine as its scale makes them.
    int pageShown()
    {
        // Converting the surface gives it the same format as pageAt's images, so operator==
        // compares pixels rather than failing on the format.
        const QImage view = form().View->surface().convertToFormat(QImage::Format_RGB32);
        for (int i = 0; i < int(SharedState::get().PreviewPages.size()); ++i) {
            const QImage page = pageAt(i, view.devicePixelRatio());
            // Only the top-left region the size of the page is compared. The view may be larger
            // than the page, and the first page whose pixels match exactly wins.
            if (page == view.copy(page.rect()))
                return i;
        }
        return -1;
    }
};

TEST_F(PreviewWindow, PagesThroughNextPreviousAndTheList)
{
    enum Action
    {
        Next,
        Prev,
        Pick0,
        Pick1,
        Pick2
    };
    struct Step
    {
        const char* name;
        Action action;
        int page;
        bool up;
        bool down;
        const char* listText;
    };
    // Each step gives the action, then the expected page index, whether Up and Down are enabled,
    // and the list's text. A null text skips the list check, because picking from the list sets it
    // anyway.
    const Step steps[] = {
        {"next to page 2", Next, 1, true, true, "2"},
        {"next to the last page", Next, 2, true, false, "3"},
        {"next on the last page does nothing", Next, 2, true, false, "3"},
        {"previous", Prev, 1, true, true, "2"},
        {"previous to page 1", Prev, 0, false, true, "1"},
        {"previous on page 1 only disables Up", Prev, 0, false, true, "1"},
        {"pick the last number", Pick2, 2, true, false, nullptr},
        {"pick the middle one", Pick1, 1, true, true, nullptr},
        {"pick the first one", Pick0, 0, false, true, nullptr},
    };
    preview();
    EXPECT_TRUE(form().isVisible());
    EXPECT_EQ(form().windowTitle(), QStringLiteral("Shop report"));
    ASSERT_EQ(pageShown(), 0);
    EXPECT_EQ(form().Comb->Text(), QStringLiteral("1"));
    ASSERT_EQ(form().Comb->ListCount(), 3);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        switch (step.action) {
        case Next:
            form().Down->click();
            break;
        case Prev:
            form().Up->click();
            break;
        case Pick0:
        case Pick1:
        case Pick2:
            // The actions after Pick0 run in order, so Pick2 - Pick0 = 2 selects the third entry.
            // The Click signal is emitted by hand because setCurrentIndex alone does not raise it.
            form().Comb->setCurrentIndex(step.action - Pick0);
            emit form().Comb->Click();
            break;
        }
        EXPECT_EQ(SharedState::get().CurrentPage, step.page);
        EXPECT_EQ(pageShown(), step.page);
        EXPECT_EQ(form().Up->isEnabled(), step.up);
        EXPECT_EQ(form().Down->isEnabled(), step.down);
        if (step.listText) {
            EXPECT_EQ(form().Comb->Text(), QString::fromLatin1(step.listText));
        }
    }
}

TEST_F(PreviewWindow, OnePagePreviewHasNoListAndNoPaging)
{
    // Tagging both parts "noprint" leaves only the first part's content, so the job records a
    // single page.
    for (const char* name : {"Part1", "Part2"})
        m_form->findChild<Label*>(QString::fromLatin1(name))->setTag(QStringLiteral("noprint"));
    ASSERT_TRUE(m_control->Preview());
    QCoreApplication::processEvents();
    ASSERT_EQ(SharedState::get().PreviewPages.size(), 1u);
    EXPECT_FALSE(form().Up->isEnabled());
    EXPECT_FALSE(form().Down->isEnabled());
    // With one page the list is hidden and both paging buttons are disabled, so clicking Down must
    // leave the current page at 0.
    EXPECT_TRUE(form().Comb->isHidden());
    form().Down->click();
    EXPECT_EQ(SharedState::get().CurrentPage, 0);
}

TEST_F(PreviewWindow, FrameFollowsTheWindowAndTheScreenWidth)
{
    struct Case
    {
        const char* name;
        double screenFactor;
        QSize back;
    };
    // Screens narrower than 12000 twips (their width in device-independent
    // pixels, whatever the screen's scale) leave the frame 3 pixels wider
    // and 5 lower.
    const Case cases[] = {
        {"12000 twips", 1.0, {800, 577}},
        {"wider", 0.625, {800, 577}},
        {"narrower", 1.25, {803, 572}},
    };
    preview();
    PrviewForm& f = form();
    // The load measures the screen: 15 twips to a device-independent pixel.
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const double loaded = Prview::get().ScreenFactor;
    // A screen 800 pixels wide gives 12000 / (800 * 15) = 1.0. Wider screens give less than 1 and
    // narrower ones more, which is what the cases below set by hand.
    EXPECT_DOUBLE_EQ(loaded, 12000.0 / (screen->geometry().width() * 15));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Writing ScreenFactor directly overrides the measured value, so each case sets the
        // layout's screen width itself.
        Prview::get().ScreenFactor = c.screenFactor;
        // The window is resized after each change of factor because the frame is only sized again
        // when the window arranges itself.
        resizeOutside(QSize(818, 623));
        EXPECT_EQ(f.Back->size(), c.back);
        // The bars stand at the frame's right and bottom edges.
        EXPECT_EQ(f.VScrl->x() + f.VScrl->width(), c.back.width() - 2);
        EXPECT_EQ(f.HScrl->y() + f.HScrl->height(), c.back.height() - 2);
    }
}

TEST_F(PreviewWindow, ScrollBarsFollowThePageSize)
{
    struct Case
    {
        const char* name;
        QSize view;
        bool horizontal;
        int hMax;
        bool vertical;
        int vMax;
    };
    // On a screen of 12000 twips or wider the frame of a window of
    // 818 x 623 pixels (outside) is 800 x 577.
    const Case cases[] = {
        {"page fits", {700, 500}, false, 0, false, 0},
        {"wider than the frame", {1000, 500}, true, 300, false, 0},
        {"taller than the frame", {700, 1200}, false, 0, true, 823},
        {"both", {1000, 1200}, true, 300, true, 823},
        {"just inside the 40-pixel margin", {760, 537}, false, 0, false, 0},
        {"just past it", {761, 538}, true, 61, true, 161},
    };
    preview();
    PrviewForm& f = form();
    Prview::get().ScreenFactor = 1.0;
    resizeOutside(QSize(818, 623));
    ASSERT_EQ(f.Back->size(), QSize(800, 577));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.View->resize(c.view);
        // Resizing View does not move the bars. ArrangeView has to run again so they pick up the
        // new page size.
        Prview::get().ArrangeView();
        EXPECT_EQ(!f.HScrl->isHidden(), c.horizontal);
        EXPECT_EQ(!f.VScrl->isHidden(), c.vertical);
        if (c.horizontal) {
            // The horizontal maximum is page width - frame width + 100, and the vertical one is
            // page height - frame height + 200. For example, 1000 - 800 + 100 = 300, and 1200 -
            // 577 + 200 = 823.
            EXPECT_EQ(f.HScrl->maximum(), c.hMax);
        }
        if (c.vertical) {
            EXPECT_EQ(f.VScrl->maximum(), c.vMax);
        }
        // Without a horizontal bar the vertical one reaches 16 pixels lower.
        if (c.vertical && !c.horizontal) {
            EXPECT_EQ(f.VScrl->height(), f.HScrl->y() + 16);
        }
        // The corner piece fills the gap between the two bars, so it is shown only when both bars
        // are.
        EXPECT_EQ(!f.Corner->isHidden(), c.horizontal && c.vertical);
    }
}

TEST_F(PreviewWindow, ZoomDrawsLargerAndTheBarsFollowThePage)
{
    // The width of the first page's label as drawn, in pixels.
    const auto inkWidth = [this] {
        const QImage page =
            Prview::pageImage(0).convertToFormat(QImage::Format_RGB32);
        // Below the top title, above the foot title: the label's line.
        int left = page.width();
        int right = -1;
        // Rows start at 40 to skip the top title and stop at half the height to keep the foot
        // title out. Any pixel darker than mid-grey counts as ink.
        for (int y = 40; y < page.height() / 2; ++y) {
            for (int x = 0; x < page.width(); ++x) {
                if (qGray(page.pixel(x, y)) < 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        return right - left;
    };
    preview();
    const int atHundred = inkWidth();
    const QSize pageAtHundred = form().View->size();
    // The job is ended before the zoom changes, so the second Preview lays out a fresh job at 200
    // percent.
    JobWindows::Finir();
    m_control->setZoom(200);
    preview();
    PrviewForm& f = form();
    // At 200 percent the label's ink should be about twice as wide, within a fifth of its width at
    // 100 percent to allow for glyph hinting.
    EXPECT_NEAR(inkWidth(), 2 * atHundred, atHundred / 5);
    // The page keeps the paper's size; the bars follow it.
    EXPECT_EQ(f.View->size(), pageAtHundred);
    f.resize(300, 400);
    Prview::get().ArrangeView();
    // The same margins of 100 and 200 pixels as in ScrollBarsFollowThePageSize, here with the
    // window reduced to 300 x 400.
    EXPECT_EQ(f.HScrl->maximum(), f.View->width() - f.Back->width() + 100);
    EXPECT_EQ(f.VScrl->maximum(), f.View->height() - f.Back->height() + 200);
}

TEST_F(PreviewWindow, ScrollingMovesThePage)
{
    preview();
    PrviewForm& f = form();
    f.resize(400, 300);
    QCoreApplication::processEvents();
    // Values are set after the resize has been processed, so the bars already have the ranges that
    // allow 120 and 35.
    f.VScrl->setValue(120);
    f.HScrl->setValue(35);
    QCoreApplication::processEvents();
    // The bar values move the page by their own negative amounts, so the page scrolls under a
    // fixed frame.
    EXPECT_EQ(f.View->pos(), QPoint(-35, -120));
    // Each arrangement brings the page back to its left edge only.
    Prview::get().ArrangeView();
    EXPECT_EQ(f.View->pos(), QPoint(0, -120));
}

TEST_F(PreviewWindow, CloseFreesEveryPageAndClosesTheProgressWindow)
{
    struct Case
    {
        const char* name;
        bool byCloseBox;
    };
    for (const Case c : {Case{"Close button", false}, Case{"the window's close box", true}}) {
        SCOPED_TRACE(c.name);
        preview();
        // A progress window is opened during the preview so the test can check that closing the
        // preview closes it as well.
        Interin::get().ShowProgressOverlay(m_form.get(), m_control, false);
        ASSERT_TRUE(Interin::get().isLoaded());
        // QPointer becomes null when the form is deleted, which the checks below rely on to tell
        // "hidden" apart from "deleted".
        QPointer<PrviewForm> f = &form();
        if (c.byCloseBox)
            f->close();
        else
            f->Closebtn->click();
        EXPECT_TRUE(SharedState::get().PreviewPages.empty());
        EXPECT_FALSE(SharedState::get().JobActive);
        EXPECT_FALSE(Prview::get().ViewReady);
        EXPECT_FALSE(Interin::get().isLoaded());
        EXPECT_TRUE(f.isNull() || f->isHidden());
        // The form is deleted with deleteLater, so it stays alive until the deferred deletions are
        // delivered here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(f.isNull());
    }
    // A closed preview draws nothing until the next load during a job.
    Prview::get().DrawIntoScrn();
    EXPECT_FALSE(Prview::get().isLoaded());
    Prview::get().Finir();
}

TEST_F(PreviewWindow, PrintFromThePreviewPrintsTheSamePagesFromTheEventLoop)
{
    preview();
    // The control need not be painted, nor even shown.
    m_control->hide();
    // Printing from the preview frees the preview at once but sends nothing to the device yet. The
    // print runs from the event loop.
    form().Printbt->click();
    EXPECT_FALSE(Prview::get().isLoaded());
    EXPECT_TRUE(SharedState::get().PreviewPages.empty());
    EXPECT_TRUE(recorder().dcCalls().isEmpty());
    // Running the event loop performs the queued print, which clears PrintFromPreview when it
    // finishes.
    QCoreApplication::processEvents();
    EXPECT_FALSE(SharedState::get().PrintFromPreview);

    QStringList pageOf(3);
    // For each page text, every drawing call that contains it adds its page number. "1" therefore
    // means one call on page 1; a second call would give "11".
    for (const RecordingPrinter::DcCall& call : recorder().dcCalls()) {
        for (int i = 0; i < 3; ++i) {
            if (call.call.text.contains(QString::fromLatin1(Texts[i])))
                pageOf[i] += QString::number(call.page);
        }
    }
    // Each text lands exactly once, on its own page, in the order of the preview.
    EXPECT_EQ(pageOf, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
}

TEST_F(PreviewWindow, ButtonTextsComeFromTheSlashSeparatedProperties)
{
    struct Case
    {
        const char* name;
        const char* text;
        QStringList buttons; // Printbt, Up, Down, Closebtn
    };
    const Case cases[] = {
        {"default",
         "Print/Prev Page/Next Page/Zoom In/Zoom Out/Close",
         {"Print", "Prev Page", "Next Page", "Close"}},
        {"no slash keeps the first three",
         "Fermer",
         {"Print...", "Prev Page", "Next Page", "Fermer"}},
        {"other words",
         "Drucken/Zurück/Weiter/+/-/Schließen",
         {"Drucken", "Zurück", "Weiter", "Schließen"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = QString::fromUtf8(c.text);
        // Captions and tooltips get the same text so that the tooltip split can be checked against
        // the caption split.
        m_control->setBtnsView_Captions(text);
        m_control->setBtnsView_ToolTipText(text);
        preview();
        PrviewForm& f = form();
        const CommandButton* buttons[] = {f.Printbt, f.Up, f.Down, f.Closebtn};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(buttons[i]->Caption(), c.buttons[i]);
            // Without a slash the tooltips are not checked, since only the caption case has an
            // expected result.
            if (text.contains(QLatin1Char('/'))) {
                EXPECT_EQ(buttons[i]->ToolTipText(), c.buttons[i]);
            }
        }
        // The job is ended between cases so the next preview builds its buttons from the new
        // captions.
        JobWindows::Finir();
    }
}
