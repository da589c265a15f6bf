// Controls that print taller, shorter or longer than their boxes, or over
// pages, and the controls beside and below them: every word once, inside
// the page's band, clear of the others, read off the printed PDF by the
// poppler tools.
#include <QScrollArea>
#include <QSet>
#include <QStandardItemModel>
#include <functional>

#include "HostFormFixture.h"
#include "InkPages.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/DataGrid.h"
#include "platform/controls/FlexGrid.h"
#include "platform/controls/Frame.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/ListView.h"
#include "platform/controls/RichTextBox.h"

using namespace platform;
using InkPages::Word;

namespace {

// Lays out forms of labels, text boxes, lists, grids, frames and scroll areas in twips, prints
// each one through the Zentrel control to a PDF printer, and checks the words read back from the
// PDF. For each case, startAt first makes a fresh host with a single PDF printer at the job's dpi,
// and the case's build function then fills the form. After that, print adds the control last, sets
// its zoom, prints, and pairs the words with the Job, so checks can turn twips into the words'
// pixels with Job::px and find each page's foot with footOf. Checks find words by exact text with
// only, or by numbered prefix with expectNumbered, and some render a page to an image to find ink
// in a region. The last test reads the same layouts off the preview's page images, converting
// twips to pixels at 15 twips a pixel.
const QString Wrapping = QStringLiteral("Winter coats scarves and gloves reduced gjpqy");

struct Job
{
    // Resolution of the PDF printer, and also the divisor that turns twips into printer pixels.
    double dpi;
    // Percentage zoom passed to the control's setZoom, which scales every expected distance.
    int zoom;
    // Converts twips into the pixels that the words' boxes are measured in. For example, 300 twips
    // is 300 / 15 = 20 px at 96 dpi and zoom 100, 125 px at 600 dpi, and 10 px at 96 dpi with zoom
    // 50.
    double px(double twips) const { return twips / (1440.0 / dpi) * zoom / 100.0; }
};

// What one print gave: its words, and its pages' foot (where the foot margin
// or the footer starts, whichever is higher).
struct Printed
{
    // Every word on every page of the PDF, each with its page number and box.
    QList<Word> words;
    // Kept so checks can use its px to convert twips into this print's pixels.
    Job job;
    double footOf(int page) const
    {
        // Twips per printer pixel: 15 at 96 dpi and 2.4 at 600 dpi.
        const double tpp = 1440.0 / job.dpi;
        // 567 twips to the centimetre, so 37.8 px per cm at 96 dpi.
        const double perCm = 567.0 / tpp;
        // At 96 dpi and zoom 100, this is qRound(16838 / 15 / 1.0064) = 1115 minus qRound(37.8 *
        // 1.5) = 57, which gives 1058 px. At zoom 50 only the margin term halves, to 28, which
        // gives 1087 px.
        double foot = qRound(16838 / tpp / 1.0064) - qRound(perCm * 1.5 * job.zoom / 100.0);
        // If the footer's "Page" word sits higher than the computed line, its top becomes the
        // foot; a page with no "Page" word keeps the computed value.
        for (const Word& word : InkPages::wordsOn(words, page, QStringLiteral("Page")))
            foot = std::min(foot, word.box.top());
        return foot;
    }
    // The one word `text`; fails the test when it is not printed once.
    Word only(const QString& text) const
    {
        // Collects every match instead of stopping at the first, so that a word printed twice
        // fails the count below.
        QList<Word> found;
        for (const Word& word : words) {
            if (word.text == text)
                found << word;
        }
        // A non-fatal expectation: the check goes on with whatever this returns.
        EXPECT_EQ(found.size(), 1) << text.toStdString();
        // When nothing matched, this returns a default Word, so later comparisons fail on its
        // empty box rather than crashing. When several matched, it returns the first of them.
        return found.isEmpty() ? Word{} : found.first();
    }
    // Every word starting with `prefix` and ending in a number, from 1 to
    // `count`, printed once each, above its page's foot.
    void expectNumbered(const QString& prefix, int count) const
    {
        // A list rather than a set, so a duplicated word raises this count above the distinct
        // count checked at the end.
        QList<QString> seen;
        for (const Word& word : words) {
            // The bare prefix is skipped so a caption made of just the prefix word is not counted
            // as an entry.
            if (!word.text.startsWith(prefix) || word.text == prefix)
                continue;
            seen << word.text;
            // The half-pixel slack absorbs rounding between the text's box and the foot line
            // computed in footOf.
            EXPECT_LE(word.box.bottom(), footOf(word.page) + 0.5) << word.text.toStdString();
            // A negative top would mean the word was placed above the paper's edge.
            EXPECT_GE(word.box.top(), 0.0) << word.text.toStdString();
        }
        // Both counts must equal count. If the list count is right but the set count is lower,
        // some word printed twice and another never printed.
        EXPECT_EQ(seen.size(), count) << prefix.toStdString();
        EXPECT_EQ(QSet<QString>(seen.begin(), seen.end()).size(), count) << prefix.toStdString();
    }
};

// Fixture whose form is rebuilt by startAt for each job. Its helpers place controls in twips for
// the cases' build functions.
class PrintedExtents : public HostFormFixture
{
public:
    using HostFormFixture::add;
    using TempDirTest::path;
    // Makes a control of type T on `on`, or on the form when `on` is null, names it, places it in
    // twips relative to its parent, and sets its caption.
    template <class T>
    T* text(const char* name, int left, int top, int width, int height, const QString& caption,
            QWidget* on = nullptr)
    {
        // Children of a frame or scroll-area content pass that widget as `on`, so their positions
        // are relative to it, not to the form.
        auto* control = new T(on ? on : m_form.get());
        control->setObjectName(QString::fromLatin1(name));
        control->Move(left, top, width, height);
        control->setCaption(caption);
        return control;
    }
    // Lets free functions reach the form, for example to set its layout direction or to parent a
    // model.
    QWidget* form() { return m_form.get(); }

