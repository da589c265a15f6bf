// What a host program may do while a job runs, in print and preview alike:
// delete a control the job has still to draw, throw from a handler (or a
// timer) while a box of the job is open, delete its form meanwhile.
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <stdexcept>
#include <utility>

#include "HostFormFixture.h"
#include "ThreePageForm.h"
#include "UnfinishedShape.h"
#include "support/ModalDialog.h"

#include "platform/controls/FlexGrid.h"
#include "platform/controls/ListBox.h"
#include "platform/gdi/DoEvents.h"
#include "platform/ui/PrintSetupDialog.h"

using namespace platform;

namespace {

// A recorder whose documents are refused at their end, as a spooler that
// goes away while a job prints.
class RefusingRecorder : public RecordingPrinter
{
public:
    using RecordingPrinter::RecordingPrinter;

protected:
    bool finishDocument() override
    {
        RecordingPrinter::finishDocument();
        return false;
    }
};

class HostContract : public HostFormFixture
{
protected:
    bool runJob(bool preview) { return preview ? m_control->Preview() : m_control->LVPrint(); }

    void countAfterPrints()
    {
        m_afterPrints = 0;
        QObject::connect(m_control, &Zentrel::AfterPrint, m_control, [this] { ++m_afterPrints; });
    }

    void onPage(qint16 number, std::function<void()> action)
    {
        QObject::connect(m_control, &Zentrel::Page, m_control, [number, action](qint16& page) {
            if (page == number)
                action();
        });
    }

    // The control at the form's top right.
    void addControl()
    {
        m_control = new Zentrel(m_form.get());
        m_control->InitProperties();
        m_control->Move(6500, 0, 800, 375);
        m_form->show();
    }

    // A grid of `rows` rows and, below it, a label that waits for its end.
    void buildGridAndLabel(int rows, bool withLabel)
    {
        auto* grid = add<FlexGrid>("Stock", 300, 300, 6000, 3000);
        grid->setRows(rows);
        grid->setCols(2);
        for (int row = 0; row < rows; ++row) {
            grid->setTextMatrix(row, 0, QStringLiteral("Row %1").arg(row));
            grid->setTextMatrix(row, 1, QStringLiteral("Coat %1").arg(row % 17));
        }
        if (withLabel)
            add<Label>("Remark", 300, 3600, 5000, 300)
                ->setCaption(QStringLiteral("Counted by the evening staff"));
        addControl();
        // Every page of the grid.
        m_control->setToPage(0);
    }

    static QList<QImage> previewImages()
    {
        QList<QImage> images;
        for (size_t index = 0; index < SharedState::get().PreviewPages.size(); ++index)
            images << Prview::pageImage(int(index));
        return images;
    }

    int m_afterPrints = 0;
};

} // namespace

TEST_F(HostContract, AControlDeletedWhileTheJobRunsIsLeftOutInPrintAndPreviewAlike)
{
    // The label below a long grid waits for the grid's end; the host
    // deletes it while the grid prints (Page 2), or before anything is
    // drawn (Page 1). Either way the job goes on without it, with no box,
    // as it goes on a form that never had it.
    struct Case
    {
        const char* name;
        qint16 atPage;
        bool preview;
    };
    const Case cases[] = {
        {"page 2, print", 2, false},
        {"page 2, preview", 2, true},
        {"page 1, print", 1, false},
        {"page 1, preview", 1, true},
    };
    constexpr int Rows = 3000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same form without the label, and with it left alone.
        QList<QStringList> withoutPrinted;
        QList<QImage> withoutShown;
        QList<QImage> withShown;
        for (const bool withLabel : {false, true}) {
            startHost();
            buildGridAndLabel(Rows, withLabel);
            ASSERT_TRUE(runJob(c.preview));
            if (c.preview)
                (withLabel ? withShown : withoutShown) = previewImages();
            else if (!withLabel)
                withoutPrinted = printedTextPages();
            endHost();
        }

        startHost();
        buildGridAndLabel(Rows, true);
        countAfterPrints();
        QPointer<QWidget> label = m_form->findChild<Label*>(QStringLiteral("Remark"));
        onPage(c.atPage, [label] { delete label.data(); });
        EXPECT_TRUE(runJob(c.preview));
        EXPECT_TRUE(label.isNull());
        EXPECT_TRUE(m_dialogs.messages().isEmpty());
        EXPECT_EQ(m_afterPrints, 1);
        if (c.preview) {
            const QList<QImage> shown = previewImages();
            ASSERT_EQ(shown.size(), withoutShown.size());
            EXPECT_EQ(shown.last(), withoutShown.last());
            // The label would have shown on that page.
            EXPECT_NE(shown.last(), withShown.last());
        } else {
            EXPECT_EQ(recorder().endedDocuments(), 1);
            EXPECT_EQ(recorder().killedDocuments(), 0);
            const QList<QStringList> printed = printedTextPages();
            EXPECT_EQ(printed, withoutPrinted);
            ASSERT_FALSE(printed.isEmpty());
            EXPECT_TRUE(printed.last().contains(QStringLiteral("Row %1").arg(Rows - 1)));
        }
        endHost();
    }
}

