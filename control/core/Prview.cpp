/*
 * Runs the print preview window: the single Prview object drives a PrviewForm whose PreviewView
 * paints the recorded page chosen by SharedState's CurrentPage, scaled by PixelsPerTwip. The
 * form's buttons, combo box, scroll bars and close box forward to Prview, which moves CurrentPage
 * and keeps the Up and Down buttons and the combo text in step with it. The scroll bars and corner
 * box are arranged on every resize, and also after a paint when the view size, frame size, page
 * count or current page differ from those of the last arrangement (m_arranged). form() creates the
 * window on first use. Close clears the job, asks Interin to finish and deletes the window from
 * the event loop, while reset deletes it at once and restores the defaults.
 */
#include "control/core/Prview.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>

#include "control/core/Interin.h"
#include "control/core/SharedState.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/Placement.h"
#include "platform/gdi/DoEvents.h"
#include "platform/printing/PageRecorder.h"

using namespace platform;

namespace {

// Twips per screen pixel, used to turn the form's design positions and the host geometry into
// pixels by integer division; for example, 345 twips become 23 pixels.
constexpr int TwipsPerPixel = 15;
// The width the window's arithmetic was made for, in twips.
constexpr double ReferenceScreenTwips = 12000.0;
// Thickness in pixels of both scroll bars; resize and ArrangeView read it back through the bars'
// width and height.
constexpr int ScrollBarThickness = 17;

// An 11 x 11 box, ticked or empty: the glyphs the check-box and list-box
// renderers draw.
QImage checkGlyph(bool ticked)
{
    QImage glyph(11, 11, QImage::Format_RGB32);
    glyph.fill(Qt::white);
    QPainter painter(&glyph);
    painter.setPen(Qt::black);
    // A one-pixel pen outlines the inclusive range 0..10, so the border runs along the outer
    // pixels of the 11-pixel image.
    painter.drawRect(0, 0, 10, 10);
    if (ticked) {
        const QPoint tick[] = {{2, 5}, {4, 7}, {8, 3}};
        painter.drawPolyline(tick, 3);
        // The same polyline one pixel lower makes the tick two pixels thick.
        const QPoint thick[] = {{2, 6}, {4, 8}, {8, 4}};
        painter.drawPolyline(thick, 3);
    }
    return glyph;
}

// Screen.Width in twips; 0 when the platform reports no screen.
int screenWidthTwips()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // For example, a screen 1280 pixels wide gives 19200 twips.
    return screen ? screen->geometry().width() * TwipsPerPixel : 0;
}

} // namespace

// ---- PreviewView ----

PreviewView::PreviewView(QWidget* parent) : PictureBox(parent) {}

PreviewView::~PreviewView() = default;

void PreviewView::showPage(int index)
{
    // previewPage gives null for an index with no stored page; m_page then becomes -1, and
    // paintEvent draws only the background.
    const RecordedPage* page = SharedState::get().previewPage(index);
    m_page = page ? index : -1;
    if (page) {
        // The widget takes the size of the recorded paper in pixels, at least 1 x 1 even for an
        // empty paper size.
        const QSizeF paper = page->paperTwips() * PixelsPerTwip;
        QWidget::resize(std::max(1, qRound(paper.width())), std::max(1, qRound(paper.height())));
    }
    update();
}

QImage PreviewView::surface()
{
    return grab().toImage();
}

void PreviewView::paintEvent(QPaintEvent* event)
{
    PictureBox::paintEvent(event);
    // The page is looked up again at every paint, so a page removed from SharedState after
    // showPage is skipped and not drawn.
    const RecordedPage* page = SharedState::get().previewPage(m_page);
    if (!page)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    page->paint(painter, PixelsPerTwip);
}

// ---- PrviewForm ----

