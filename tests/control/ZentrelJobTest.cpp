/*
 * Tests Zentrel's print and preview jobs on the fixture's text form of 120 stock lines over three
 * pages. The tests cover text order in the PDF, event sequences, cancel and stop, page ranges,
 * copies, page geometry, guards against nested jobs, a control deleted mid-job, low memory and a
 * printer that fails to start. Results are read back from several places: the recording printer's
 * DC calls and document counts, the lines of text taken from the PDF printer's last file,
 * SharedState's preview pages and page size, and the scripted dialogs. Event checks need
 * recordEvents to be called before the job starts. Tests with several cases start and end the host
 * around each case, so each one begins on a new form.
 */
#include <QProcess>
#include <QRegularExpression>

#include "HostFormFixture.h"
#include "control/core/JobContext.h"
#include "platform/controls/Quorvan.h"
#include "platform/gdi/DoEvents.h"

using namespace platform;

namespace {

class ZentrelJob : public HostFormFixture
{
protected:
    // The text of a PDF as pdftotext reads it, one entry per line.
    static QStringList pdfLines(const QString& file)
    {
        // Collapses each line's runs of whitespace and drops blank lines. So the footer the
        // recorder draws as "Page :  1" is read here as "Page : 1".
        QStringList lines;
        for (const QString& line : pdfText(file).split(QLatin1Char('\n'))) {
            const QString simple = line.simplified();
            if (!simple.isEmpty())
                lines << simple;
        }
        return lines;
    }

    // Selects the PDF printer before every job. A failed print is reported but does not stop the
    // test.
    QString printToPdf()
    {
        m_printers->select(QStringLiteral("PDF"));
        EXPECT_TRUE(m_control->LVPrint());
        return static_cast<PdfPrinter*>(m_printers->printer(QStringLiteral("PDF")))->lastFile();
    }
};

} // namespace

// Each stock line must appear exactly once, in order from 1 to 120.
TEST_F(ZentrelJob, ThePdfHoldsEveryCaptionAndEveryLineOnceTopToBottom)
{
    buildTextForm();
    const QStringList lines = pdfLines(printToPdf());
    QStringList stockLines;
    for (const QString& line : lines) {
        if (line.startsWith(QStringLiteral("Stock line")))
            stockLines << line;
    }
    QStringList expected;
    for (int n = 1; n <= 120; ++n)
        expected << lineText(n);
    EXPECT_EQ(stockLines, expected);
    for (const char* caption :
         {"Winter stock report", "High Street branch", "(555) 012-3456", "Autumn range",
          "End of stock lines", "Appendix begins here", "Page : 1", "Page : 2", "Page : 3"})
        EXPECT_EQ(lines.count(QString::fromLatin1(caption)), 1) << caption;
    // Three pages and no fourth.
    EXPECT_FALSE(lines.contains(QStringLiteral("Page : 4")));
    // Top to bottom: the title first, the lines, then what follows them.
    EXPECT_LT(lines.indexOf(QStringLiteral("Winter stock report")), lines.indexOf(lineText(1)));
    EXPECT_LT(lines.indexOf(lineText(120)), lines.indexOf(QStringLiteral("End of stock lines")));
    EXPECT_LT(lines.indexOf(QStringLiteral("End of stock lines")),
              lines.indexOf(QStringLiteral("Appendix begins here")));
    for (const QString& line : lines) {
        EXPECT_FALSE(line.contains(QStringLiteral("Hidden margin note")));
        EXPECT_FALSE(line.contains(QStringLiteral("Staff only remark")));
    }
}