TEST_F(HostContract, AHostThatThrowsOrDeletesItsFormInABoxOfTheJobEndsItWithoutACrash)
{
    // Each box a job can open, shown for real; while it is open a timer of
    // the host throws, or deletes the form (and the control with it).
    enum class Box
    {
        NoPrinter,       // "No printer has been installed on this system"
        NotReady,        // "Printer Not Ready": the document cannot start
        FailedRead,      // "Printer Operation # 438": a control cannot be read
        LowMemory,       // "Not enough Memory for Complete Preview"
        DocumentRefused, // "Printer Not Ready" once the document is refused
        PrinterSetup     // the set-up dialog of ShowPrinterAlways
    };
    enum class Act
    {
        Throw,
        DeleteForm
    };
    struct Case
    {
        const char* name;
        Box box;
        Act act;
        bool preview;
        int afterPrints; // for a thrown job
    };
    const Case cases[] = {
        // A print checks for a printer before it raises BeforePrint; a job
        // that raised BeforePrint ends with AfterPrint.
        {"no printer, print", Box::NoPrinter, Act::Throw, false, 0},
        {"no printer, preview", Box::NoPrinter, Act::Throw, true, 1},
        {"not ready", Box::NotReady, Act::Throw, false, 1},
        {"failed read, print", Box::FailedRead, Act::Throw, false, 1},
        {"failed read, preview", Box::FailedRead, Act::Throw, true, 1},
        {"low memory", Box::LowMemory, Act::Throw, true, 1},
        {"document refused", Box::DocumentRefused, Act::Throw, false, 1},
        {"printer set-up", Box::PrinterSetup, Act::Throw, false, 1},
        {"no printer, form deleted", Box::NoPrinter, Act::DeleteForm, true, 0},
        {"not ready, form deleted", Box::NotReady, Act::DeleteForm, false, 0},
        {"failed read, form deleted", Box::FailedRead, Act::DeleteForm, false, 0},
        {"low memory, form deleted", Box::LowMemory, Act::DeleteForm, true, 0},
        {"printer set-up, form deleted", Box::PrinterSetup, Act::DeleteForm, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startHost();
        Printers refusing({QStringLiteral("Refusing")}, QStringLiteral("Refusing"),
                          [](const QString& name) -> std::unique_ptr<Printer> {
                              return std::make_unique<RefusingRecorder>(name, QMarginsF(), 300);
                          });
        if (c.box == Box::DocumentRefused)
            Printers::install(&refusing);
        ThreePageForm::addTo(m_form.get());
        if (c.box == Box::FailedRead)
            new UnfinishedShape(m_form.get());
        addControl();
        countAfterPrints();
        switch (c.box) {
        case Box::NoPrinter:
            m_printers->remove(QStringLiteral("Recorder"));
            m_printers->remove(QStringLiteral("PDF"));
            break;
        case Box::NotReady:
            recorder().failNextDocument(QStringLiteral("out of paper"));
            break;
        case Box::LowMemory:
            SharedState::get().AvailableMemory = [] { return quint64(1000); };
            break;
        case Box::PrinterSetup:
            m_control->setShowPrinterAlways(true);
            break;
        case Box::FailedRead:
        case Box::DocumentRefused:
            break;
        }
        // The real boxes, each met by the host's timer once it is up.
        Dialogs::install(nullptr);
        QObject guard;
        QString boxText;
        QPointer<QWidget> form = m_form.get();
        whenShown<QDialog>(&guard, [&](QDialog* box) {
            if (auto* message = qobject_cast<QMessageBox*>(box))
                boxText = message->text();
            else if (qobject_cast<PrintSetupDialog*>(box))
                boxText = QStringLiteral("set-up");
            if (c.act == Act::Throw)
                throw std::runtime_error("the host's timer failed");
            // The box may be shown over another window: the user closes it.
            const QPointer<QDialog> open = box;
            m_form.reset();
            if (open)
                open->reject();
        });
        const QPointer<Zentrel> control = m_control;
        EXPECT_FALSE(runJob(c.preview));
        const QString expected[] = {QStringLiteral("No printer has been installed on this system"),
                                    QStringLiteral("Printer Not Ready"),
                                    QStringLiteral("Printer Operation # 438"),
                                    QStringLiteral("Not enough Memory for Complete Preview"),
                                    QStringLiteral("Printer Not Ready"),
                                    QStringLiteral("set-up")};
        EXPECT_EQ(boxText, expected[int(c.box)]);
        EXPECT_EQ(m_afterPrints, c.act == Act::Throw ? c.afterPrints : 0);
        EXPECT_EQ(form.isNull(), c.act == Act::DeleteForm);
        EXPECT_EQ(control.isNull(), c.act == Act::DeleteForm);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_FALSE(JobWindows::PreviewShown());
        EXPECT_FALSE(SharedState::get().JobRunning);
        // Events run again after the job (the stop button of the next job
        // can be pressed).
        EXPECT_TRUE(DoEvents());
        m_control = nullptr;
        endHost();

        // The next job, on a new form, prints its three pages.
        startHost();
        ThreePageForm::addTo(m_form.get());
        addControl();
        ASSERT_TRUE(m_control->LVPrint());
        EXPECT_EQ(recorder().pagesPerDocument().last(), 3);
        endHost();
    }
}

// A throw from a host's timer while the job yields (the stop window up)
// ends the job as a throw inside a box does, and leaves events running.
TEST_F(HostContract, AThrowWhileTheJobYieldsEndsItAndEventsRunAfter)
{
    for (const bool preview : {false, true}) {
        SCOPED_TRACE(preview ? "preview" : "print");
        startHost();
        buildGridAndLabel(1000, true);
        countAfterPrints();
        bool thrown = false;
        onPage(2, [this, &thrown] {
            if (std::exchange(thrown, true))
                return;
            QTimer::singleShot(0, m_control, [] { throw std::runtime_error("host timer"); });
        });
        EXPECT_FALSE(runJob(preview));
        EXPECT_EQ(m_afterPrints, 1);
        EXPECT_TRUE(DoEvents());
        // A stop pressed during the next job is seen.
        int pages = 0;
        QObject::connect(m_control, &Zentrel::Page, m_control, [this, &pages](qint16& page) {
            pages = std::max(pages, int(page));
            if (page == 3)
                QTimer::singleShot(0, m_control, [this] { m_control->StopPrint(); });
        });
        m_afterPrints = 0;
        EXPECT_FALSE(runJob(preview));
        EXPECT_GE(pages, 3);
        EXPECT_LE(pages, 4);
        EXPECT_GE(m_afterPrints, 1);
        endHost();
    }
}

TEST_F(HostContract, AFormClosedDuringAJobStillGetsTheAfterPrintOfTheJobItStarted)
{
    // The form deletes itself on close; the host closes it in a handler.
    // A job that raised BeforePrint raises AfterPrint while the control is
    // still there: a preview once, a print once more when it had begun
    // composing its pages (a stopped print's two).
    struct Case
    {
        const char* name;
        bool preview;
        const char* event; // where the form is closed
        int afterPrints;
    };
    const Case cases[] = {
        {"preview, BeforePrint", true, "BeforePrint", 1},
        {"preview, Page 1", true, "Page 1", 1},
        {"preview, Page 2", true, "Page 2", 1},
        {"print, BeforePrint", false, "BeforePrint", 1},
        {"print, Page 1", false, "Page 1", 1},
        {"print, Page 2", false, "Page 2", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startHost();
        auto* form = new QWidget();
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->resize(640, 900);
        ThreePageForm::addTo(form);
        m_control = new Zentrel(form);
        m_control->InitProperties();
        m_control->Move(6500, 0, 800, 375);
        form->show();
        countAfterPrints();
        const QString event = QString::fromLatin1(c.event);
        QObject::connect(m_control, &Zentrel::BeforePrint, form, [form, event](bool&, qint16&) {
            if (event == QStringLiteral("BeforePrint"))
                form->close();
        });
        QObject::connect(m_control, &Zentrel::Page, form, [form, event](qint16& page) {
            if (event == QStringLiteral("Page %1").arg(page))
                form->close();
        });
        EXPECT_FALSE(runJob(c.preview));
        EXPECT_EQ(m_afterPrints, c.afterPrints);
        EXPECT_TRUE(m_dialogs.messages().isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_control = nullptr;
        endHost();
    }
}

TEST_F(HostContract, APrintAfterAStoppedPreviewHoldsEveryPage)
{
    ThreePageForm::addTo(m_form.get());
    addControl();
    ASSERT_TRUE(m_control->LVPrint());
    const QList<QStringList> whole = printedTextPages();
    ASSERT_EQ(whole.size(), 3);

    bool stop = true;
    onPage(2, [this, &stop] {
        if (stop)
            m_control->StopPrint();
    });
    EXPECT_FALSE(m_control->Preview());
    stop = false;
    ASSERT_TRUE(m_control->LVPrint());
    EXPECT_EQ(recorder().endedDocuments(), 2);
    EXPECT_EQ(printedTextPages(), whole);
}

TEST_F(HostContract, AListBesideALongTextIsNotReadOnceTheHostAsksForItsDeletion)
{
    // The list waits beside the text at each page break; the host asks for
    // its deletion in Page(2), and the job's own yields do not carry it out.
    auto* box = add<MultiLineTextBox>("Lines", 300, 600, 3000, 3000);
    QStringList lines;
    for (int k = 0; k < 150; ++k)
        lines << QStringLiteral("Line%1").arg(k);
    box->setText(lines.join(QLatin1Char('\n')));
    auto* list = add<ListBox>("Entries", 3600, 600, 3000, 12000);
    for (int k = 0; k < 150; ++k)
        list->AddItem(QStringLiteral("Entry%1").arg(k));
    addControl();
    QPointer<ListBox> doomed = list;
    onPage(2, [doomed] {
        if (doomed)
            doomed->deleteLater();
    });
    ASSERT_TRUE(m_control->LVPrint());
    // Still there: only its deletion was asked for.
    EXPECT_FALSE(doomed.isNull());
    const QList<QStringList> printed = printedTextPages();
    ASSERT_GE(printed.size(), 3);
    const auto entries = [](const QStringList& texts) {
        return texts.filter(QStringLiteral("Entry")).size();
    };
    EXPECT_GT(entries(printed[0]), 0);
    for (qsizetype page = 1; page < printed.size(); ++page)
        EXPECT_EQ(entries(printed[page]), 0) << "page " << page + 1;
    // The text goes on to its last line (its lines are drawn a block at a
    // time).
    EXPECT_TRUE(printed.last().join(QLatin1Char('\n')).contains(QStringLiteral("Line149")));
    EXPECT_TRUE(m_dialogs.messages().isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(doomed.isNull());
}

TEST_F(HostContract, AControlDeletedInBeforePrintIsNotReadAgain)
{
    for (const bool preview : {false, true}) {
        SCOPED_TRACE(preview ? "preview" : "print");
        startHost();
        ThreePageForm::addTo(m_form.get());
        addControl();
        // The set-up dialog would be shown from the control's own setting.
        m_control->setShowPrinterAlways(true);
        QPointer<Zentrel> control = m_control;
        QObject::connect(m_control, &Zentrel::BeforePrint, m_form.get(),
                         [control](bool&, qint16&) { delete control.data(); });
        EXPECT_FALSE(runJob(preview));
        EXPECT_TRUE(control.isNull());
        EXPECT_TRUE(m_dialogs.printSetups().isEmpty());
        EXPECT_TRUE(m_dialogs.shown().isEmpty());
        EXPECT_EQ(recorder().endedDocuments(), 0);
        EXPECT_FALSE(SharedState::get().JobRunning);
        m_control = nullptr;
        endHost();
    }
}

TEST_F(HostContract, AFormClosedWithoutBeingDeletedIsStillPrintedWhole)
{
    // The form does not delete itself on close: closing only hides it, and
    // the job prints it to its end, in print and preview alike.
    for (const bool preview : {false, true}) {
        SCOPED_TRACE(preview ? "preview" : "print");
        startHost();
        ThreePageForm::addTo(m_form.get());
        addControl();
        countAfterPrints();
        QWidget* form = m_form.get();
        onPage(2, [form] { form->close(); });
        EXPECT_TRUE(runJob(preview));
        EXPECT_FALSE(form->isVisible());
        if (preview) {
            ASSERT_EQ(SharedState::get().PreviewPages.size(), 3u);
            EXPECT_TRUE(JobWindows::PreviewShown());
        } else {
            const QList<QStringList> pages = printedTextPages();
            ASSERT_EQ(pages.size(), 3);
            for (int page = 0; page < 3; ++page)
                EXPECT_TRUE(pages[page].contains(QString::fromLatin1(ThreePageForm::Texts[page])))
                    << page;
            EXPECT_EQ(recorder().endedDocuments(), 1);
        }
        EXPECT_EQ(m_afterPrints, 1);
        EXPECT_TRUE(m_dialogs.messages().isEmpty());
        m_control->ClosePreviewForms();
        endHost();
    }
}
