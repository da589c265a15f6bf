// Rows of grids and lists against the footer "Page : n" at every font size,
// orientation and resolution, and the margins of a job's pages, read from
// the recording printer.
#include <QStandardItemModel>
#include <QtMath>
#include <functional>
#include <map>

#include "TablePagesFixture.h"
#include "InkPages.h"

#include "platform/controls/DataGrid.h"
#include "platform/controls/FlexGrid.h"
#include "platform/controls/ListView.h"

using namespace platform;

namespace {

class PageFootAndMargins : public TablePagesFixture
{
protected:
    // A fresh form on a recording printer of `dpi`, titled "Stock list".
    void startAt(double dpi)
    {
        m_model.reset();
        startRecordingAt(dpi, QStringLiteral("Stock list"));
    }

public:
    // The tables under test, `rows` records of three columns each (a
    // table's cases name them).
    void addFlexGrid(int rows, double points)
    {
        auto* grid = add<FlexGrid>("Stock", 300, 600, 9000, 3000);
        grid->setRows(rows + 1);
        grid->setCols(3);
        grid->setFixedCols(0);
        for (int col = 0; col < 3; ++col) {
            grid->setTextMatrix(0, col, QStringLiteral("H%1").arg(col + 1));
            for (int r = 1; r <= rows; ++r)
                grid->setTextMatrix(r, col, QStringLiteral("%1.%2").arg(r).arg(col + 1));
        }
        setPoints(grid, points);
    }
    void addListView(int rows, double points)
    {
        auto* list = add<ListView>("Lines", 300, 600, 6000, 3000);
        list->addColumnHeader(QStringLiteral("Name"), 2000);
        list->addColumnHeader(QStringLiteral("Value"), 2000);
        for (int i = 1; i <= rows; ++i)
            list->addItem(QStringLiteral("Item %1").arg(i), {QStringLiteral("V%1").arg(i)});
        m_control->setGridLinesOK(true);
        setPoints(list, points);
    }
    void addDataGrid(int rows, double points)
    {
        m_model = std::make_unique<QStandardItemModel>(rows, 2);
        for (int r = 0; r < rows; ++r) {
            m_model->setItem(r, 0, new QStandardItem(QStringLiteral("Rec %1").arg(r + 1)));
            m_model->setItem(r, 1, new QStandardItem(QStringLiteral("Val %1").arg(r + 1)));
        }
        auto* grid = add<DataGrid>("Records", 300, 600, 6000, 3000);
        grid->setDataSource(m_model.get());
        m_control->setGridLinesOK(true);
        setPoints(grid, points);
    }
    // A fresh form printing on a PDF printer of `dpi`, with the control.
    void startPdfAt(double dpi)
    {
        HostFormFixture::startAt(dpi);
        m_model.reset();
        m_control = new Zentrel(m_form.get());
        m_control->InitProperties();
        m_control->Move(9000, 0, 800, 375);
    }
    QString pdfFile()
    {
        return static_cast<PdfPrinter*>(m_printers->printer(QStringLiteral("PDF")))->lastFile();
    }

protected:
    static void setPoints(QWidget* table, double points)
    {
        if (points <= 0)
            return;
        QFont font = table->font();
        font.setPointSizeF(points);
        table->setFont(font);
    }

    std::unique_ptr<QStandardItemModel> m_model;
};

// Millimetres of `px` printer pixels at `dpi`.
double mm(int px, double dpi)
{
    return px * 25.4 / dpi;
}

} // namespace

// Grids and lists of any font, on portrait and landscape pages at 96, 300
// (at Zoom 100 and 50) and 600 dpi, run over pages: no row reaches below the top of the footer's
// text on any page. In landscape, where the trim lets rows into the foot
// margin, a full page still takes rows down to the footer: less room is left
// there than the rows the table keeps together need.
TEST_F(PageFootAndMargins, NoRowReachesIntoTheFooter)
{
    struct Kind
    {
        const char* name;
        void (PageFootAndMargins::*add)(int, double);
        int keptRows; // rows the table needs room for before it draws one
    };
    const Kind kinds[] = {
        {"flexible grid", &PageFootAndMargins::addFlexGrid, 2},
        {"list view", &PageFootAndMargins::addListView, 3},
        {"data grid", &PageFootAndMargins::addDataGrid, 2},
    };
    const double pointSizes[] = {0, 6, 9, 11, 12, 14, 18}; // 0: the table's own font
    const Zentrel::Orenti orientations[] = {Zentrel::Portrait, Zentrel::Landscape};
    const struct
    {
        double dpi;
        qint16 zoom;
    } jobs[] = {{96, 100}, {300, 100}, {300, 50}, {600, 100}};
    for (const Kind& kind : kinds) {
        for (const double points : pointSizes) {
            for (const Zentrel::Orenti orientation : orientations) {
                for (const auto [dpi, zoom] : jobs) {
                    SCOPED_TRACE(QStringLiteral("%1, %2 pt, %3, %4 dpi, Zoom %5")
                                     .arg(QLatin1String(kind.name))
                                     .arg(points)
                                     .arg(orientation == Zentrel::Landscape ? "landscape"
                                                                            : "portrait")
                                     .arg(dpi)
                                     .arg(zoom)
                                     .toStdString());
                    startAt(dpi);
                    (this->*kind.add)(zoom == 50 ? 300 : 150, points);
                    m_control->setOrientation(orientation);
                    m_control->setZoom(zoom);
                    ASSERT_TRUE(m_control->LVPrint());

                    const std::map<int, PrintedPage> pages = printedPages();
                    ASSERT_GE(pages.size(), 3u);
                    for (const auto& [number, page] : pages) {
                        SCOPED_TRACE("page " + std::to_string(number));
                        ASSERT_FALSE(page.rows.isEmpty());
                        ASSERT_GT(page.footer.bottom, 0);
                        for (const GdiRect& row : page.rows)
                            EXPECT_LE(lastLine(row), page.footer.top);
                        if (orientation != Zentrel::Landscape || number == int(pages.size()))
                            continue;
                        ASSERT_GE(page.rows.size(), 3);
                        const int rowHeight = page.rows[2].top - page.rows[1].top;
                        const int room = page.footer.top - lastLine(page.rows.last());
                        EXPECT_LE(room, kind.keptRows * rowHeight);
                    }
                }
            }
        }
    }
}

