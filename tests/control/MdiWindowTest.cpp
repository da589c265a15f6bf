// A host whose window is a multiple-document parent made of plain Qt parts
// (a QMdiArea in a main window or in any form), the control on the parent
// window: a job prints the active child form, or fails when there is none.
#include <QCoreApplication>
#include <QDir>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QProcess>
#include <QToolBar>
#include <memory>

#include "HostFormFixture.h"
#include "platform/controls/FlexGrid.h"

using namespace platform;

namespace {

enum class Mode
{
    Print,
    Preview
};

const char* modeName(Mode mode)
{
    return mode == Mode::Print ? "print" : "preview";
}

// What one child form shows: a label, a text box and a grid of colours.
struct ChildWords
{
    const char* caption;
    const char* shop;
    const char* colours[2];
};

const ChildWords Coats{"Winter coats", "High Street", {"Navy", "Grey"}};
const ChildWords Scarves{"Summer scarves", "Market Square", {"Olive", "Amber"}};

QStringList wordsOf(const ChildWords& child)
{
    return {QString::fromLatin1(child.caption), QString::fromLatin1(child.shop),
            QString::fromLatin1(child.colours[0]), QString::fromLatin1(child.colours[1])};
}

QWidget* makeChild(const ChildWords& words)
{
    auto* form = new QWidget();
    form->resize(560, 360);
    auto* title = new Label(form);
    title->Move(300, 300, 4000, 300);
    title->setCaption(QString::fromLatin1(words.caption));
    auto* shop = new TextBox(form);
    shop->Move(300, 700, 3000, 315);
    shop->setText(QString::fromLatin1(words.shop));
    auto* grid = new FlexGrid(form);
    grid->Move(300, 1200, 5000, 900);
    grid->setRows(3);
    grid->setCols(2);
    grid->setTextMatrix(0, 0, QStringLiteral("Colour"));
    grid->setTextMatrix(0, 1, QStringLiteral("Count"));
    for (int row = 1; row <= 2; ++row) {
        grid->setTextMatrix(row, 0, QString::fromLatin1(words.colours[row - 1]));
        grid->setTextMatrix(row, 1, QString::number(row * 4));
    }
    return form;
}

// The parent window: a main window whose central widget is the area, with
// the control on a tool bar, or a plain form holding the area beside the
// control.
enum class Parent
{
    MainWindow,
    PlainForm
};

struct MdiHost
{
    std::unique_ptr<QWidget> window;
    QMdiArea* area = nullptr;
    Zentrel* control = nullptr;
    QList<QMdiSubWindow*> children;
};

// The control on the parent window, or, with `controlOnChild`, on that
// child form.
MdiHost makeHost(Parent kind, const QList<ChildWords>& children, int controlOnChild = -1)
{
    MdiHost host;
    QToolBar* bar = nullptr;
    if (kind == Parent::MainWindow) {
        auto* main = new QMainWindow();
        host.window.reset(main);
        host.area = new QMdiArea(main);
        main->setCentralWidget(host.area);
        bar = main->addToolBar(QStringLiteral("Jobs"));
    } else {
        host.window = std::make_unique<QWidget>();
        host.area = new QMdiArea(host.window.get());
        host.area->setGeometry(0, 40, 800, 760);
    }
    host.window->setWindowTitle(QStringLiteral("Stock lists"));
    host.window->resize(800, 800);
    for (const ChildWords& words : children) {
        QMdiSubWindow* child = host.area->addSubWindow(makeChild(words));
        child->resize(600, 400);
        child->show();
        host.children << child;
    }
    if (controlOnChild >= 0) {
        host.control = new Zentrel(host.children[controlOnChild]->widget());
    } else if (bar) {
        host.control = new Zentrel(bar);
        bar->addWidget(host.control);
    } else {
        host.control = new Zentrel(host.window.get());
    }
    host.control->InitProperties();
    host.control->Move(controlOnChild >= 0 ? 6000 : 0, 0, 1200, 500);
    host.window->show();
    return host;
}

class MdiWindow : public HostFormFixture
{
protected:
    // The preview's pages, as the window replays them, written to a PDF of
    // their own so that poppler reads their words.
    static QString previewPdf()
    {
        const auto& pages = SharedState::get().PreviewPages;
        if (pages.empty())
            return QString();
        const QString file = QDir::current().filePath(QStringLiteral("preview.pdf"));
        QPdfWriter writer(file);
        writer.setResolution(1440); // a pixel a twip
        writer.setPageMargins(QMarginsF());
        QPainter painter;
        for (size_t index = 0; index < pages.size(); ++index) {
            const QSizeF inches = pages[index].paperTwips() / 1440.0;
            writer.setPageSize(QPageSize(inches, QPageSize::Inch));
            if (index == 0)
                painter.begin(&writer);
            else
                writer.newPage();
            pages[index].paint(painter, 1.0);
        }
        painter.end();
        return file;
    }