// Print raises BeforePrint with 1 and preview with 0.
TEST_F(ZentrelJob, PrintAndPreviewRaiseTheirEventsAndMakeTheSamePages)
{
    buildTextForm();
    recordEvents();
    ASSERT_TRUE(m_control->LVPrint());
    // A printed page in the range raises Page before and after its sheet
    // is ejected.
    EXPECT_EQ(m_events, (QStringList{"BeforePrint 1", "Page 1", "Page 2", "Page 2", "Page 3",
                                     "Page 3", "AfterPrint"}));
    const QList<QStringList> printed = printedTextPages();
    ASSERT_EQ(printed.size(), 3);
    EXPECT_EQ(recorder().pagesPerDocument(), QList<int>{3});
    // Recorded text keeps both spaces of the footer, unlike the simplified PDF lines.
    EXPECT_TRUE(printed[0].contains(QStringLiteral("Page :  1")));
    EXPECT_TRUE(printed[2].contains(QStringLiteral("Appendix begins here")));
    // No drawn text may carry a NUL character.
    for (const RecordingPrinter::DcCall& call : recorder().dcCalls())
        EXPECT_FALSE(call.call.text.contains(QChar(0))) << call.call.text.toStdString();

    m_events.clear();
    ASSERT_TRUE(m_control->Preview());
    EXPECT_EQ(m_events, (QStringList{"BeforePrint 0", "Page 1", "Page 2", "Page 3", "AfterPrint"}));
    EXPECT_EQ(SharedState::get().PreviewPages.size(), size_t(printed.size()));
    EXPECT_TRUE(JobWindows::PreviewShown());
}