PrviewForm::PrviewForm(QWidget* parent) : Control<QWidget>(parent)
{
    setObjectName(QStringLiteral("Prview"));
    setWindowFlag(Qt::Window);
    QFont windowFont(QStringLiteral("MS Sans Serif"));
    windowFont.setPointSizeF(8.25);
    setFont(windowFont);
    setBackColor(DesignBackColor);
    resize(DesignWidth / TwipsPerPixel, DesignHeight / TwipsPerPixel);

    // Places a command button of 1035 x 285 twips at a twip position; placeControl takes twips
    // here and for the combo box.
    const auto button = [this](const char* name, const char* caption, int left, int top) {
        auto* b =
            placeControl<CommandButton>(this, QString::fromLatin1(name), left, top, 1035, 285);
        b->setCaption(QString::fromLatin1(caption));
        return b;
    };
    Printbt = button("Printbt", "Print...", 90, 15);
    Up = button("Up", "Prev Page", 1215, 15);
    Up->setToolTipText(QStringLiteral("Previous Page"));
    // Up starts disabled because the first page shown has index 0.
    Up->setEnabled(false);
    Down = button("Down", "Next Page", 2355, 15);
    Comb = placeControl<ComboBox>(this, QStringLiteral("Comb"), 3555, 0, 825, 315);
    QFont courier(QStringLiteral("Courier"));
    courier.setPointSizeF(9.75);
    Comb->setFont(courier);
    Closebtn = button("Closebtn", "Close", 4665, 30);
    Closebtn->setToolTipText(QStringLiteral("Close"));

    Back = new PictureBox(this);
    Back->setObjectName(QStringLiteral("Back"));
    // Back starts below the button row, 345 twips (23 pixels) down, and fills the rest of the
    // window.
    Back->move(0, 345 / TwipsPerPixel);
    // Opaque, so that moving the page inside it never repaints the window
    // (whose paint arranges the view and brings the page back left).
    Back->setBackColor(DesignBackColor);
    Back->resize(width(), height() - Back->y());
    View = new PreviewView(Back);
    View->setObjectName(QStringLiteral("View"));
    View->move(0, 0);
    View->setBackColor(0xFFFFFF);
    VScrl = new QScrollBar(Qt::Vertical, Back);
    VScrl->setObjectName(QStringLiteral("VScrl"));
    VScrl->resize(ScrollBarThickness, Back->height());
    HScrl = new QScrollBar(Qt::Horizontal, Back);
    HScrl->setObjectName(QStringLiteral("HScrl"));
    HScrl->resize(Back->width(), ScrollBarThickness);
    Corner = new PictureBox(Back);
    Corner->setObjectName(QStringLiteral("Corner"));

    Check = new PictureBox(this);
    Check->setObjectName(QStringLiteral("Check"));
    Check->setPicture(checkGlyph(true));
    Check->hide();
    Uncheck = new PictureBox(this);
    Uncheck->setObjectName(QStringLiteral("Uncheck"));
    Uncheck->setPicture(checkGlyph(false));
    Uncheck->hide();

    // The window object is a function-local static, so the handlers can hold it by reference for
    // as long as any form exists.
    Prview& window = Prview::get();
    connect(Printbt, &CommandButton::Click, this, [&window] { window.Print(); });
    connect(Up, &CommandButton::Click, this, [&window] { window.PreviousPage(); });
    connect(Down, &CommandButton::Click, this, [&window] { window.NextPage(); });
    connect(Comb, &ComboBox::Click, this,
            [this, &window] { window.PagePicked(Comb->ListIndex()); });
    connect(Closebtn, &CommandButton::Click, this, [&window] { window.Close(); });
    // Scrolling moves the view inside Back by minus the bar's value; vertical scrolling also calls
    // DrawIntoScrn to show the current page again.
    connect(HScrl, &QScrollBar::valueChanged, this,
            [this](int value) { View->move(-value, View->y()); });
    connect(VScrl, &QScrollBar::valueChanged, this, [this, &window](int value) {
        View->move(View->x(), -value);
        window.DrawIntoScrn();
    });
}

void PrviewForm::resizeEvent(QResizeEvent* event)
{
    Control<QWidget>::resizeEvent(event);
    Prview::get().resize();
}

void PrviewForm::paintEvent(QPaintEvent* event)
{
    Control<QWidget>::paintEvent(event);
    // The arrangement moves child widgets: it runs after painting is over.
    // Qt repaints far more often than the window is uncovered, so a paint
    // arranges only when the page, the frame or the paging has changed;
    // otherwise it would bring a page scrolled to the right back left.
    Prview& window = Prview::get();
    // Arranging happens only during a job, once per queued call, and only when arrangedFor differs
    // from what the last arrangement recorded.
    if (SharedState::get().JobActive && !window.m_arrangeQueued &&
        !(window.arrangedFor() == window.m_arranged)) {
        window.m_arrangeQueued = true;
        QMetaObject::invokeMethod(
            this,
            [&window] {
                window.m_arrangeQueued = false;
                window.ArrangeView();
            },
            Qt::QueuedConnection);
    }
}