    // Runs the job on the PDF printer; the printed or previewed text, empty
    // when nothing was printed or shown.
    QString run(Zentrel& control, Mode mode, bool& result)
    {
        m_printers->select(QStringLiteral("PDF"));
        if (mode == Mode::Print) {
            result = control.LVPrint();
            const QStringList printed =
                QDir(QStringLiteral("printed")).entryList({QStringLiteral("*.pdf")}, QDir::Files);
            return printed.isEmpty() ? QString() : pdfText(QStringLiteral("printed/") + printed.first());
        }
        result = control.Preview();
        const QString file = previewPdf();
        return file.isEmpty() ? QString() : pdfText(file);
    }

    // A fresh folder state, printers and per-process values for a table row.
    void nextRow()
    {
        endHost();
        QDir(QStringLiteral("printed")).removeRecursively();
        QFile::remove(QStringLiteral("preview.pdf"));
        startHost();
    }
};

} // namespace

TEST_F(MdiWindow, AJobOnTheParentPrintsTheActiveChildFormOnly)
{
    struct Case
    {
        const char* name;
        Parent parent;
        int active;         // index of the child made active
        int controlOnChild; // -1: the control is on the parent window
        int printed;        // index of the child whose words print
    };
    const Case cases[] = {
        {"main window, first child active", Parent::MainWindow, 0, -1, 0},
        {"main window, second child active", Parent::MainWindow, 1, -1, 1},
        {"plain form holding the area, first child active", Parent::PlainForm, 0, -1, 0},
        {"plain form holding the area, second child active", Parent::PlainForm, 1, -1, 1},
        // A control on a child form prints its own form, active or not.
        {"control on the second child, first active", Parent::MainWindow, 0, 1, 1},
    };
    const QList<ChildWords> children{Coats, Scarves};
    for (const Case& row : cases) {
        for (Mode mode : {Mode::Print, Mode::Preview}) {
            SCOPED_TRACE(std::string(row.name) + ", " + modeName(mode));
            nextRow();
            MdiHost host = makeHost(row.parent, children, row.controlOnChild);
            host.area->setActiveSubWindow(host.children[row.active]);
            bool result = false;
            const QString text = run(*host.control, mode, result);
            EXPECT_TRUE(result);
            EXPECT_TRUE(text.contains(QStringLiteral("Page : 1"))) << text.toStdString();
            for (const QString& word : wordsOf(children[row.printed]))
                EXPECT_TRUE(text.contains(word)) << word.toStdString() << " in " << text.toStdString();
            for (const QString& word : wordsOf(children[1 - row.printed]))
                EXPECT_FALSE(text.contains(word)) << word.toStdString() << " in " << text.toStdString();
            EXPECT_TRUE(m_dialogs.shown().isEmpty());
            host.control->ClosePreviewForms();
        }
    }
}

// A parent without a child form has nothing to print: the job ends as a
// stopped one (AfterPrint raised, no box), prints no page and shows none.
TEST_F(MdiWindow, AJobWithNoChildFormToPrintFails)
{
    struct Case
    {
        const char* name;
        Parent parent;
        bool closeChildren; // the children were there, and closed
    };
    const Case cases[] = {
        {"main window, no child ever", Parent::MainWindow, false},
        {"main window, its children closed", Parent::MainWindow, true},
        {"plain form holding an empty area", Parent::PlainForm, false},
    };
    for (const Case& row : cases) {
        for (Mode mode : {Mode::Print, Mode::Preview}) {
            SCOPED_TRACE(std::string(row.name) + ", " + modeName(mode));
            nextRow();
            MdiHost host =
                makeHost(row.parent, row.closeChildren ? QList<ChildWords>{Coats, Scarves}
                                                       : QList<ChildWords>{});
            if (row.closeChildren) {
                for (QMdiSubWindow* child : host.children)
                    child->close();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                ASSERT_TRUE(host.area->subWindowList().isEmpty());
            }
            int afterPrint = 0;
            QObject::connect(host.control, &Zentrel::AfterPrint, host.control,
                             [&afterPrint] { ++afterPrint; });
            bool result = true;
            const QString text = run(*host.control, mode, result);
            EXPECT_FALSE(result);
            EXPECT_TRUE(text.isEmpty()) << text.toStdString();
            EXPECT_GE(afterPrint, 1);
            EXPECT_TRUE(m_dialogs.shown().isEmpty());
            EXPECT_FALSE(SharedState::get().PrintAborted);
            // The control is ready for the next job: a child opened now prints.
            QMdiSubWindow* opened = host.area->addSubWindow(makeChild(Coats));
            opened->show();
            host.area->setActiveSubWindow(opened);
            const QString next = run(*host.control, mode, result);
            EXPECT_TRUE(result);
            EXPECT_TRUE(next.contains(QStringLiteral("Winter coats"))) << next.toStdString();
            host.control->ClosePreviewForms();
        }
    }
}