// stopAtPage 0 never matches, since pages count from 1. A stopped print raises AfterPrint twice
// and kills its document instead of ending it, while a stopped preview raises AfterPrint once.
// Both jobs return false in every case.
TEST_F(ZentrelJob, CancelAndStopEndTheJob)
{
    struct Case
    {
        const char* name;
        bool preview;
        bool cancel;    // in BeforePrint
        int stopAtPage; // StopPrint from the Page handler
        QStringList events;
        int ended;
        int killed;
    };
    const Case cases[] = {
        {"print cancelled", false, true, 0, {"BeforePrint 1"}, 0, 0},
        {"preview cancelled", true, true, 0, {"BeforePrint 0"}, 0, 0},
        {"print stopped on page 2",
         false,
         false,
         2,
         {"BeforePrint 1", "Page 1", "Page 2", "Page 2", "AfterPrint", "AfterPrint"},
         0,
         1},
        {"preview stopped on page 2",
         true,
         false,
         2,
         {"BeforePrint 0", "Page 1", "Page 2", "AfterPrint"},
         0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startHost();
        buildTextForm();
        recordEvents();
        // The handlers capture the case by reference and use the control as their context, so they
        // go away with the control when the host ends.
        QObject::connect(m_control, &Zentrel::BeforePrint, m_control,
                         [&](bool& cancel, qint16&) { cancel = c.cancel; });
        QObject::connect(m_control, &Zentrel::Page, m_control, [&](qint16& page) {
            if (page == c.stopAtPage)
                m_control->StopPrint();
        });
        EXPECT_FALSE(c.preview ? m_control->Preview() : m_control->LVPrint());
        EXPECT_EQ(m_events, c.events);
        EXPECT_EQ(recorder().endedDocuments(), c.ended);
        EXPECT_EQ(recorder().killedDocuments(), c.killed);
        // A cancelled job leaves the stop flag set until the next job.
        EXPECT_EQ(SharedState::get().PrintAborted, c.cancel);
        EXPECT_FALSE(JobWindows::PreviewShown());
        endHost();
    }
}

// ToPage 0 stands for "through the last page": {2, 0} expects pages 2 and 3. In each case ToPage
// is reset to 0 before FromPage is set.
TEST_F(ZentrelJob, APageRangePrintsAndPreviewsOnlyItsPages)
{
    // The whole document first: a range prints exactly its pages of it,
    // footers included.
    buildTextForm();
    m_control->setToPage(0);
    ASSERT_TRUE(m_control->LVPrint());
    const QList<QStringList> whole = printedTextPages();
    ASSERT_EQ(whole.size(), 3);
    endHost();

    struct Case
    {
        qint16 from;
        qint16 to;
        int firstPage; // of the whole document
        int lastPage;
    };
    // Each entry is from, to, and the first and last page of the whole document expected. For
    // example, {1, 2, 1, 2} must print whole.mid(0, 2).
    const Case cases[] = {{1, 1, 1, 1}, {2, 2, 2, 2}, {2, 0, 2, 3}, {3, 0, 3, 3}, {1, 2, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("from %1 to %2").arg(c.from).arg(c.to).toStdString());
        startHost();
        buildTextForm();
        m_control->setToPage(0);
        m_control->setFromPage(c.from);
        m_control->setToPage(c.to);
        ASSERT_TRUE(m_control->LVPrint());
        // For {3, 0, 3, 3} this is whole.mid(2, 1), the third page alone, in a single document of
        // one page.
        EXPECT_EQ(printedTextPages(), whole.mid(c.firstPage - 1, c.lastPage - c.firstPage + 1));
        EXPECT_EQ(recorder().pagesPerDocument(), QList<int>{c.lastPage - c.firstPage + 1});

        ASSERT_TRUE(m_control->Preview());
        // A preview is limited to the same range as the print.
        EXPECT_EQ(SharedState::get().PreviewPages.size(), size_t(c.lastPage - c.firstPage + 1));
        endHost();
    }
}

TEST_F(ZentrelJob, SkippedPagesLeaveNothingInThePdf)
{
    buildTextForm();
    // The whole job's first page ends with the last line before "Page : 1".
    const QStringList whole = pdfLines(printToPdf());
    const qsizetype footer = whole.indexOf(QStringLiteral("Page : 1"));
    ASSERT_GT(footer, 0);
    const QString lastOnFirst = whole.at(footer - 1);
    const int last = lastOnFirst.section(QLatin1Char(' '), 2).toInt();
    ASSERT_GT(last, 1);
    // The same form is printed again, now limited to page 2.
    m_control->setFromPage(2);
    m_control->setToPage(2);
    const QStringList lines = pdfLines(printToPdf());
    EXPECT_TRUE(lines.contains(lineText(last + 1)));
    EXPECT_TRUE(lines.contains(QStringLiteral("Page : 2")));
    for (const QString& absent :
         {QStringLiteral("Winter stock report"), lineText(1), lineText(last),
          QStringLiteral("Appendix begins here"), QStringLiteral("Page : 1")})
        EXPECT_FALSE(lines.contains(absent)) << absent.toStdString();
}

TEST_F(ZentrelJob, CopiesReachThePrinterRounded)
{
    buildTextForm();
    // Copies are rounded with halves going to the even count, so 2.5 gives 2 and 3.5 gives 4.
    for (const auto& [copies, printed] : {std::pair{1.0f, 1}, {2.5f, 2}, {3.5f, 4}, {7.0f, 7}}) {
        m_control->setCopies(copies);
        ASSERT_TRUE(m_control->LVPrint());
        EXPECT_EQ(recorder().Copies(), printed) << copies;
    }
}

TEST_F(ZentrelJob, PageGeometryAndMargins)
{
    struct Case
    {
        const char* printer;
        bool preview;
        int widthPx;
        int heightPx;
        // The top margin is 1.5 cm, 850.5 twips. That is qRound(177.2) = 177 at 4.8 twips a pixel,
        // 354 at 2.4 and 1701 at 0.5.
        int firstLeft, firstTop; // first page, from LeftMargin 0.5 and TopMargin 1.5
        int laterLeft, laterTop; // after a page break
    };
    // A4 is 11906 x 16838 twips. The 300 dpi recorder has 4.8 twips per
    // pixel, the 600 dpi PDF printer 2.4, the 2880 dpi recorder 0.5: the
    // margins of every page, the first as the later ones, count those
    // (0.5 cm is 59, 118 and 567 pixels). A preview is the print job of the
    // chosen printer: its pages are that printer's.
    const Case cases[] = {
        {"Recorder", false, 2465, 3486, 59, 177, 59, 177},
        {"PDF", false, 4929, 6971, 118, 354, 118, 354},
        {"Fine", false, 23661, 33462, 567, 1701, 567, 1701},
        {"Recorder", true, 2465, 3486, 59, 177, 59, 177},
        {"PDF", true, 4929, 6971, 118, 354, 118, 354},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.printer) + (c.preview ? " preview" : " print"));
        startHost();
        // The 2880 dpi printer set is installed only for the "Fine" case. endHost runs before it
        // goes out of scope at the end of each case.
        Printers fine({QStringLiteral("Fine")}, QStringLiteral("Fine"), [](const QString& name) {
            return std::make_unique<RecordingPrinter>(name, QMarginsF(), 2880);
        });
        if (QLatin1String(c.printer) == QLatin1String("Fine"))
            Printers::install(&fine);
        else
            m_printers->select(QString::fromLatin1(c.printer));
        buildTextForm();
        int firstLeft = -1;
        int firstTop = -1;
        // Margins are taken while page 1 is raised. After the job, job() still holds the values in
        // use, and these are compared as the later pages' margins.
        QObject::connect(m_control, &Zentrel::Page, m_control, [&](qint16& page) {
            if (page == 1) {
                firstLeft = m_control->job().LeftMarginPx.value;
                firstTop = m_control->job().TopMarginPx.value;
            }
        });
        ASSERT_TRUE(c.preview ? m_control->Preview() : m_control->LVPrint());
        EXPECT_EQ(SharedState::get().PageWidthPx.value, c.widthPx);
        EXPECT_EQ(SharedState::get().PageHeightPx.value, c.heightPx);
        EXPECT_EQ(firstLeft, c.firstLeft);
        EXPECT_EQ(firstTop, c.firstTop);
        EXPECT_EQ(m_control->job().LeftMarginPx.value, c.laterLeft);
        EXPECT_EQ(m_control->job().TopMarginPx.value, c.laterTop);
        endHost();
    }
}