void PrviewForm::closeEvent(QCloseEvent* event)
{
    // The window's own close box closes the preview as the Close button
    // does; the visual part is then deleted by Close.
    Prview& window = Prview::get();
    // While a job is active and Close is not already running, the close event is refused and goes
    // through Close, which hides the form and deletes it later.
    if (SharedState::get().JobActive && !window.m_closing) {
        event->ignore();
        window.Close();
        return;
    }
    Control<QWidget>::closeEvent(event);
}

void PrviewForm::keyPressEvent(QKeyEvent* event)
{
    // Esc is the Close button's key.
    if (event->key() == Qt::Key_Escape) {
        Closebtn->click();
        return;
    }
    Control<QWidget>::keyPressEvent(event);
}

// ---- Prview ----

Prview& Prview::get()
{
    static Prview window;
    return window;
}

void Prview::reset()
{
    // Deleting the form clears the QPointer. With no form, data() is null and the delete does
    // nothing.
    delete m_form.data();
    ScreenFactor = 1.0;
    ViewReady = false;
    m_closing = false;
    m_arrangeQueued = false;
    m_arranged = Arranged();
}

PrviewForm& Prview::form()
{
    if (!m_form)
        load();
    return *m_form;
}

void Prview::load()
{
    // m_arranged is cleared so that the first paint of the new form arranges it.
    m_form = new PrviewForm();
    m_arranged = Arranged();
    // A platform close does not delete the form; only close and reset do.
    m_form->setAttribute(Qt::WA_DeleteOnClose, false);
    SharedState& shared = SharedState::get();
    // Without an active job, ScreenFactor and ViewReady keep their values, so DrawIntoScrn does
    // nothing.
    if (!shared.JobActive)
        return;
    const int screenTwips = screenWidthTwips();
    // Without a screen width the window is laid out as on a wide screen.
    ScreenFactor = screenTwips > 0 ? ReferenceScreenTwips / screenTwips : 1.0;
    m_form->VScrl->setValue(0);
    ViewReady = true;
}

void Prview::resize()
{
    if (!m_form || !SharedState::get().JobActive)
        return;
    PrviewForm& f = *m_form;
    const bool narrowScreen = ScreenFactor > 1.0;
    // For example, with a 1000 x 700 frame on a wide screen and Back at y 23, Back becomes 982 x
    // (700 - 23 - 23) = 654.
    const int widthAdjust = narrowScreen ? -15 : -18;
    const int heightAdjust = narrowScreen ? -28 : -23;
    const QRect outer = f.frameGeometry();
    f.Back->resize(std::max(0, outer.width() + widthAdjust),
                   std::max(0, outer.height() - f.Back->y() + heightAdjust));
    // Both bars sit 2 pixels inside Back's right and bottom edges at full length; ArrangeView then
    // shortens them.
    f.VScrl->setGeometry(f.Back->width() - (f.VScrl->width() + 2), 0, f.VScrl->width(),
                         f.Back->height());
    f.HScrl->setGeometry(0, f.Back->height() - (f.HScrl->height() + 2), f.Back->width(),
                         f.HScrl->height());
    ArrangeView();
}

