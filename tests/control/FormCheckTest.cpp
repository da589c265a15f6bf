// Forms printed and previewed whole: every word once, on the page, clear of
// the others, in the form's order and rows. Judged by the form checker
// (tests/formcheck); a failure names the form, to be replayed with
// form_checker --seeds N or from its listing.
#include <cctype>
#include <functional>
#include <iterator>
#include <string>

#include "formcheck/FormCheck.h"
#include "support/TempDirTest.h"

using namespace FormCheck;

namespace {

// A label of `words` words made after a many-line box of `lines` lines
// that starts level with it.
Form besideAManyLineBox(int lines)
{
    Form form;
    form.add(placed(Kind::ManyLines, 300, 600, 4000, 3000, lines));
    form.add(placed(Kind::Label, 4800, 600, 3000, 285, 2));
    return form;
}

// A scroll area whose content is 12000 x 6000 twips in a 6000 x 1500 view,
// a label at the content's top and one 4500 twips down.
Form scrollArea(bool rightToLeft)
{
    Form form;
    form.rightToLeft = rightToLeft;
    Control area = placed(Kind::ScrollArea, 300, 600, 6000, 1500, 0);
    area.contentWidth = rightToLeft ? 12000 : 6000;
    area.contentHeight = 6000;
    const int a = form.add(area);
    form.add(placed(Kind::Label, 120, 120, 3000, 285, 2, a));
    form.add(placed(Kind::Label, 120, 4500, 3000, 285, 2, a));
    // Where the second label stands unscrolled, on the form.
    form.add(placed(Kind::Label, 300, 5100, 3000, 285, 2));
    return form;
}

// A caption and a wrapping label beside it at the first page's foot.
Form captionAtTheFoot(bool captionFirst)
{
    Form form;
    const Control caption = placed(Kind::Label, 300, 14300, 1500, 285, 1);
    const Control wrapping = placed(Kind::Label, 1900, 14300, 2000, 285, 24);
    form.add(captionFirst ? caption : wrapping);
    form.add(captionFirst ? wrapping : caption);
    return form;
}

// A label above a label level with a short grid's top.
Form besideAGrid(Kind grid, int rows, int height)
{
    Form form;
    form.add(placed(Kind::Label, 6000, 1200, 3000, 285, 2));
    Control g = placed(grid, 300, 1650, 4500, height, rows);
    form.add(g);
    form.add(placed(Kind::Label, 6000, 1650, 3000, 285, 2));
    return form;
}

// An autosized ten-point label of `words` words, three a line, and a
// ten-point label 15 twips right of it.
Form autosizedLabelBesideALabel(int words)
{
    Form form;
    Control label = placed(Kind::Label, 300, 600, 2083, 314, words);
    label.fontSize = 10;
    label.autoSize = true;
    form.add(label);
    Control beside = placed(Kind::Label, 2398, 600, 2406, 247, 26);
    beside.fontSize = 10;
    form.add(beside);
    return form;
}

// A long flexible grid with a column of small labels beside its first page.
Form labelsBesideALongGrid(int rows, int labels)
{
    Form form;
    form.add(placed(Kind::FlexGrid, 300, 600, 4500, 240 * labels + 300, rows));
    for (int k = 0; k < labels; ++k)
        form.add(placed(Kind::Label, 5200, 600 + 240 * k, 1500, 200, 1));
    return form;
}

const Job Print96{96, 100};

// A frame near the first page's foot: an option and a check box of 14
// wrapping words fill the page, two labels 64 twips apart follow them.
Form wrappedChildrenAtTheFoot()
{
    Form form;
    const int frame = form.add(placed(Kind::Frame, 300, 12600, 4000, 4400, 1));
    form.add(placed(Kind::OptionButton, 120, 300, 1800, 300, 14, frame));
    form.add(placed(Kind::CheckBox, 120, 700, 1800, 300, 14, frame));
    form.add(placed(Kind::Label, 120, 3428, 3000, 391, 2, frame));
    form.add(placed(Kind::Label, 120, 3883, 3000, 391, 2, frame));
    return form;
}

// A frame about a page high whose option and check box of 14 wrapping
// words, near the page's foot, push the two labels below them to the next
// page.
Form wrappedChildrenOverThePageFoot()
{
    Form form;
    const int frame = form.add(placed(Kind::Frame, 300, 600, 4000, 14400, 1));
    form.add(placed(Kind::OptionButton, 120, 10400, 1800, 300, 14, frame));
    form.add(placed(Kind::CheckBox, 120, 11100, 1800, 300, 14, frame));
    form.add(placed(Kind::Label, 120, 12928, 3000, 391, 2, frame));
    form.add(placed(Kind::Label, 120, 13383, 3000, 391, 2, frame));
    return form;
}

// A check box of 16 words in a 272-twip box wraps inside its frame (within
// `depth` frames); an option stands below the frame, beside the check box.
Form frameAroundAWrappingCheckBox(int depth)
{
    Form form;
    int parent = -1;
    int width = 4000;
    for (int level = 0; level < depth; ++level) {
        parent = form.add(placed(Kind::Frame, parent < 0 ? 300 : 150, parent < 0 ? 1000 : 350, width,
                              600 + 400 * (depth - level), 1, parent));
        width -= 300;
    }
    form.add(placed(Kind::CheckBox, 120, 300, 1500, 272, 16, parent));
    form.add(placed(Kind::OptionButton, 2400, 1000 + 600 + 400 * depth + 150, 1500, 300, 2));
    return form;
}

// A frame grown by a check box of 16 wrapping words, with its neighbours:
// a label beside it at its top, one a pixel lower, one below the frame;
// at `top` on the form (near the page foot, the frame crosses it).
Form grownFrameAndItsNeighbours(int top)
{
    Form form;
    const int frame = form.add(placed(Kind::Frame, 300, top, 3000, 1000, 1));
    form.add(placed(Kind::CheckBox, 120, 300, 1500, 272, 16, frame));
    form.add(placed(Kind::Label, 3500, top, 2500, 285, 2));
    form.add(placed(Kind::Label, 6200, top + 15, 2500, 285, 2));
    form.add(placed(Kind::Label, 300, top + 1150, 2500, 285, 2));
    return form;
}

// Labels of six points in 8 columns of 70 rows right of a long flexible
// grid; rows 64 on stand below the grid's box but outside its columns.
Form sixPointLabelsBesideAGrid(int rows)
{
    Form form;
    form.add(placed(Kind::FlexGrid, 300, 300, 3300, 13000, rows));
    for (int r = 0; r < 70; ++r) {
        for (int c = 0; c < 8; ++c) {
            Control label = placed(Kind::Label, 3800 + 950 * c, 300 + 205 * r, 900, 200, 1);
            label.fontSize = 6;
            form.add(label);
        }
    }
    return form;
}

// A column of labels beside a long list box, going on below its box.
Form labelsBesideAndBelowAListBox(int entries)
{
    Form form;
    form.add(placed(Kind::ListBox, 300, 300, 3000, 6000, entries));
    for (int r = 0; r < 30; ++r)
        form.add(placed(Kind::Label, 3600, 300 + 300 * r, 1500, 250, 1));
    return form;
}

struct Fault
{
    const char* what;
    std::function<Form()> form;
    QList<Job> jobs;
};

const Fault Faults[] = {
    {"a label beside the top of a many-line box of 160 lines",
     [] { return besideAManyLineBox(160); },
     {Print96}},
    {"a label beside the top of a many-line box of 140 lines",
     [] { return besideAManyLineBox(140); },
     {Print96}},
    {"a label of 400 words, taller than a page",
     [] {
         Form form;
         Control label = placed(Kind::Label, 300, 3000, 1500, 285, 400);
         form.add(label);
         return form;
     },
     {Print96}},
    {"a list box about a page high",
     [] {
         Form form;
         form.add(placed(Kind::ListBox, 300, 600, 3000, 12000, 50));
         return form;
     },
     {Print96}},
    {"a list box of 120 entries, 15400 twips high",
     [] {
         Form form;
         form.add(placed(Kind::ListBox, 300, 600, 3000, 15400, 120));
         return form;
     },
     {Print96, {600, 100}}},
    {"a right-to-left scroll area whose content is wider than its view",
     [] { return scrollArea(true); },
     {Print96}},
    {"a label whose box overlaps a wrapping label's by 15 twips",
     [] {
         Form form;
         form.add(placed(Kind::Label, 300, 600, 2000, 285, 20));
         form.add(placed(Kind::Label, 300, 870, 2000, 285, 2));
         return form;
     },
     {Print96, {600, 100}}},
    {"a label level with a short grid's top, another above it",
     [] { return besideAGrid(Kind::FlexGrid, 3, 1500); },
     {Print96}},
    {"a label level with the top of a data grid taller than its box",
     [] { return besideAGrid(Kind::DataGrid, 30, 1500); },
     {Print96}},
    {"a list box of 30 entries 2400 twips wide with a label beside it",
     [] {
         Form form;
         form.add(placed(Kind::ListBox, 300, 600, 2400, 1800, 30));
         form.add(placed(Kind::Label, 2900, 900, 2500, 285, 2));
         return form;
     },
     {Print96}},
    {"a scroll area's content below its view over a form control",
     [] { return scrollArea(false); },
     {Print96}},
    {"a caption made first and a wrapping label beside it at the foot",
     [] { return captionAtTheFoot(true); },
     {Print96}},
    {"a caption made second and a wrapping label beside it at the foot",
     [] { return captionAtTheFoot(false); },
     {Print96}},
    {"a many-line box and a list box over pages in one row, a label beside them",
     [] {
         Form form;
         form.add(placed(Kind::ManyLines, 300, 600, 2200, 1700, 100));
         form.add(placed(Kind::ListBox, 2600, 615, 2400, 7000, 100));
         form.add(placed(Kind::Label, 5200, 600, 2000, 350, 25));
         return form;
     },
     {Print96, {600, 50}}},
    {"a frame of check boxes beside a label taller than a page, a label below that",
     [] {
         Form form;
         const int frame = form.add(placed(Kind::Frame, 300, 1700, 2400, 1800, 1));
         for (int k = 0; k < 3; ++k)
             form.add(placed(Kind::CheckBox, 120, 300 + 400 * k, 2000, 300, 2, frame));
         form.add(placed(Kind::Label, 3000, 1800, 1900, 200, 420));
         form.add(placed(Kind::Label, 3000, 2010, 1900, 400, 1));
         return form;
     },
     {Print96}},
    {"right-to-left grids beside labels",
     [] {
         Form form;
         form.rightToLeft = true;
         form.add(placed(Kind::FlexGrid, 300, 600, 3000, 1500, 6));
         form.add(placed(Kind::Label, 6000, 600, 3000, 285, 2));
         form.add(placed(Kind::DataGrid, 300, 3000, 3000, 1500, 6));
         form.add(placed(Kind::Label, 6000, 3000, 3000, 285, 2));
         return form;
     },
     {Print96, {600, 50}}},
    {"a scroll area's label lower than a wrapping label's box beside the area",
     [] {
         Form form;
         form.add(placed(Kind::Label, 300, 600, 3000, 285, 40));
         Control area = placed(Kind::ScrollArea, 4000, 600, 4000, 2400, 0);
         area.contentHeight = 2400;
         const int a = form.add(area);
         form.add(placed(Kind::Label, 120, 120, 3000, 285, 2, a));
         form.add(placed(Kind::Label, 120, 1200, 3000, 285, 2, a));
         return form;
     },
     {Print96}},
    {"a label, a frame and a label starting a page together",
     [] {
         Form form;
         form.add(placed(Kind::Label, 300, 14500, 3000, 340, 2));
         const int frame = form.add(placed(Kind::Frame, 4000, 14500, 3000, 1500, 1));
         form.add(placed(Kind::CheckBox, 120, 300, 2500, 300, 2, frame));
         form.add(placed(Kind::Label, 7500, 14530, 3000, 340, 2));
         return form;
     },
     {Print96, {96, 50}}},
    {"a label below a data grid of 5 records in 2 columns",
     [] {
         Form form;
         Control grid = placed(Kind::DataGrid, 160, 638, 4971, 962, 5);
         grid.columns = 2;
         form.add(grid);
         form.add(placed(Kind::Label, 189, 2093, 4000, 400, 2));
         return form;
     },
     {Print96, {96, 50}}},
    {"small labels beside a long flexible grid",
     [] { return labelsBesideALongGrid(600, 40); }, {{300, 100}}},
    {"an autosized label and a list view, each close left of another control, at Zoom 50",
     [] {
         Form form;
         Control label = placed(Kind::Label, 179, 600, 2208, 353, 19);
         label.fontSize = 9;
         label.autoSize = true;
         form.add(label);
         form.add(placed(Kind::Label, 2556, 600, 2382, 248, 2));
         Control list = placed(Kind::ListView, 3594, 2400, 3484, 3048, 5);
         list.columns = 2;
         form.add(list);
         Control text = placed(Kind::TextBox, 7123, 2399, 3234, 320, 1);
         text.fontSize = 9;
         form.add(text);
         return form;
     },
     {{96, 50}, {600, 50}}},
    {"a label below a data grid of 8 records at Zoom 50",
     [] {
         Form form;
         Control grid = placed(Kind::DataGrid, 3450, 600, 3233, 1947, 8);
         grid.columns = 2;
         form.add(grid);
         Control label = placed(Kind::Label, 146, 2622, 10078, 474, 33);
         label.fontSize = 11;
         label.autoSize = true;
         form.add(label);
         return form;
     },
     {{96, 50}}},
    {"an autosized ten-point label of three words a line, a label 15 twips right of it, at Zoom 50",
     [] { return autosizedLabelBesideALabel(60); },
     {{96, 50}}},
    {"the same label taller than a page, at Zoom 50",
     [] { return autosizedLabelBesideALabel(500); },
     {{96, 50}}},
    {"a right-to-left frame with a caption and a label, a label just right of it, at Zoom 50",
     [] {
         Form form;
         form.rightToLeft = true;
         const int frame = form.add(placed(Kind::Frame, 150, 600, 3285, 1645, 2));
         form.add(placed(Kind::Label, 120, 300, 1139, 402, 1, frame));
         form.add(placed(Kind::Label, 3448, 591, 3203, 588, 4));
         return form;
     },
     {{96, 50}, {600, 50}}},
    {"six-point labels in rows beside a long grid's top, more rows than a page holds",
     [] {
         Form form;
         form.add(placed(Kind::FlexGrid, 300, 300, 3000, 14500, 120));
         for (int row = 0; row < 70; ++row) {
             for (int col = 0; col < 2; ++col) {
                 Control label = placed(Kind::Label, 3600 + 1500 * col, 300 + 205 * row, 1400, 200, 1);
                 label.fontSize = 6;
                 form.add(label);
             }
         }
         return form;
     },
     {Print96, {600, 100}}},
    {"a short grid beside a long grid, which it follows, and a label level with both",
     [] {
         Form form;
         form.add(placed(Kind::FlexGrid, 300, 600, 3000, 1800, 90));
         form.add(placed(Kind::FlexGrid, 3400, 600, 2800, 1500, 3));
         form.add(placed(Kind::Label, 6600, 600, 3000, 285, 2));
         return form;
     },
     {Print96, {600, 100}}},
    {"many-line boxes of one-word lines beside a long grid and beside each other",
     [] {
         Form form;
         form.add(placed(Kind::FlexGrid, 300, 300, 3300, 13000, 200));
         // One-word lines that just fit their boxes.
         Control first = placed(Kind::ManyLines, 3800, 3000, 1200, 400, 12);
         first.fontSize = 13;
         form.add(first);
         Control other = placed(Kind::ManyLines, 5300, 300, 1200, 400, 30);
         other.fontSize = 13;
         form.add(other);
         return form;
     },
     {Print96, {600, 100}}},
    {"list-box and list-view entries of several lines",
     [] {
         Form form;
         Control list = placed(Kind::ListBox, 300, 600, 1500, 3000, 12);
         list.wordsPerLine = 3;
         form.add(list);
         Control view = placed(Kind::ListView, 2400, 600, 4500, 3000, 12);
         view.wordsPerLine = 3;
         form.add(view);
         return form;
     },
     {Print96, {600, 100}}},
    {"a many-line box just below a list box about a page high, a data grid level with the list",
     [] {
         Form form;
         form.add(placed(Kind::DataGrid, 300, 19632, 4000, 3000, 60));
         form.add(placed(Kind::ListBox, 7677, 19632, 3017, 12199, 56));
         form.add(placed(Kind::ManyLines, 7677, 19632 + 12199 + 31, 3017, 500, 2));
         return form;
     },
     {Print96, {600, 100}}},
    {"a frame of check boxes crossing the foot",
     [] {
         Form form;
         const int frame = form.add(placed(Kind::Frame, 300, 13600, 4000, 1800, 1));
         for (int k = 0; k < 4; ++k)
             form.add(placed(Kind::CheckBox, 200, 300 + 350 * k, 3000, 300, 2, frame));
         return form;
     },
     {Print96}},
    {"a frame whose box ends at the foot, a wrapping label above its other children",
     [] {
         Form form;
         const int frame = form.add(placed(Kind::Frame, 300, 12900, 6000, 1650, 1));
         form.add(placed(Kind::Label, 200, 300, 5500, 285, 40, frame));
         for (int k = 1; k < 4; ++k)
             form.add(placed(Kind::Label, 200, 300 + 350 * k, 5000, 285, 2, frame));
         return form;
     },
     {Print96, {600, 100}}},
    {"a frame crossing the foot far below a label",
     [] {
         Form form;
         form.add(placed(Kind::Label, 300, 600, 3000, 285, 2));
         const int frame = form.add(placed(Kind::Frame, 300, 13650, 4000, 1650, 1));
         form.add(placed(Kind::CheckBox, 200, 400, 3000, 300, 2, frame));
         return form;
     },
     {Print96, {600, 100}}},
    {"a frame at the foot holding a long label and one below it, a long list beside it",
     [] {
         Form form;
         const int frame = form.add(placed(Kind::Frame, 300, 14000, 4500, 1500, 1));
         Control grown = placed(Kind::Label, 150, 300, 1400, 400, 60, frame);
         grown.fontSize = 14;
         form.add(grown);
         form.add(placed(Kind::Label, 150, 1000, 1400, 285, 2, frame));
         form.add(placed(Kind::ListBox, 5200, 14000, 3000, 1500, 88));
         return form;
     },
     {Print96, {600, 100}}},
    {"a frame beside a label of three pages, a label in it longer than a page, one below that",
     [] {
         Form form;
         const int frame = form.add(placed(Kind::Frame, 4000, 1000, 4500, 2000, 1));
         form.add(placed(Kind::Label, 300, 1010, 1500, 285, 400));
         Control grown = placed(Kind::Label, 150, 300, 1400, 400, 45, frame);
         grown.fontSize = 18;
         form.add(grown);
         form.add(placed(Kind::Label, 150, 1000, 1400, 285, 2, frame));
         return form;
     },
     {Print96, {600, 100}}},
    {"a frame beside a group whose long label sends the label below it to the next page",
     [] {
         Form form;
         const int group = form.add(placed(Kind::GroupBox, 375, 11000, 4485, 1752, 0));
         Control grown = placed(Kind::Label, 2240, 590, 1756, 462, 33, group);
         grown.fontSize = 16;
         form.add(grown);
         form.add(placed(Kind::Label, 120, 602, 1676, 302, 1, group));
         const int frame = form.add(placed(Kind::Frame, 5355, 11000, 5235, 1984, 1));
         form.add(placed(Kind::Label, 120, 300, 1264, 499, 1, frame));
         form.add(placed(Kind::Label, 120, 1206, 2139, 318, 2, frame));
         return form;
     },
     {Print96, {600, 100}}},
    {"an option and a check box of 14 wrapping words in a frame at the foot, two labels below",
     wrappedChildrenAtTheFoot,
     {Print96, {96, 50}, {600, 100}}},
    {"a frame a page high, wrapping children at the foot push two labels over it",
     wrappedChildrenOverThePageFoot,
     {Print96, {96, 50}, {600, 100}}},
    {"a check box of 16 words wrapping in its frame, an option below the frame",
     [] { return frameAroundAWrappingCheckBox(1); },
     {Print96, {96, 50}, {600, 100}}},
    {"a check box of 16 words wrapping in three nested frames",
     [] { return frameAroundAWrappingCheckBox(3); },
     {Print96, {96, 50}}},
    {"six-point labels beside and below the box of a 3000-row flexible grid",
     [] { return sixPointLabelsBesideAGrid(3000); },
     {Print96}},
    {"a column of labels beside and below the box of a list box of 1500 entries",
     [] { return labelsBesideAndBelowAListBox(1500); },
     {Print96}},
    {"a grown frame, a label beside it, one a pixel lower, one below it",
     [] { return grownFrameAndItsNeighbours(1000); },
     {Print96, {96, 50}, {600, 100}, {600, 50}}},
    {"the same frame and neighbours at the page foot",
     [] { return grownFrameAndItsNeighbours(14800); },
     {Print96, {96, 50}, {600, 100}, {600, 50}}},
    {"a frame grown to the page foot below a data grid and list boxes, at Zoom 50",
     [] { return generate(63); },
     {{96, 50}}},
};

// Seeds whose forms hold, between them, every kind of control and
// container, rows at the foot, texts taller than a page, a list box about a
// page high, grids taller and shorter than their boxes, a right-to-left
// scroll area wider than its view, rows of records over pages side by side,
// frames beside and below texts over pages and rows starting a page with a
// frame; the suite runs them in about a minute.
const quint32 FixedSeeds[] = {2, 7, 8, 12, 28, 38, 56, 64, 106, 234};

class FormChecker : public TempDirTest
{
};

std::string report(const Form& form, const QStringList& faults)
{
    return (faults.join(QLatin1Char('\n')) + QLatin1Char('\n') + form.dump()).toStdString();
}

// Each form of the tables below is a case of its own, so that a form that
// brings the job down still leaves the others reported.
class KnownForm : public FormChecker, public ::testing::WithParamInterface<size_t>
{
};

class GeneratedForm : public FormChecker, public ::testing::WithParamInterface<quint32>
{
};

// A case name of letters, digits and underscores from a form's description.
std::string caseName(size_t index, const char* what)
{
    std::string name = "F" + std::to_string(index) + "_";
    for (const char* c = what; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

} // namespace

// Forms that print today as the form stands: the checker finds nothing.
TEST_F(FormChecker, PlainFormsPrintClean)
{
    Form form;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col)
            form.add(placed(Kind::Label, 300 + 3300 * col, 600 + 500 * row, 3000, 400, 2));
    form.add(placed(Kind::TextBox, 300, 2700, 3000, 315, 2));
    form.add(placed(Kind::TextBox, 3600, 2700, 3000, 315, 2));
    const QStringList faults = checkAll(form, allJobs());
    EXPECT_TRUE(faults.isEmpty()) << report(form, faults);
}

TEST_P(KnownForm, PrintsClean)
{
    const Fault& fault = Faults[GetParam()];
    const Form form = fault.form();
    const QStringList faults = checkAll(form, fault.jobs);
    EXPECT_TRUE(faults.isEmpty()) << fault.what << "\n" << report(form, faults);
}

INSTANTIATE_TEST_SUITE_P(FormChecker, KnownForm,
                         ::testing::Range(size_t(0), std::size(Faults)),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             return caseName(info.param, Faults[info.param].what);
                         });

TEST_P(GeneratedForm, PrintsClean)
{
    const Form form = generate(GetParam());
    const QStringList faults = checkAll(form, allJobs());
    EXPECT_TRUE(faults.isEmpty()) << report(form, faults);
}

INSTANTIATE_TEST_SUITE_P(FormChecker, GeneratedForm, ::testing::ValuesIn(FixedSeeds),
                         [](const ::testing::TestParamInfo<quint32>& info) {
                             return "FixedSeed" + std::to_string(info.param);
                         });
