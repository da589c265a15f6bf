// Grid and list rows at a page's foot, read from the recording printer:
// the rows a page holds, and where the last of them ends against the
// footer "Page : n".
#include "TablePagesFixture.h"

#include "platform/controls/FlexGrid.h"
#include "platform/controls/ListView.h"

using namespace platform;

namespace {

class RowsAtTheFoot : public TablePagesFixture
{
protected:
    // The lowest a list's rows may reach on the recorder's portrait page at
    // `dpi` and `zoom`: the page is the paper at the printer's pixels less
    // a 0.64 % allowance, the default foot margin is 1.5 cm at the zoom, and
    // lists keep a sixty-third of the page clear above that margin.
    int rowsFootLimit(double dpi, qint16 zoom)
    {
        const double twipsPerPixel = 1440.0 / dpi;
        const int page = qRound(recorder().Height() / twipsPerPixel / 1.0064);
        const int footMargin = qRound(1.5 * 1440.0 / 2.54 / twipsPerPixel * zoom / 100.0);
        return page - footMargin - qRound(page / 63.0);
    }
};

} // namespace

// A landscape flexible grid of 200 rows at 96 dpi: its rows are 20 pixels
// high from 57 down, the footer's text box starts at 736, and the landscape
// trim lets a page take rows down to the footer: 34 of them (the header and
// 33 items where the header repeats), the last one's frame ending on the
// footer's top line and never below it; a 35th would reach 20 pixels over
// the footer.
TEST_F(RowsAtTheFoot, LandscapeGridRowsFillThePageDownToTheFooter)
{
    struct Case
    {
        const char* name;
        bool colRepeatHeader;
    };
    const Case cases[] = {{"header repeated", true}, {"header once", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startRecordingAt(96);
        auto* grid = add<FlexGrid>("Stock", 300, 600, 9000, 3000);
        grid->setRows(201);
        grid->setCols(3);
        grid->setFixedCols(0);
        for (int col = 0; col < 3; ++col) {
            grid->setTextMatrix(0, col, QStringLiteral("H%1").arg(col + 1));
            for (int r = 1; r <= 200; ++r)
                grid->setTextMatrix(r, col, QStringLiteral("%1.%2").arg(r).arg(col + 1));
        }
        m_control->setOrientation(Zentrel::Landscape);
        m_control->setColRepeatHeader(c.colRepeatHeader);
        ASSERT_TRUE(m_control->LVPrint());

        const std::map<int, PrintedPage> pages = printedPages();
        // 201 rows over six pages or more, the header once more on each
        // page after the first with the repeat.
        ASSERT_GE(pages.size(), 6u);
        int rowsPrinted = 0;
        for (const auto& [number, page] : pages) {
            SCOPED_TRACE("page " + std::to_string(number));
            ASSERT_FALSE(page.rows.isEmpty());
            rowsPrinted += int(page.rows.size());
            for (const GdiRect& row : page.rows)
                EXPECT_LE(lastLine(row), page.footer.top);
            if (number == 1 || number == int(pages.size()))
                continue;
            EXPECT_EQ(page.rows.size(), 34);
            EXPECT_EQ(lastLine(page.rows.last()), page.footer.top);
        }
        const int pagesAfterFirst = int(pages.size()) - 1;
        EXPECT_EQ(rowsPrinted, 201 + (c.colRepeatHeader ? pagesAfterFirst : 0));
    }
}

// A list view of 600 items runs over pages; at each page's foot it breaks
// where three more rows no longer fit above the rows' foot limit, so a full
// page ends with room for two more rows there and less than three.
TEST_F(RowsAtTheFoot, ListViewBreaksWhereThreeRowsNoLongerFit)
{
    struct Case
    {
        const char* name;
        double dpi;
        qint16 zoom;
    };
    const Case cases[] = {
        {"300 dpi", 300, 100},
        {"96 dpi", 96, 100},
        {"600 dpi at Zoom 50", 600, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startRecordingAt(c.dpi);
        auto* list = add<ListView>("Lines", 300, 600, 6000, 3000);
        list->addColumnHeader(QStringLiteral("Name"), 2000);
        list->addColumnHeader(QStringLiteral("Value"), 2000);
        for (int i = 1; i <= 600; ++i)
            list->addItem(QStringLiteral("Item %1").arg(i), {QStringLiteral("V%1").arg(i)});
        m_control->setGridLinesOK(true);
        m_control->setZoom(c.zoom);
        ASSERT_TRUE(m_control->LVPrint());

        const int limit = rowsFootLimit(c.dpi, c.zoom);
        const std::map<int, PrintedPage> pages = printedPages();
        ASSERT_GE(pages.size(), 4u);
        for (const auto& [number, page] : pages) {
            SCOPED_TRACE("page " + std::to_string(number));
            ASSERT_GE(page.rows.size(), 3);
            for (const GdiRect& row : page.rows)
                EXPECT_LE(row.bottom, limit);
            // The last page ends with the list.
            if (number == int(pages.size()))
                continue;
            const int rowHeight = page.rows[2].top - page.rows[1].top;
            const int room = limit - page.rows.last().bottom;
            EXPECT_GE(room, 2 * rowHeight);
            EXPECT_LT(room, 3 * rowHeight);
        }
    }
}