void Prview::ArrangeView()
{
    SharedState& shared = SharedState::get();
    if (!m_form || !shared.JobActive)
        return;
    PrviewForm& f = *m_form;
    f.Printbt->setVisible(shared.PrevPrintVisibleCopy);

    // Here the buttons are only ever enabled. They are disabled by NextPage, PreviousPage and
    // PagePicked, or for every page when there is none.
    if (shared.PageCount < 1) {
        f.Down->setEnabled(false);
        f.Up->setEnabled(false);
        f.Comb->hide();
    } else {
        if (laterPageExists())
            f.Down->setEnabled(true);
        if (shared.CurrentPage > 0)
            f.Up->setEnabled(true);
        f.Comb->show();
    }

    const int viewWidth = f.View->width();
    const int viewHeight = f.View->height();
    const int backWidth = f.Back->width();
    const int backHeight = f.Back->height();
    // A view within 40 pixels of Back's width needs no bar. For example, a view 900 wide in a Back
    // 800 wide gives a maximum of 200 and a page step of 140.
    if (viewWidth > backWidth - 40) {
        f.HScrl->setMaximum(viewWidth - backWidth + 100);
        f.HScrl->setPageStep(viewWidth - backWidth + 40);
        f.HScrl->show();
        f.HScrl->setSingleStep(10);
    } else {
        f.HScrl->hide();
    }
    // Vertically the slack is 200 pixels, and the horizontal bar is cut to end at the vertical
    // bar's left edge.
    if (viewHeight > backHeight - 40) {
        f.VScrl->setMaximum(viewHeight - backHeight + 200);
        f.VScrl->setSingleStep(10);
        f.VScrl->show();
        f.HScrl->setGeometry(0, f.HScrl->y(), f.VScrl->x(), f.HScrl->height());
    } else {
        f.VScrl->hide();
    }

    f.Corner->show();
    // The vertical bar ends where the horizontal one starts, and Corner fills the square between
    // them.
    f.VScrl->resize(f.VScrl->width(), f.HScrl->y());
    f.Corner->setGeometry(f.HScrl->width() - 1, f.HScrl->y(), f.VScrl->width(), f.HScrl->height());
    if (f.HScrl->isHidden()) {
        // Without a horizontal bar, the vertical bar takes over the 16 pixels that bar would have
        // used.
        f.VScrl->resize(f.VScrl->width(), f.VScrl->height() + 16);
        f.Corner->hide();
    }
    if (f.VScrl->isHidden()) {
        // The bar reaches past the frame's edge; measured from the frame so
        // that repeated arrangements do not keep widening it.
        f.HScrl->resize(backWidth + 15, f.HScrl->height());
        f.Corner->hide();
    }
    // Every arrangement scrolls back to the left edge, which is why paintEvent arranges only after
    // a change.
    f.HScrl->setValue(0);
    f.Back->update();
    m_arranged = arrangedFor();
}

Prview::Arranged Prview::arrangedFor() const
{
    if (!m_form)
        return Arranged();
    const SharedState& shared = SharedState::get();
    return {m_form->View->size(), m_form->Back->size(), shared.PageCount, shared.CurrentPage};
}

bool Prview::laterPageExists() const
{
    const SharedState& shared = SharedState::get();
    // For example, with PageNumberOffset 1 and PageCount 3, this holds while CurrentPage is below
    // 4.
    return shared.PageNumberOffset + shared.CurrentPage - 1 < shared.PageCount + 1;
}

QString Prview::pageNumberText() const
{
    const SharedState& shared = SharedState::get();
    // For example, offset 2 and CurrentPage 0 give "1".
    return QString::number(shared.PageNumberOffset + shared.CurrentPage - 1);
}

void Prview::DrawIntoScrn()
{
    // ViewReady is set only by load during an active job, and cleared by close and reset.
    if (!ViewReady || !m_form)
        return;
    const int current = SharedState::get().CurrentPage;
    if (!SharedState::get().previewPage(current))
        return;
    m_form->View->showPage(current);
}

QImage Prview::pageImage(int index)
{
    const RecordedPage* page = SharedState::get().previewPage(index);
    // Renders the page at the same scale the view paints it; the image is null when no page is
    // stored.
    return page ? page->image(PreviewView::PixelsPerTwip) : QImage();
}

void Prview::NextPage()
{
    if (!m_form)
        return;
    SharedState& shared = SharedState::get();
    PrviewForm& f = *m_form;
    // A page is shown only when it was stored.
    if (laterPageExists() && shared.CurrentPage + 1 < int(shared.PreviewPages.size())) {
        ++shared.CurrentPage;
        DrawIntoScrn();
        f.Up->setEnabled(true);
    }
    // Checked after the move, so Down goes off on the last stored page.
    if (!laterPageExists() || shared.CurrentPage + 1 >= int(shared.PreviewPages.size()))
        f.Down->setEnabled(false);
    f.Comb->setText(pageNumberText());
}