    // Must run before a case builds its controls, because endHost and startHost replace the form
    // that add and text place controls on.
    void startAt(double dpi)
    {
        // Ends the previous job's host first, so controls from one job never carry into the next.
        endHost();
        startHost();
        // The only printer installed is a PDF printer at `dpi`, so LVPrint writes a PDF that
        // pdfFile can find afterwards.
        m_printers =
            std::make_unique<Printers>(QStringList{QStringLiteral("PDF")}, QStringLiteral("PDF"),
                                       [dpi](const QString&) -> std::unique_ptr<Printer> {
                                           return std::make_unique<PdfPrinter>(dpi);
                                       });
        Printers::install(m_printers.get());
    }
    // Call this after the form is built. The control is made here, last of all, so every control
    // of the case already exists when it prints.
    Printed print(const Job& job)
    {
        m_control = new Zentrel(m_form.get());
        m_control->InitProperties();
        // Placed at Left 9600 twips, to the right of the columns that the cases' controls use.
        m_control->Move(9600, 0, 800, 375);
        m_control->setZoom(qint16(job.zoom));
        // EXPECT rather than ASSERT, since this function returns a value; a failed print still
        // reads whatever file is there.
        EXPECT_TRUE(m_control->LVPrint());
        // Reads the PDF's words at the job's dpi, so their boxes share units with Job::px.
        return {InkPages::words(pdfFile(), job.dpi), job};
    }
    QString pdfFile()
    {
        // Asks the installed printers for the "PDF" one and returns the last file it wrote.
        return static_cast<PdfPrinter*>(m_printers->printer(QStringLiteral("PDF")))->lastFile();
    }
};

// Joins count numbered words, each padded to three digits. For example, numbered("Line", 3, "\n")
// gives "Line001\nLine002\nLine003".
QString numbered(const QString& prefix, int count, const QString& between)
{
    QStringList parts;
    for (int n = 1; n <= count; ++n)
        parts << QStringLiteral("%1%2").arg(prefix).arg(n, 3, 10, QLatin1Char('0'));
    return parts.join(between);
}

// One test case: the jobs it runs at, how to build its form, and what its printed words must show.
struct FaultCase
{
    // Printed in the trace, together with the job's dpi and zoom.
    const char* name;
    QList<Job> jobs;
    std::function<void(PrintedExtents&)> build;
    std::function<void(const Printed&)> check;
};

// 96 and 600 dpi, both at zoom 100.
const QList<Job> Both{{96, 100}, {600, 100}};
// Both of those jobs, plus 96 dpi at zoom 50, where every px distance halves.
const QList<Job> Zooms{{96, 100}, {600, 100}, {96, 50}};

// A many-line box of `lines` lines at Top 2100 and a label beside its top,
// made after it.
void boxWithLabelBeside(PrintedExtents& t, int lines)
{
    // The box is 3000 twips tall but holds more lines than that, so its printing runs past its own
    // box and over pages.
    t.add<MultiLineTextBox>("Lines", 300, 2100, 6000, 3000)
        ->setText(numbered(QStringLiteral("Line"), lines, QStringLiteral("\n")));
    // Made after the box, at the same Top of 2100, to its right.
    t.text<Label>("Beside", 6600, 2100, 1500, 285, QStringLiteral("Beside"));
}

void expectBesideFirstLine(const Printed& p, int lines)
{
    // Every line from Line001 onward must print once, above its page's foot.
    p.expectNumbered(QStringLiteral("Line"), lines);
    const Word beside = p.only(QStringLiteral("Beside"));
    const Word first = p.only(QStringLiteral("Line001"));
    // Must stay on page 1, beside the first line, and not be pushed below the box's overflow.
    EXPECT_EQ(beside.page, 1);
    // The label's cell sets its text a few pixels higher than the box's.
    EXPECT_NEAR(beside.box.top(), first.box.top(), p.job.px(150));
}

// A caption and a wrapping label beside it near the foot, made in either
// order: both start the next page, level.
void rowAtTheFoot(PrintedExtents& t, bool captionFirst)
{
    // Captures t by reference so the caption can be made either before or after the remark.
    const auto caption = [&] {
        t.text<Label>("Caption", 300, 14300, 1200, 285, QStringLiteral("Remarks:"));
    };
    if (captionFirst)
        caption();
    // Starts at the same Top, 14300, to the right of the caption. Its text wraps, so it ends lower
    // than its one-line box.
    t.text<Label>("Remark", 1600, 14300, 2500, 285, QStringLiteral("Remark ") + Wrapping);
    if (!captionFirst)
        caption();
}

void expectRowOnNextPage(const Printed& p)
{
    // Both labels are found by their first word; "Remark" matches only the remark's first word,
    // not the caption "Remarks:".
    const Word caption = p.only(QStringLiteral("Remarks:"));
    const Word remark = p.only(QStringLiteral("Remark"));
    EXPECT_EQ(caption.page, 2);
    EXPECT_EQ(remark.page, 2);
    // Within one pixel, so the two labels still read as one row after the move.
    EXPECT_NEAR(caption.box.top(), remark.box.top(), 1.0);
    // "gjpqy" is the last word of the wrapped text. Its descenders must end above page 2's foot,
    // so the whole wrapped remark fits there.
    EXPECT_LE(p.only(QStringLiteral("gjpqy")).box.bottom(), p.footOf(2));
}

// Each row of the faults: a hand-made form and what its print must show.
TEST_F(PrintedExtents, EveryControlPrintsOnceInsideTheBandAndClearOfItsNeighbours)
{
    // Each case runs at each of its jobs. Zooms adds the half-size job for cases where scaling
    // changes the layout.
    const FaultCase cases[] = {
        {"a label beside the top of a box of 160 lines prints beside its first line", Zooms,
         [](PrintedExtents& t) { boxWithLabelBeside(t, 160); },
         [](const Printed& p) { expectBesideFirstLine(p, 160); }},
        {"a label beside the top of a box of 140 lines prints beside its first line", Both,
         [](PrintedExtents& t) { boxWithLabelBeside(t, 140); },
         [](const Printed& p) { expectBesideFirstLine(p, 140); }},
        {"a label taller than a page prints every word once, above the foot", Zooms,
         [](PrintedExtents& t) {
             // Four hundred words in a 1500 by 285 twip box wrap far beyond one page.
             t.text<Label>("Essay", 300, 3000, 1500, 285,
                           numbered(QStringLiteral("W"), 400, QStringLiteral(" ")));
             // Its box starts at 3400, only 115 twips below the essay box's bottom of 3285, so it
             // has to move below the overflow.
             t.text<Label>("After", 300, 3400, 1500, 285, QStringLiteral("After"));
         },
         [](const Printed& p) {
             p.expectNumbered(QStringLiteral("W"), 400);
             const Word last = p.only(QStringLiteral("W400"));
             const Word after = p.only(QStringLiteral("After"));
             EXPECT_EQ(after.page, last.page);
             // After the whole essay, and not overlapping its last line.
             EXPECT_GE(after.box.top(), last.box.bottom());
         }},
        {"a list box about a page high prints every entry once, above the foot", Zooms,
         [](PrintedExtents& t) {
             // Fifty entries in a box 12000 twips tall, beside a second list of 120 entries that
             // is taller still.
             auto* list = t.add<ListBox>("Long", 300, 600, 3000, 12000);
             for (int k = 1; k <= 50; ++k)
                 list->AddItem(QStringLiteral("Entry%1").arg(k, 3, 10, QLatin1Char('0')));
             auto* longer = t.add<ListBox>("Longer", 3600, 600, 3000, 15400);
             for (int k = 1; k <= 120; ++k)
                 longer->AddItem(QStringLiteral("Item%1").arg(k, 3, 10, QLatin1Char('0')));
         },
         [](const Printed& p) {
             // The prefixes "Entry" and "Item" don't overlap, so each count sees only its own
             // list.
             p.expectNumbered(QStringLiteral("Entry"), 50);
             p.expectNumbered(QStringLiteral("Item"), 120);
         }},
        {"right-to-left content wider than its scroll area's viewport starts on the paper", Both,
         [](PrintedExtents& t) {
             // Right to left, the viewport shows the content's right end. The content is 900
             // pixels wide in a 400-pixel viewport, so its left part lies outside the view.
             t.form()->setLayoutDirection(Qt::RightToLeft);
             auto* area = new QScrollArea(t.form());
             // Geometry is in pixels, not twips.
             area->setGeometry(20, 40, 400, 200);
             auto* content = new QWidget;
             content->resize(900, 150);
             // Placed at the content's left edge, 0 twips.
             t.text<Label>("Leftmost", 0, 300, 1500, 285, QStringLiteral("Leftmost"), content);
             area->setWidget(content);
             t.form()->show();
         },
         [](const Printed& p) {
             // At the viewport's left, 20 pixels of the form right of the
             // footer's margin.
             const double margin = InkPages::find(p.words, QStringLiteral("Page")).box.left();
             // The tolerance of 45 twips is 3 px at 96 dpi.
             EXPECT_NEAR(p.only(QStringLiteral("Leftmost")).box.left() - margin, p.job.px(300),
                         p.job.px(45));
         }},
        {"a label whose box overlaps a wrapping label's by 15 twips prints below its lines", Both,
         [](PrintedExtents& t) {
             // The box runs from 600 to 885 twips, but the text wraps over several lines below it.
             t.text<Label>("Wraps", 300, 600, 1500, 285, QStringLiteral("Wraps ") + Wrapping);
             // Its box starts at 870, overlapping the one above by 15 twips.
             t.text<Label>("Under", 300, 870, 1500, 285, QStringLiteral("Under"));
         },
         [](const Printed& p) {
             // Must sit below the last wrapped line, whose final word is "gjpqy".
             EXPECT_GE(p.only(QStringLiteral("Under")).box.top(),
                       p.only(QStringLiteral("gjpqy")).box.bottom());
         }},
        {"a label level with a short grid's top keeps its distance to the label above it", Both,
         [](PrintedExtents& t) {
             // Sits 450 twips above "Level", beside the grid.
             t.text<Label>("Above", 4800, 1050, 1500, 285, QStringLiteral("Above"));
             // Three rows of two columns, with text only in column 0.
             auto* grid = t.add<FlexGrid>("Short", 300, 1500, 4000, 1500);
             grid->setRows(3);
             grid->setCols(2);
             for (int r = 0; r < 3; ++r)
                 grid->setTextMatrix(r, 0, QStringLiteral("Cell%1").arg(r));
             // Made after the grid, at the grid's own Top of 1500.
             t.text<Label>("Level", 4800, 1500, 1500, 285, QStringLiteral("Level"));
         },
         [](const Printed& p) {
             const Word above = p.only(QStringLiteral("Above"));
             const Word level = p.only(QStringLiteral("Level"));
             // The gap between the two labels must keep its 450 twips, give or take 1.5 px,
             // whatever the grid does.
             EXPECT_NEAR(level.box.top() - above.box.top(), p.job.px(450), 1.5);
             // Its text must also be level with the grid's first row.
             EXPECT_NEAR(level.box.top(), p.only(QStringLiteral("Cell0")).box.top(), p.job.px(150));
         }},
        {"a label beside a data grid that prints taller than its box stays level with its top",
         Both,
         [](PrintedExtents& t) {
             t.text<Label>("Above", 4800, 1050, 1500, 285, QStringLiteral("Above"));
             // Parented to the form so it lives exactly as long as the grid that shows it.
             auto* model = new QStandardItemModel(12, 1, t.form());
             for (int r = 0; r < 12; ++r)
                 model->setItem(r, 0, new QStandardItem(QStringLiteral("Rec%1").arg(r)));
             // Twelve records in a box 900 twips tall, so the grid prints taller than its box.
             auto* grid = t.add<DataGrid>("Tall", 300, 1500, 4000, 900);
             grid->setDataSource(model);
             t.text<Label>("Level", 4800, 1500, 1500, 285, QStringLiteral("Level"));
         },
         [](const Printed& p) {
             // The 450-twip gap to "Above" must survive the grid growing below.
             EXPECT_NEAR(p.only(QStringLiteral("Level")).box.top() -
                             p.only(QStringLiteral("Above")).box.top(),
                         p.job.px(450), 1.5);
         }},
        {"a list box of 30 entries keeps them inside its box, clear of the label beside it", Both,
         [](PrintedExtents& t) {
             // The box spans 300 to 2700 twips, with 30 entries in 1500 twips of height.
             auto* list = t.add<ListBox>("Sizes", 300, 600, 2400, 1500);
             // Two-digit padding, Entry01 to Entry30.
             for (int k = 1; k <= 30; ++k)
                 list->AddItem(QStringLiteral("Entry%1").arg(k, 2, 10, QLatin1Char('0')));
             // Starts 200 twips right of the list's right edge.
             t.text<Label>("Beside", 2900, 600, 3000, 285, QStringLiteral("Beside list"));
         },
         [](const Printed& p) {
             p.expectNumbered(QStringLiteral("Entry"), 30);
             const Word beside = p.only(QStringLiteral("Beside"));
             for (const Word& word : p.words) {
                 if (word.text.startsWith(QStringLiteral("Entry"))) {
                     // Every entry must end left of the label, so no entry's text spills sideways
                     // into it.
                     EXPECT_LT(word.box.right(), beside.box.left()) << word.text.toStdString();
                 }
             }
         }},
        {"a scroll area's content below its viewport keeps clear of the label below the area", Both,
         [](PrintedExtents& t) {
             // Viewport 140 pixels tall, starting 40 pixels down the form.
             auto* area = new QScrollArea(t.form());
             area->setGeometry(20, 40, 400, 140);
             auto* content = new QWidget;
             content->resize(380, 400);
             // 4500 twips is 300 pixels into the content, below the 140-pixel viewport.
             t.text<Label>("Deep", 150, 4500, 2000, 285, QStringLiteral("Deep"), content);
             area->setWidget(content);
             // Placed on the form, not in the content, at Top 3000 twips, just below the area.
             t.text<Label>("Under", 300, 3000, 2000, 285, QStringLiteral("Under"));
             t.form()->show();
         },
         [](const Printed& p) {
             const Word deep = p.only(QStringLiteral("Deep"));
             const Word under = p.only(QStringLiteral("Under"));
             // The viewport ends near 2670 twips, the content 3930 twips
             // lower: "Under" moves down by as much.
             EXPECT_GE(under.box.top(), deep.box.bottom());
             // The tolerance of 100 twips is about 6.7 px at 96 dpi and about 42 px at 600 dpi.
             EXPECT_NEAR(under.box.top() - deep.box.top(), p.job.px(4500 - 2670), p.job.px(100));
         }},
        {"a caption made first and a wrapping label beside it at the foot start the next page",
         Both, [](PrintedExtents& t) { rowAtTheFoot(t, true); }, expectRowOnNextPage},
        {"a caption made second and a wrapping label beside it at the foot start the next page",
         Both, [](PrintedExtents& t) { rowAtTheFoot(t, false); }, expectRowOnNextPage},
        {"a frame beside a list box that runs over pages keeps its children on its page", Both,
         [](PrintedExtents& t) {
             // Placed at Top 3000 and 1800 twips tall. Its children's positions are relative to
             // it.
             auto* frame =
                 t.text<Frame>("Choices", 300, 3000, 4000, 1800, QStringLiteral("Choices"));
             t.text<CheckBox>("Gift", 200, 400, 2500, 255, QStringLiteral("Gift"), frame);
             t.text<Label>("Note", 200, 1200, 2500, 285, QStringLiteral("Note"), frame);
             // Its Top is 10 twips below the frame's, with 110 entries that run over pages.
             auto* list = t.add<ListBox>("Long", 4600, 3010, 3000, 7000);
             for (int k = 1; k <= 110; ++k)
                 list->AddItem(QStringLiteral("Entry%1").arg(k, 3, 10, QLatin1Char('0')));
         },
         [](const Printed& p) {
             p.expectNumbered(QStringLiteral("Entry"), 110);
             const Word frame = p.only(QStringLiteral("Choices"));
             const Word note = p.only(QStringLiteral("Note"));
             EXPECT_EQ(note.page, frame.page);
             // The note keeps its 1200-twip offset from the frame's caption, within 150 twips, so
             // it is not pushed down by the long list.
             EXPECT_NEAR(note.box.top() - frame.box.top(), p.job.px(1200), p.job.px(150));
         }},
        {"a many-line box taller than a page starts above the foot where its first line fits", Both,
         [](PrintedExtents& t) {
             // Starts at 14200 twips, near the foot, and is 16000 twips tall, taller than a page.
             t.add<MultiLineTextBox>("Lines", 300, 14200, 6000, 16000)
                 ->setText(numbered(QStringLiteral("Line"), 100, QStringLiteral("\n")));
         },
         [](const Printed& p) {
             p.expectNumbered(QStringLiteral("Line"), 100);
             // The first line must print on page 1, in the space left above the foot, instead of
             // the whole box moving to page 2.
             EXPECT_EQ(p.only(QStringLiteral("Line001")).page, 1);
         }},
        {"a list box running two pages past the many-line box beside it prints every entry", Both,
         [](PrintedExtents& t) {
             // A 3000-twip box of 120 lines beside a 7000-twip list of 300 entries, both at Top
             // 600.
             t.add<MultiLineTextBox>("Lines", 300, 600, 3000, 3000)
                 ->setText(numbered(QStringLiteral("Line"), 120, QStringLiteral("\n")));
             auto* list = t.add<ListBox>("Long", 3600, 600, 3000, 7000);
             for (int k = 1; k <= 300; ++k)
                 list->AddItem(QStringLiteral("Entry%1").arg(k, 3, 10, QLatin1Char('0')));
         },
         [](const Printed& p) {
             p.expectNumbered(QStringLiteral("Line"), 120);
             p.expectNumbered(QStringLiteral("Entry"), 300);
             // The list must carry on at least two pages after the box's last line.
             EXPECT_GE(p.only(QStringLiteral("Entry300")).page,
                       p.only(QStringLiteral("Line120")).page + 2);
         }},
        {"a label below a rich-text box whose paragraphs run past its box prints below them", Both,
         [](PrintedExtents& t) {
             // Twenty paragraphs in a box 1500 twips tall, so they run past its bottom at 3500.
             t.add<RichTextBox>("Rich", 300, 2000, 6000, 1500)
                 ->setText(numbered(QStringLiteral("Para"), 20, QStringLiteral("\n")));
             // Its box starts exactly at the rich-text box's bottom, so it must move down by the
             // overflow.
             t.text<Label>("After", 300, 3500, 3000, 285, QStringLiteral("After"));
         },
         [](const Printed& p) {
             p.expectNumbered(QStringLiteral("Para"), 20);
             const Word last = p.only(QStringLiteral("Para020"));
             const Word after = p.only(QStringLiteral("After"));
             EXPECT_EQ(after.page, last.page);
             EXPECT_GE(after.box.top(), last.box.bottom());
         }},
        {"a frame whose box would cross the foot starts the next page with its check boxes", Both,
         [](PrintedExtents& t) {
             // Runs from 13600 to 15400 twips, a box that would cross page 1's foot.
             auto* frame =
                 t.text<Frame>("Choices", 300, 13600, 4000, 1800, QStringLiteral("Choices"));
             t.text<CheckBox>("Gift", 200, 400, 2500, 255, QStringLiteral("Gift"), frame);
             // At 1300 twips inside the frame, the lower of its two check boxes.
             t.text<CheckBox>("Express", 200, 1300, 2500, 255, QStringLiteral("Express"), frame);
         },
         [](const Printed& p) {
             const Word frame = p.only(QStringLiteral("Choices"));
             const Word last = p.only(QStringLiteral("Express"));
             EXPECT_EQ(frame.page, 2);
             EXPECT_EQ(last.page, 2);
             // The check box keeps its 1300-twip offset from the frame's caption on the new page.
             EXPECT_NEAR(last.box.top() - frame.box.top(), p.job.px(1300), p.job.px(150));
             // The whole 1800-twip box, not just its text, must fit above page 2's foot.
             EXPECT_LE(frame.box.top() + p.job.px(1800), p.footOf(2));
         }},
    };
    // Each case at each of its jobs, on a fresh form each time.
    for (const FaultCase& c : cases) {
        for (const Job& job : c.jobs) {
            // The trace names the case and job, so a failure shows which of the loop's runs it
            // came from.
            SCOPED_TRACE(testing::Message()
                         << c.name << " at " << job.dpi << " dpi, Zoom " << job.zoom);
            // Order matters: a fresh form first, then the case's controls, then print, which adds
            // the control and prints.
            startAt(job.dpi);
            c.build(*this);
            c.check(print(job));
        }
    }
}

// After a grid a text grew beside (made after it) or before it (standing
// a little higher), in other columns: the label below both starts where the
// grid's printing ends and no higher than the text's last line.
void gridWithGrownText(PrintedExtents& t, bool textBefore, int rows, const QString& text)
{
    // Placed at 1400, 100 twips above the grid's top, and made before the grid.
    if (textBefore)
        t.text<Label>("Grown", 4800, 1400, 2000, 285, text);
    // The grid's box runs from 1500 to 4500 twips.
    auto* grid = t.add<FlexGrid>("Stock", 300, 1500, 4000, 3000);
    grid->setRows(rows);
    grid->setCols(2);
    for (int r = 0; r < rows; ++r)
        grid->setTextMatrix(r, 0, QStringLiteral("Row%1").arg(r));
    // Otherwise placed level with the grid's top and made after it.
    if (!textBefore)
        t.text<Label>("Grown", 4800, 1500, 2000, 285, text);
    // Placed 300 twips below the grid's box.
    t.text<Label>("Next", 300, 4800, 2000, 285, QStringLiteral("Next"));
}

// Rows must be at least 2, because the row pitch below is taken from Row0 and Row1.
void expectNextAfterGridAndText(PrintedExtents& t, const Printed& p, int rows)
{
    // Reads page 1 only: every case of this kind fits on the first page.
    const Word next = p.only(QStringLiteral("Next"));
    // The last row's word, Row{rows-1}; for example, Row8 when rows is 9.
    const Word lastRow = p.only(QStringLiteral("Row%1").arg(rows - 1));
    // Both grown texts end in "gjpqy", so this is the text's last line.
    const Word lastWord = p.only(QStringLiteral("gjpqy"));
    // The grid's printing ends with its last row's frame: the lowest ink
    // in its column, between its last row and the next label.
    const QImage page = InkPages::page(t.pdfFile(), 1, p.job.dpi, t.path(QStringLiteral("grid")));
    // The search region starts at the last row's word, is px(3000) wide, and stops a pixel above
    // Next's top, so Next's own ink is left out.
    const int gridEnd = InkPages::lastInkRow(
        page, QRect(qRound(lastRow.box.left()), qRound(lastRow.box.top()), qRound(p.job.px(3000)),
                    qRound(next.box.top() - lastRow.box.top()) - 1));
    // -1 would mean there is no ink in the region, which means the grid's printing could not be
    // found.
    ASSERT_GE(gridEnd, 0);
    // Whichever ends lower, the grid's frame or the grown text, sets the line that Next must
    // clear.
    const double lowest = std::max<double>(gridEnd, lastWord.box.bottom());
    EXPECT_GE(next.box.top(), lowest);
    // Right below it: a grid's printing ends a row below its last one; and
    // a label sets its text a little below its top.
    const double row =
        p.only(QStringLiteral("Row1")).box.top() - p.only(QStringLiteral("Row0")).box.top();
    // At most one row pitch plus 200 twips below that line. This keeps Next from being pushed
    // further than needed.
    EXPECT_LE(next.box.top(), lowest + row + p.job.px(200));
}

// A column of controls whose one-line captions end below their boxes: each
// prints clear of the caption above it.
void expectRowsClear(const Printed& p, const QString& prefix, int count)
{
    // Compares each adjacent pair, from 1 with 2 up to count-1 with count.
    for (int k = 1; k < count; ++k) {
        const Word upper = p.only(QStringLiteral("%1%2").arg(prefix).arg(k));
        const Word lower = p.only(QStringLiteral("%1%2").arg(prefix).arg(k + 1));
        // Half a pixel of slack for rounding of the word boxes.
        EXPECT_GE(lower.box.top(), upper.box.bottom() - 0.5) << k;
    }
}

// Runs each case at 96 and 600 dpi at zoom 100, and at 96 dpi at zoom 50.
TEST_F(PrintedExtents, ControlsAfterGridsListViewsAndLowCaptionsKeepClear)
{
    // Long enough to wrap over several lines of the label's 2000-twip width, ending in the
    // descender word.
    const QString longText =
        QStringLiteral("Grown winter coats scarves and gloves reduced winter coats scarves and "
                       "gloves reduced winter coats scarves and gloves reduced gjpqy");
    // Shorter, but it also ends in "gjpqy", which the check expects.
    const QString shortText = QStringLiteral("Grown two lines gjpqy");
    const std::tuple<const char*, std::function<void(PrintedExtents&)>,
                     std::function<void(PrintedExtents&, const Printed&)>>
        cases[] = {
            {"a text grown beside a short grid holds the next label below its last line",
             [&](PrintedExtents& t) { gridWithGrownText(t, false, 2, longText); },
             [](PrintedExtents& t, const Printed& p) { expectNextAfterGridAndText(t, p, 2); }},
            {"a text grown before a longer grid: the next label follows the grid",
             [&](PrintedExtents& t) { gridWithGrownText(t, true, 9, shortText); },
             [](PrintedExtents& t, const Printed& p) { expectNextAfterGridAndText(t, p, 9); }},
            {"a label beside a list view stands level with it, one below follows it",
             [](PrintedExtents& t) {
                 // One column header and three items in a box 3000 twips tall.
                 auto* list = t.add<ListView>("Stock", 300, 600, 4000, 3000);
                 list->addColumnHeader(QStringLiteral("Name"), 2000);
                 for (int i = 1; i <= 3; ++i)
                     list->addItem(QStringLiteral("Item%1").arg(i));
                 t.text<Label>("Beside", 4800, 600, 1500, 285, QStringLiteral("Beside"));
                 // Its box starts at 3700, 100 twips below the list's box.
                 t.text<Label>("Below", 4800, 3700, 1500, 285, QStringLiteral("Below"));
             },
             [](PrintedExtents&, const Printed& p) {
                 EXPECT_NEAR(p.only(QStringLiteral("Beside")).box.top(),
                             p.only(QStringLiteral("Name")).box.top(), p.job.px(150));
                 const Word last = p.only(QStringLiteral("Item3"));
                 const Word below = p.only(QStringLiteral("Below"));
                 EXPECT_GE(below.box.top(), last.box.bottom());
                 // It must not drift more than 600 twips below the last item.
                 EXPECT_LE(below.box.top(), last.box.bottom() + p.job.px(600));
             }},
            {"check boxes 255 twips apart clear the descenders of the one above",
             [](PrintedExtents& t) {
                 // Each check box is 255 twips tall and placed 255 twips below the last, so boxes
                 // touch while descenders reach past them.
                 for (int k = 1; k <= 4; ++k)
                     t.text<CheckBox>("Size", 300, 600 + 255 * k, 2500, 255,
                                      QStringLiteral("Sizegjpqy%1").arg(k));
             },
             [](PrintedExtents&, const Printed& p) {
                 expectRowsClear(p, QStringLiteral("Sizegjpqy"), 4);
             }},
            {"14 pt labels 200 twips apart clear the descenders of the one above",
             [](PrintedExtents& t) {
                 // 200-twip boxes with 14 pt text, which is taller than its box.
                 for (int k = 1; k <= 4; ++k)
                     t.text<Label>("Big", 300, 600 + 200 * k, 2500, 200,
                                   QStringLiteral("Biggjpqy%1").arg(k))
                         ->setFontSize(14);
             },
             [](PrintedExtents&, const Printed& p) {
                 expectRowsClear(p, QStringLiteral("Biggjpqy"), 4);
             }},
        };
    // Every case uses the Zooms jobs, on a fresh form each time.
    for (const auto& [name, build, check] : cases) {
        for (const Job& job : Zooms) {
            SCOPED_TRACE(testing::Message()
                         << name << " at " << job.dpi << " dpi, Zoom " << job.zoom);
            startAt(job.dpi);
            build(*this);
            check(*this, print(job));
        }
    }
}

// The first row with ink in a column of the form on a preview page, above
// its foot margin; -1 for none.
int previewInk(const QImage& page, int formLeft, int formWidth)
{
    // The preview draws at 15 twips a pixel. For example, a column at 6600 twips starts at 440 px,
    // and 1000 twips is 67 px wide.
    const int left = qRound(formLeft / 15.0);
    // The bottom qRound(1.5 * 37.8) = 57 px is left out. At 567 twips a centimetre, 37.8 px is one
    // centimetre at 15 twips a pixel.
    return InkPages::firstInkRow(
        page, QRect(left, 0, qRound(formWidth / 15.0), page.height() - qRound(1.5 * 37.8)));
}

// The preview places them as the print does: the label beside a box that
// runs over pages beside its first line, and a row at the foot on the
// next page together.
TEST_F(PrintedExtents, ThePreviewPlacesThemAsThePrintDoes)
{
    // Builds on the fixture's form, which has not been rebuilt by startAt.
    boxWithLabelBeside(*this, 160);
    m_control = new Zentrel(m_form.get());
    m_control->InitProperties();
    m_control->Move(9600, 0, 800, 375);
    // The control is made after the box and label, as print does.
    ASSERT_TRUE(m_control->Preview());
    {
        const QImage first = Prview::pageImage(0);
        // Scans the box's column, starting at its Left of 300 and 1000 twips wide.
        const int line = previewInk(first, 300, 1000);
        const int beside = previewInk(first, 6600, 1000);
        ASSERT_GE(line, 0);
        // The label's first ink must be within 4 px of the box's first line.
        EXPECT_NEAR(beside, line, 4);
    }
    // Closed before the loop's fresh form, so the next Preview starts without this one's pages.
    m_control->ClosePreviewForms();

    for (const bool captionFirst : {true, false}) {
        SCOPED_TRACE(captionFirst);
        // A fresh form with only the PDF printer at 96 dpi.
        startAt(96);
        rowAtTheFoot(*this, captionFirst);
        m_control = new Zentrel(m_form.get());
        m_control->InitProperties();
        m_control->Move(9600, 0, 800, 375);
        ASSERT_TRUE(m_control->Preview());
        const auto& pages = SharedState::get().PreviewPages;
        // The row must move whole to a second page, making exactly two pages.
        ASSERT_EQ(pages.size(), 2u);
        // No ink in the remark's column above page 1's foot margin, so nothing of the row stayed
        // behind.
        EXPECT_LT(previewInk(Prview::pageImage(0), 1600, 2500), 0);
        const int remark = previewInk(Prview::pageImage(1), 1600, 2500);
        ASSERT_GE(remark, 0);
        // The caption's column starts inking within 3 px of the remark's, so the row stays level
        // in the preview too.
        EXPECT_NEAR(previewInk(Prview::pageImage(1), 300, 1200), remark, 3);
        // Closed on each pass, before the next order's fresh form.
        m_control->ClosePreviewForms();
    }
}

} // namespace
