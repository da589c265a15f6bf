// Two grids side by side on the form, the left one longer than a page, and
// a label under the left one: printed side by side, the grids start level
// and the label follows the left grid's last row; printed one after the
// other, the right grid follows the left one's end.
#include <QStandardItemModel>
#include <functional>

#include "HostFormFixture.h"

#include "platform/controls/DataGrid.h"
#include "platform/controls/FlexGrid.h"
#include "platform/controls/ListView.h"

using namespace platform;

namespace {

// A text's page and box on the printer; the default page of 0 stands for not found.
struct Drawn
{
    int page = 0;
    GdiRect rect;
};

class SideBySideGrids : public HostFormFixture
{
protected:
    // Each case of the test gets a new host form and control. The count of printer calls made so
    // far is kept so that drawnOnce only searches this print's calls; without it, texts from
    // earlier cases would be counted twice and the search would fail.
    void freshForm()
    {
        endHost();
        startHost();
        m_control = new Zentrel(m_form.get());
        m_control->InitProperties();
        m_control->Move(9000, 0, 800, 375);
        m_callsFrom = int(recorder().dcCalls().size());
    }

    // Where the text was drawn on the printer; a page of 0 when it was not,
    // or more than once.
    Drawn drawnOnce(const QString& text)
    {
        Drawn found;
        int count = 0;
        const QList<RecordingPrinter::DcCall>& calls = recorder().dcCalls();
        for (int i = m_callsFrom; i < calls.size(); ++i) {
            if (calls[i].call.op == QStringLiteral("DrawText") && calls[i].call.text == text) {
                found = {calls[i].page, calls[i].call.rect};
                ++count;
            }
        }
        // Both no match and several matches give page 0, so the callers' ASSERT_GT on the page
        // catches either case.
        return count == 1 ? found : Drawn{};
    }

    // Models made by the data-bound grid's factory, kept here so they stay alive while the grid
    // that holds a pointer to them prints.
    std::vector<std::unique_ptr<QObject>> m_models;
    int m_callsFrom = 0;
};

// For example, rowText("L", 90) gives "L90".
QString rowText(const char* prefix, int n)
{
    return QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(n);
}

// True when b lies on a later page than a, or on the same page with its top at or under a's
// bottom. For example, a ends at 400 on page 2 and b starts at 400 on page 2: true.
bool below(const Drawn& a, const Drawn& b)
{
    return b.page > a.page || (b.page == a.page && b.rect.top >= a.rect.bottom);
}

} // namespace

TEST_F(SideBySideGrids, GridsStartLevelAndWhatIsBelowFollowsTheLongerOne)
{
    struct Kind
    {
        const char* name;
        // Each kind builds a control named `name` with `rows` data rows, placed at `left`, 600
        // twips down and 3000 by 3000 in size. Any model it creates goes into `models`.
        std::function<QWidget*(QWidget* form, const char* name, int left, int rows,
                               std::vector<std::unique_ptr<QObject>>& models)>
            make;
    };
    const Kind kinds[] = {
        {"flexible grid",
         [](QWidget* form, const char* name, int left, int rows, auto&) -> QWidget* {
             auto* grid = new FlexGrid(form);
             grid->setObjectName(QLatin1String(name));
             grid->Move(left, 600, 3000, 3000);
             // Row 0 holds the header "Head", so the data rows are 1 to `rows`.
             grid->setRows(rows + 1);
             grid->setCols(1);
             grid->setFixedCols(0);
             grid->setColWidth(0, 2500);
             grid->setTextMatrix(0, 0, QStringLiteral("Head"));
             for (int r = 1; r <= rows; ++r)
                 grid->setTextMatrix(r, 0, rowText(name, r));
             return grid;
         }},
        {"data-bound grid",
         [](QWidget* form, const char* name, int left, int rows, auto& models) -> QWidget* {
             // Model rows 0 to rows - 1 get the texts numbered 1 to rows, so that each kind prints
             // the same row texts.
             auto model = std::make_unique<QStandardItemModel>(rows, 1);
             for (int r = 0; r < rows; ++r)
                 model->setItem(r, new QStandardItem(rowText(name, r + 1)));
             auto* grid = new DataGrid(form);
             grid->setObjectName(QLatin1String(name));
             grid->Move(left, 600, 3000, 3000);
             grid->setDataSource(model.get());
             // The grid keeps only the raw pointer, so the model's ownership passes to the
             // fixture.
             models.push_back(std::move(model));
             return grid;
         }},
        {"list view",
         [](QWidget* form, const char* name, int left, int rows, auto&) -> QWidget* {
             auto* list = new ListView(form);
             list->setObjectName(QLatin1String(name));
             list->Move(left, 600, 3000, 3000);
             list->addColumnHeader(QStringLiteral("Head"), 2500);
             for (int r = 1; r <= rows; ++r)
                 list->addItem(rowText(name, r), {});
             return list;
         }},
    };
    // Enough rows that the left grid runs past its first page; the assertion on lastLeft below
    // checks this.
    constexpr int LongRows = 90;
    for (const Kind& kind : kinds) {
        for (const bool sideBySide : {true, false}) {
            SCOPED_TRACE(std::string(kind.name) + (sideBySide ? ", side by side" : ", in turn"));
            freshForm();
            // Both grids start 600 twips down. The label at 3900 lies under the left grid's box,
            // which ends at 3600.
            kind.make(m_form.get(), "L", 300, LongRows, m_models);
            kind.make(m_form.get(), "R", 4000, 4, m_models);
            add<Label>("Under", 300, 3900, 3000, 300)->setCaption(QStringLiteral("Under"));
            m_control->setSideBySide(sideBySide);
            m_control->setGridToFit(Zentrel::None);
            ASSERT_TRUE(m_control->LVPrint());
            const Drawn firstLeft = drawnOnce(rowText("L", 1));
            const Drawn lastLeft = drawnOnce(rowText("L", LongRows));
            const Drawn firstRight = drawnOnce(rowText("R", 1));
            const Drawn under = drawnOnce(QStringLiteral("Under"));
            ASSERT_GT(firstLeft.page, 0);
            ASSERT_GT(firstRight.page, 0);
            ASSERT_GT(under.page, 0);
            ASSERT_GT(lastLeft.page, firstLeft.page) << "the left grid goes on over pages";
            // Side by side, the right grid's first row is level with the left grid's first row.
            if (sideBySide) {
                EXPECT_EQ(firstRight.page, firstLeft.page);
                EXPECT_EQ(firstRight.rect.top, firstLeft.rect.top);
                // The label prints below the left grid's last row, on its
                // page.
                EXPECT_EQ(under.page, lastLeft.page);
            } else {
                // In turn, the right grid starts after the left grid's last row, and the label
                // comes after the right grid's fourth and last row.
                EXPECT_TRUE(below(lastLeft, firstRight));
                EXPECT_TRUE(below(drawnOnce(rowText("R", 4)), under));
            }
            // In both modes the label never comes before the left grid's last row.
            EXPECT_TRUE(below(lastLeft, under))
                << "label on page " << under.page << " at " << under.rect.top
                << ", last row on page " << lastLeft.page << " at " << lastLeft.rect.top;
        }
    }
}