TEST_F(ZentrelJob, AJobGuardsItselfAndTheHost)
{
    buildTextForm();
    auto* resizer = add<Quorvan>("Quorvan1", 0, 0, 100, 100);
    resizer->setFactor(2.0);
    resizer->setZoom(100);
    m_control->hide();
    QStringList during;
    QObject::connect(m_control, &Zentrel::Page, m_control, [&](qint16& page) {
        // Page 2 is raised twice in a print, so this runs only on the first one.
        if (page != 2 || !during.isEmpty())
            return;
        // While the job runs, the Quorvan shows Zoom 50 and Resize off, against the Zoom 100 it
        // was set to.
        during << QStringLiteral("zoom %1 resize %2").arg(resizer->Zoom()).arg(resizer->Resize());
        // A second job, a dialog or the about box while one runs: refused,
        // and no event.
        during << QStringLiteral("%1 %2 %3")
                      .arg(m_control->LVPrint())
                      .arg(m_control->Preview())
                      .arg(m_control->ShowPrinter());
        m_control->StopPrint();
    });
    recordEvents();
    EXPECT_FALSE(m_control->LVPrint());
    // Each nested LVPrint, Preview and ShowPrinter returns false, and BeforePrint is raised only
    // once.
    EXPECT_EQ(during, (QStringList{"zoom 50 resize 0", "0 0 0"}));
    EXPECT_EQ(m_events.count(QStringLiteral("BeforePrint 1")), 1);
    // Stopped, the host is put back as a finished job puts it.
    EXPECT_EQ(resizer->Zoom(), 100);
    EXPECT_TRUE(resizer->Resize());
    EXPECT_TRUE(m_control->isHidden());

    // A hidden control still prints what the preview window asks for,
    // without being painted.
    during << QStringLiteral("done");
    ASSERT_TRUE(m_control->Preview());
    const int documents = int(recorder().pagesPerDocument().size());
    // Asks for a print from the open preview window. DoEvents lets that request run, which adds
    // one recorded document.
    RequestPrintFromPreview();
    DoEvents();
    EXPECT_EQ(recorder().pagesPerDocument().size(), documents + 1);
    // The stopped print ended no document, so the only ended document is the one printed from the
    // preview.
    EXPECT_EQ(recorder().endedDocuments(), 1);
}