void Prview::PreviousPage()
{
    if (!m_form)
        return;
    SharedState& shared = SharedState::get();
    PrviewForm& f = *m_form;
    if (shared.CurrentPage > 0) {
        --shared.CurrentPage;
        DrawIntoScrn();
        f.Down->setEnabled(true);
    }
    if (shared.CurrentPage <= 0)
        f.Up->setEnabled(false);
    f.Comb->setText(pageNumberText());
}

void Prview::PagePicked(int listIndex)
{
    if (!m_form)
        return;
    SharedState& shared = SharedState::get();
    // Out-of-range indexes, including -1 when no item is selected, change nothing.
    if (listIndex < 0 || listIndex >= int(shared.PreviewPages.size()))
        return;
    PrviewForm& f = *m_form;
    shared.CurrentPage = qint16(listIndex);
    DrawIntoScrn();
    f.Up->setEnabled(shared.CurrentPage >= 1);
    f.Down->setEnabled(laterPageExists() && listIndex + 1 < int(shared.PreviewPages.size()));
}

void Prview::Close()
{
    close(true);
}

void Prview::close(bool yield)
{
    // A second call while closing is under way, from DoEvents or from closeEvent, returns at once.
    if (m_closing)
        return;
    m_closing = true;
    // Lets pending events run before the job is torn down; Finir passes false.
    if (yield)
        DoEvents();
    SharedState& shared = SharedState::get();
    ViewReady = false;
    shared.JobActive = false;
    // In preview mode, the view is pointed at no page before the stored pages are cleared, so a
    // later paint draws none of them.
    if (shared.DirectPrint == 0) {
        if (m_form)
            m_form->View->showPage(-1);
        shared.PreviewPages.clear();
    }
    Interin::get().Finito();
    if (m_form) {
        // Deleted from the event loop: Close may run inside one of the
        // window's own event handlers.
        PrviewForm* f = m_form.data();
        // m_form is cleared first, so any handler that runs before the deletion finds no form and
        // returns.
        m_form = nullptr;
        f->hide();
        f->deleteLater();
    }
    // Cleared again so that the next job's window can be closed.
    m_closing = false;
}

void Prview::Finir()
{
    // Also called while the control is being destroyed (with its form), when
    // running pending events could reach half-destroyed windows.
    close(false);
}

void Prview::Print()
{
    // The flag is set before closing, and DoEvents lets the closing finish before printing is
    // requested.
    SharedState::get().PrintFromPreview = true;
    Close();
    DoEvents();
    // The control that made the preview prints it from the event loop,
    // whether or not it is painted, and never inside a paint.
    RequestPrintFromPreview();
}

void Prview::ShowPreview(const PreviewWindowSetup& setup)
{
    PrviewForm& f = form();
    // The setup can only disable Down, never enable it.
    if (!setup.downEnabled)
        f.Down->setEnabled(false);
    CommandButton* const buttons[] = {f.Printbt, f.Up, f.Down, f.Closebtn};
    for (int i = 0; i < 4; ++i) {
        // Empty captions or tool tips keep the texts the buttons already have.
        if (!setup.captions[i].isEmpty())
            buttons[i]->setCaption(setup.captions[i]);
        if (!setup.toolTips[i].isEmpty())
            buttons[i]->setToolTipText(setup.toolTips[i]);
    }
    f.setWindowTitle(setup.windowCaption);
    f.Comb->Clear();
    for (const QString& number : setup.pageNumbers)
        f.Comb->AddItem(number);
    f.Comb->setText(setup.pageNumberText);

    // ViewReady is true only when load ran during an active job; the first page is then shown.
    if (ViewReady)
        f.View->showPage(0);

    const Qt::WindowStates state(setup.hostWindowState);
    // A maximized, minimized or full-screen host state is copied. Otherwise the host's twip
    // geometry is converted, so 1500 twips become 100 pixels, and an invalid rectangle leaves the
    // window where and as large as it was.
    if (state & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) {
        f.setWindowState(state);
    } else {
        f.setWindowState(Qt::WindowNoState);
        const QRect& twips = setup.hostGeometryTwips;
        if (twips.isValid()) {
            f.move(twips.x() / TwipsPerPixel, twips.y() / TwipsPerPixel);
            f.resize(twips.width() / TwipsPerPixel, twips.height() / TwipsPerPixel);
        }
    }
    f.show();
    f.raise();
}