// A list of 300 items over pages at 96, 300 and 600 dpi, with margins of
// 2 cm left and 3 cm top: every page, the first as the later ones, has its
// rows, its header and its footer at the same places, and the margins print
// as long as they are set.
TEST_F(PageFootAndMargins, EveryPageOfAJobHasTheSameMargins)
{
    const double resolutions[] = {96, 300, 600};
    for (const double dpi : resolutions) {
        SCOPED_TRACE(std::to_string(int(dpi)) + " dpi");
        startAt(dpi);
        addListView(300, 0);
        m_control->setLeftMargin(2.0);
        m_control->setTopMargin(3.0);
        ASSERT_TRUE(m_control->LVPrint());

        const std::map<int, PrintedPage> pages = printedPages();
        ASSERT_GE(pages.size(), 3u);
        const PrintedPage& first = pages.at(1);
        // A pen's width or less (half a millimetre) between the margin
        // and the text box drawn at it.
        EXPECT_NEAR(mm(first.header.bottom, dpi), 30.0, 0.5);
        EXPECT_NEAR(mm(first.footer.left, dpi), 20.0, 0.5);
        for (const auto& [number, page] : pages) {
            SCOPED_TRACE("page " + std::to_string(number));
            ASSERT_FALSE(page.rows.isEmpty());
            EXPECT_EQ(page.rows.first().left, first.rows.first().left);
            EXPECT_EQ(page.rows.first().right, first.rows.first().right);
            EXPECT_EQ(page.header.bottom, first.header.bottom);
            EXPECT_EQ(page.footer.left, first.footer.left);
            EXPECT_EQ(page.footer.top, first.footer.top);
        }
    }
}

// The same rows printed to PDF and read back by pdftotext and pdftoppm: in
// landscape at 96 and 600 dpi, with the grid's own font and larger ones, no
// word of a row reaches below the top of the footer's word "Page", and
// beside the footer's text, level with it, the page is blank: no row's
// frame or text runs through the footer.
TEST_F(PageFootAndMargins, PrintedRowsStayAboveTheFootersText)
{
    const double pointSizes[] = {0, 11, 14};
    const double resolutions[] = {96, 600};
    for (const double points : pointSizes) {
        for (const double dpi : resolutions) {
            SCOPED_TRACE(std::to_string(points) + " pt, " + std::to_string(int(dpi)) + " dpi");
            startPdfAt(dpi);
            addFlexGrid(120, points);
            m_control->setOrientation(Zentrel::Landscape);
            ASSERT_TRUE(m_control->LVPrint());

            const QString pdf = pdfFile();
            const QList<InkPages::Word> words = InkPages::words(pdf, dpi);
            ASSERT_GE(InkPages::pageCount(words), 3);
            // Full pages: the first two.
            for (int page = 1; page <= 2; ++page) {
                SCOPED_TRACE("page " + std::to_string(page));
                const QList<InkPages::Word> footer =
                    InkPages::wordsOn(words, page, QStringLiteral("Page"));
                ASSERT_EQ(footer.size(), 1);
                const QRectF pageWord = footer.first().box;
                // The rows' words: "row.column" numbers.
                int rowWords = 0;
                for (const InkPages::Word& word : words) {
                    if (word.page != page || !word.text.contains(QLatin1Char('.')))
                        continue;
                    ++rowWords;
                    EXPECT_LE(word.box.bottom(), pageWord.top()) << word.text.toStdString();
                }
                EXPECT_GT(rowWords, 0);
                // Right of "Page : n", under the grid's columns, from a pixel
                // below the word's top (a row's frame may end on that line).
                const QImage image = InkPages::page(
                    pdf, page, dpi, path(QStringLiteral("foot%1").arg(page)), true);
                ASSERT_FALSE(image.isNull());
                const int left = qRound(pageWord.right() + 2 * pageWord.width());
                const int top = qCeil(pageWord.top()) + 1;
                const QRect beside(left, top, qRound(3 * dpi),
                                   qFloor(pageWord.bottom()) - top);
                EXPECT_EQ(InkPages::firstInkRow(image, beside), -1);
            }
        }
    }
}