TEST_F(ZentrelJob, AControlDeletedMidJobIsLeftOutOfThePrint)
{
    buildTextForm();
    // The Appendix label is deleted while page 3 is raised. Page 3 still prints with its footer,
    // without the label's text and without any message box.
    QObject::connect(m_control, &Zentrel::Page, m_control, [&](qint16& page) {
        if (page == 3)
            delete m_form->findChild<Label*>(QStringLiteral("Appendix"));
    });
    ASSERT_TRUE(m_control->LVPrint());
    EXPECT_TRUE(m_dialogs.messages().isEmpty());
    EXPECT_EQ(recorder().endedDocuments(), 1);
    const QList<QStringList> printed = printedTextPages();
    ASSERT_EQ(printed.size(), 3);
    EXPECT_FALSE(printed[2].contains(QStringLiteral("Appendix begins here")));
    EXPECT_TRUE(printed[2].contains(QStringLiteral("Page :  3")));
}

TEST_F(ZentrelJob, LowMemoryStopsAPreviewOnlyWhenReallyLow)
{
    struct Case
    {
        quint64 available;
        size_t pages;
        bool message;
    };
    // 1000 bytes stops the preview after one page and shows a message. 0 means unknown and, like 3
    // GiB, previews all three pages.
    const Case cases[] = {
        {1000, 1, true},
        {quint64(3) << 30, 3, false}, // 3 GiB: more than a 32-bit count holds
        {0, 3, false},                // unknown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.available);
        startHost();
        buildTextForm();
        // The memory query reads the current case through its reference.
        SharedState::get().AvailableMemory = [&] { return c.available; };
        // The OK answer is scripted only where a message is expected. Messages shown before the
        // preview are excluded when they are counted.
        if (c.message)
            m_dialogs.answerMessage(Dialogs::Answer::OK);
        const qsizetype before = m_dialogs.messages().size();
        // Preview returns true even when low memory cuts it short.
        ASSERT_TRUE(m_control->Preview());
        EXPECT_EQ(SharedState::get().PreviewPages.size(), c.pages);
        const QList<ScriptedDialogs::Shown> shown = m_dialogs.messages().mid(before);
        EXPECT_EQ(shown.size(), c.message ? 1 : 0);
        if (c.message && !shown.isEmpty()) {
            EXPECT_EQ(shown[0].text, QStringLiteral("Not enough Memory for Complete Preview"));
            EXPECT_EQ(shown[0].icon, Dialogs::Icon::None);
        }
        endHost();
    }
}

TEST_F(ZentrelJob, APrinterThatCannotStartIsReportedAndNothingPrints)
{
    buildTextForm();
    recordEvents();
    // The next document fails to start. The job must report "Printer Not Ready" as a critical
    // message after BeforePrint, raise no Page event, and record no DC call or ended document.
    recorder().failNextDocument(QStringLiteral("out of paper"));
    m_dialogs.answerMessage(Dialogs::Answer::OK);
    EXPECT_FALSE(m_control->LVPrint());
    ASSERT_EQ(m_dialogs.messages().size(), 1);
    EXPECT_EQ(m_dialogs.messages()[0].text, QStringLiteral("Printer Not Ready"));
    EXPECT_EQ(m_dialogs.messages()[0].icon, Dialogs::Icon::Critical);
    EXPECT_EQ(m_events, QStringList{"BeforePrint 1"});
    EXPECT_EQ(recorder().endedDocuments(), 0);
    EXPECT_TRUE(recorder().dcCalls().isEmpty());
}
