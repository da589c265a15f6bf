/*
 * Makes test forms, either by hand with placed and add or at random from a seed with generate,
 * then builds them as real widgets with build. A Form is a flat list of Control records in which
 * each control names its container by list index, and positions inside a container are relative to
 * that container. Each control's text is made of tokens such as c07w3, and its fore colour is a
 * hue chosen by its index, so owner and hueOwner can map a word or a pixel in the rendered form
 * back to the control it came from. build creates the widgets in index order and looks up a
 * parent's holder by index, so every container must come before its children; Maker adds each
 * container before making its rows.
 */
#include "Form.h"

#include <QGroupBox>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStandardItemModel>
#include <random>

#include "platform/controls/CheckBox.h"
#include "platform/controls/DataGrid.h"
#include "platform/controls/FlexGrid.h"
#include "platform/controls/Frame.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/ListView.h"
#include "platform/controls/MultiLineTextBox.h"
#include "platform/controls/OptionButton.h"
#include "platform/controls/TextBox.h"

namespace FormCheck {

// Looks the name up by the enum's numeric value, so the twelve names must stay in the same order
// as Kind's members.
QString kindName(Kind kind)
{
    static const char* const names[] = {"Label",    "TextBox",  "ManyLines", "CheckBox",
                                        "Option",   "ListBox",  "ListView",  "FlexGrid",
                                        "DataGrid", "Frame",    "GroupBox",  "ScrollArea"};
    return QString::fromLatin1(names[int(kind)]);
}

bool isContainer(Kind kind)
{
    return kind == Kind::Frame || kind == Kind::GroupBox || kind == Kind::ScrollArea;
}

// These are the kinds that get three columns by default in placed and whose token count in tokens
// depends on columns.
bool isGridLike(Kind kind)
{
    return kind == Kind::FlexGrid || kind == Kind::DataGrid || kind == Kind::ListView;
}

// Used for controls made by hand; any field it does not set, such as fontSize or wordsPerLine,
// keeps the default from Control.
Control placed(Kind kind, int left, int top, int width, int height, int words, int parent)
{
    Control c;
    c.kind = kind;
    c.parent = parent;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    c.words = words;
    c.columns = isGridLike(kind) ? 3 : 1;
    return c;
}

// The index returned is the number used in the control's tokens and colour, and it is what a child
// passes as its parent.
int Form::add(const Control& control)
{
    controls << control;
    return int(controls.size()) - 1;
}

// The token count follows how makeWidget lays out each kind. For example, a ListView with 3
// columns, 2 rows and wordsPerLine 2 gets 3 + 2 × (2 + 2) = 11 tokens, and a DataGrid with 2 rows
// of 3 columns gets (2 + 1) × 3 = 9. The index is padded to two digits, so control 7 gives c07w0,
// c07w1 and so on; index 100 and above simply takes more digits.
QStringList Form::tokens(int index) const
{
    const Control& c = controls[index];
    int count = c.words;
    switch (c.kind) {
    case Kind::ManyLines:
    case Kind::ListBox:
        count = c.words * c.wordsPerLine;
        break;
    case Kind::FlexGrid:
        count = c.words * c.columns;
        break;
    case Kind::ListView:
        // The headers and the rows, each row's first cell of wordsPerLine.
        count = c.columns + c.words * (c.columns - 1 + c.wordsPerLine);
        break;
    case Kind::DataGrid:
        count = (c.words + 1) * c.columns; // the headers and the rows
        break;
    case Kind::GroupBox:
    case Kind::ScrollArea:
        count = 0;
        break;
    default:
        break;
    }
    QStringList out;
    for (int n = 0; n < count; ++n)
        out << QStringLiteral("c%1w%2").arg(index, 2, 10, QLatin1Char('0')).arg(n);
    return out;
}

// The match is anchored at both ends, so a word with punctuation attached or a partial token gives
// -1, as does any other text.
int Form::owner(const QString& word)
{
    static const QRegularExpression token(QStringLiteral("^c(\\d+)w\\d+$"));
    const QRegularExpressionMatch m = token.match(word);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Gives the control's rectangle in form coordinates by adding the offset of every container above
// it. For example, a child at 120, 300 inside a frame at 1000, 2000 on the form lands at 1120,
// 2300.
Form::Box Form::formBox(int index) const
{
    const Control& c = controls[index];
    Box box{c.left, c.top, c.left + c.width, c.top + c.height};
    for (int p = c.parent; p >= 0; p = controls[p].parent) {
        box.left += controls[p].left;
        box.right += controls[p].left;
        box.top += controls[p].top;
        box.bottom += controls[p].top;
    }
    return box;
}

// Searches the ancestors only, never the control itself, and returns the nearest ScrollArea, or -1
// if there is none.
int Form::scrollAreaOf(int index) const
{
    for (int p = controls[index].parent; p >= 0; p = controls[p].parent) {
        if (controls[p].kind == Kind::ScrollArea)
            return p;
    }
    return -1;
}

// A negative seed marks a form made by hand. When a control has more than four tokens, only the
// first and the last are shown, joined by " .. ".
QString Form::dump() const
{
    QString out = (seed < 0 ? QStringLiteral("form made by hand")
                            : QStringLiteral("form of seed %1").arg(seed)) +
                  (rightToLeft ? QStringLiteral(", right to left\n") : QStringLiteral("\n"));
    for (int i = 0; i < controls.size(); ++i) {
        const Control& c = controls[i];
        out += QStringLiteral("c%1 %2 in %3: Left %4 Top %5 Width %6 Height %7, %8 pt")
                   .arg(i, 2, 10, QLatin1Char('0'))
                   .arg(kindName(c.kind), -10)
                   .arg(c.parent < 0 ? QStringLiteral("form")
                                     : QStringLiteral("c%1").arg(c.parent, 2, 10, QLatin1Char('0')))
                   .arg(c.left)
                   .arg(c.top)
                   .arg(c.width)
                   .arg(c.height)
                   .arg(c.fontSize);
        if (c.autoSize)
            out += QStringLiteral(", AutoSize");
        if (c.rightToLeft)
            out += QStringLiteral(", RightToLeft");
        if (c.kind == Kind::ScrollArea)
            out += QStringLiteral(", content %1 x %2").arg(c.contentWidth).arg(c.contentHeight);
        else if (c.kind == Kind::ManyLines)
            out += QStringLiteral(", %1 lines of %2 words").arg(c.words).arg(c.wordsPerLine);
        else if (c.columns > 1)
            out += QStringLiteral(", %1 rows of %2 columns").arg(c.words).arg(c.columns);
        const QStringList words = tokens(i);
        if (!words.isEmpty())
            out += QStringLiteral(", text \"%1\"").arg(
                words.size() > 4 ? words.first() + QStringLiteral(" .. ") + words.last()
                                 : words.join(QLatin1Char(' ')));
        out += QLatin1Char('\n');
    }
    return out;
}

// Hues are spread evenly around the wheel, and index modulo Hues picks one. The value is chosen so
// that the colour's qGray equals 90, capped at 230. For example, pure yellow has a qGray of 215,
// so its value is 90 / 0.843 ≈ 106, while pure blue has a qGray of only 39 and so hits the cap of
// 230.
QRgb colourOf(int index)
{
    const int hue = index % Hues * 360 / Hues;
    // As dark as a grey of 90 at full saturation, or the brightest.
    const QColor pure = QColor::fromHsv(hue, 255, 255);
    const double grey = qGray(pure.rgb()) / 255.0;
    return QColor::fromHsv(hue, 255, std::min(230, int(90 / grey))).rgb();
}

// Pixels with a spread below 40 between their strongest and weakest channel, such as white, black
// and greys, have no reliable hue and give -1. Other pixels round their hue to the nearest of the
// Hues slots, with % Hues wrapping a hue near 1.0 back to slot 0. The result is an index modulo
// Hues, not a full control index.
int hueOwner(QRgb colour)
{
    const QColor c = QColor::fromRgb(colour);
    const int chroma = std::max({c.red(), c.green(), c.blue()}) -
                       std::min({c.red(), c.green(), c.blue()});
    if (chroma < 40)
        return -1;
    return int(std::lround(c.hsvHueF() * Hues)) % Hues;
}

// ---- Making a form from a seed ----

namespace {

// Its own small draws over the standard engine, whose numbers are the same
// with every library (the library's distributions are not).
class Draw
{
public:
    explicit Draw(quint32 seed) : m_engine(seed) {}
    // Both ends are included and low must not exceed high; when low equals high the result is
    // always low.
    int between(int low, int high) { return low + int(m_engine() % quint32(high - low + 1)); }
    bool chance(int percent) { return between(1, 100) <= percent; }
    // Picks one of the listed values, each with equal weight, using between.
    template <class T> T of(std::initializer_list<T> values)
    {
        return *(values.begin() + between(0, int(values.size()) - 1));
    }

private:
    std::mt19937 m_engine;
};

// The form's usable width in twips: a sheet less its side margins.
constexpr int FormRight = 10900;

// Generous twips of one token and of one line at a font size.
int tokenTwips(double points, int chars = 6)
{
    // One point is 20 twips, and each character is allowed 0.62 em plus 60 twips of slack. For
    // example, 6 characters at 10 pt give 744 + 60 = 804.
    return int(chars * points * 20 * 0.62) + 60;
}
int lineTwips(double points)
{
    // Allows 1.25 times the font size per line, so 10 pt gives 250 twips.
    return int(points * 20 * 1.25);
}

class Maker
{
public:
    // The seed is stored in the form so that dump can report it.
    explicit Maker(quint32 seed) : m_draw(seed) { m_form.seed = seed; }

    Form make()
    {
        // A quarter of the forms are right to left. About a third of them run on to 14000–24000
        // twips; the rest end at 3000–14000.
        m_form.rightToLeft = m_draw.chance(25);
        const int end = m_draw.chance(35) ? m_draw.between(14000, 24000)
                                          : m_draw.between(3000, 14000);
        int y = m_draw.between(120, 600);
        bool nearFoot = false;
        // Rows are added until their tops pass `end`, so the last row may reach below it.
        while (y < end) {
            // Now and then a jump to the first page's foot.
            if (!nearFoot && y < 12500 && end > 14000 && m_draw.chance(25)) {
                y = m_draw.between(13000, 14700);
                nearFoot = true;
            }
            // Each top-level row starts at a random left margin of 120–400 twips and may reach
            // FormRight.
            y = row(-1, m_draw.between(120, 400), FormRight, y, 0);
        }
        return m_form;
    }

private:
    // A row of one to four controls from `left` to `right` at `top` in
    // `parent`; gives where the next row starts.
    int row(int parent, int left, int right, int top, int depth)
    {
        // Columns are limited so that each slot is at least 1400 twips wide. For example, a span
        // of 4000 allows at most 2 columns, each with a 2000-twip slot.
        const int columns = std::min(m_draw.between(1, 4), std::max(1, (right - left) / 1400));
        const int slot = (right - left) / columns;
        int x = left;
        int bottom = top;
        for (int k = 0; k < columns; ++k) {
            const int gap = k + 1 == columns ? 0 : sideGap();
            // A negative gap, meaning an overlap, is not taken from the width, yet it still moves
            // the next x to the left. Each width is kept at 600 twips or more.
            const int width = std::max(600, slot - std::max(gap, 0) - m_draw.between(0, 400));
            const int at = top + levelOffset();
            const Kind kind = pickKind(parent, depth, k + 1 == columns);
            bottom = std::max(bottom, make(kind, parent, x, at, width, depth));
            x += width + gap;
            // Stops early when too little room remains for another 600-twip control.
            if (x + 600 > right)
                break;
        }
        // Returns the lowest bottom in the row plus a gap; that gap can be negative, so the next
        // row may overlap this one by up to 15 twips.
        return bottom + rowGap();
    }

    // Tops of one row: mostly equal, else 1-3 pixels or a few twips apart.
    int levelOffset()
    {
        if (m_draw.chance(60))
            return 0;
        return m_draw.chance(50) ? 15 * m_draw.between(1, 3) : m_draw.between(1, 14);
    }
    // Between neighbours: touching, overlapping by up to 15 twips, 1-3
    // pixels, or apart.
    int sideGap()
    {
        const int way = m_draw.between(1, 100);
        if (way <= 15)
            return 0;
        if (way <= 30)
            return -m_draw.between(1, 15);
        if (way <= 45)
            return 15 * m_draw.between(1, 3);
        return m_draw.between(60, 500);
    }
    int rowGap()
    {
        // 15% of rows overlap by 0–15 twips, 10% touch, 15% are 1–3 pixels apart and the rest are
        // 60–600 twips apart.
        const int way = m_draw.between(1, 100);
        if (way <= 15)
            return -m_draw.between(0, 15);
        if (way <= 25)
            return 0;
        if (way <= 40)
            return 15 * m_draw.between(1, 3);
        return m_draw.between(60, 600);
    }

    Kind pickKind(int parent, int depth, bool lastInRow)
    {
        const int n = m_draw.between(1, 100);
        // A frame holds a few small controls, never more than a page.
        if (parent >= 0 && m_form.controls[parent].kind == Kind::Frame)
            return n <= 40 ? Kind::Label : n <= 55 ? Kind::TextBox : n <= 80 ? Kind::CheckBox
                                                                              : Kind::OptionButton;
        // Containers are picked only at depth 0, so they are never nested, and a scroll area is
        // picked only as the last control in a row. Elsewhere, draws of 1–16 fall through to
        // Label.
        if (depth == 0) {
            if (n <= 5)
                return Kind::Frame;
            if (n <= 9)
                return Kind::GroupBox;
            if (n <= 16 && lastInRow)
                return Kind::ScrollArea;
        }
        if (n <= 40)
            return Kind::Label;
        if (n <= 50)
            return Kind::TextBox;
        if (n <= 57)
            return Kind::ManyLines;
        if (n <= 65)
            return Kind::CheckBox;
        if (n <= 71)
            return Kind::OptionButton;
        if (n <= 79)
            return Kind::ListBox;
        if (n <= 85)
            return Kind::ListView;
        if (n <= 92)
            return Kind::FlexGrid;
        return Kind::DataGrid;
    }

    double fontSize(int low, int high)
    {
        double size = 0;
        // Draws from the list again until a size falls within low to high, so the range must
        // include at least one listed size.
        do
            size = m_draw.of({8.0, 9.0, 10.0, 11.0, 12.0, 14.0, 16.0, 18.0});
        while (size < low || size > high);
        return size;
    }

    // A caption of `c.words` tokens in c.width: short ones fit one line.
    void caption(Control& c, int shortMost, int wrapMost)
    {
        // Counts how many 7-character tokens fit in the width less 240 twips. For example, at 10
        // pt a token takes 928 twips, so a width of 2000 gives 1760 / 928 = 1.
        const int fit = std::max(1, (c.width - 240) / tokenTwips(c.fontSize, 7));
        // 55% of captions are short and capped at what fits; the rest draw more words than
        // shortMost, which makes them wrap.
        if (m_draw.chance(55))
            c.words = std::min(m_draw.between(1, shortMost), fit);
        else
            c.words = m_draw.between(shortMost + 1, wrapMost);
    }

    // The least width of a control of the kind (its longest word, a
    // grid's two columns).
    static int leastWidth(Kind kind)
    {
        // A grid needs two 1300-twip columns plus 60 twips. The default case is an 8-character
        // token at 18 pt plus 300 twips: 1845 + 300 = 2145.
        switch (kind) {
        case Kind::ListView:
        case Kind::DataGrid:
        case Kind::FlexGrid:
            return 2 * 1300 + 60;
        case Kind::Frame:
        case Kind::GroupBox:
        case Kind::ScrollArea:
            return 2400;
        case Kind::CheckBox:
        case Kind::OptionButton:
            return 1500;
        default:
            return tokenTwips(18, 8) + 300;
        }
    }

    // Makes the control (and its children) in at most `width`; gives its
    // box's bottom.
    int make(Kind kind, int parent, int left, int top, int width, int depth)
    {
        // A slot too narrow for the kind turns the control into a Label, which then gets all of a
        // Label's settings.
        if (width < leastWidth(kind))
            kind = Kind::Label;
        Control c;
        c.kind = kind;
        c.parent = parent;
        c.left = left;
        c.top = top;
        c.width = width;
        c.rightToLeft = m_form.rightToLeft;
        switch (kind) {
        case Kind::Label:
            c.fontSize = fontSize(8, 18);
            c.autoSize = m_draw.chance(30);
            // Such a label prints its lines a little wider than its box: it
            // leaves that room free.
            if (c.autoSize)
                c.width = c.width * 96 / 100 - 30;
            caption(c, 3, 40);
            // About 3% of labels get a narrow box and 350–450 words.
            if (m_draw.chance(3)) {
                // A text taller than a page.
                c.width = std::min(width, m_draw.between(1500, 3000));
                c.fontSize = fontSize(8, 12);
                c.words = m_draw.between(350, 450);
            }
            // Anything from 60 twips less to 200 twips more than one line, so some boxes are
            // shorter than their text.
            c.height = lineTwips(c.fontSize) + m_draw.between(-60, 200);
            break;
        case Kind::TextBox:
            c.fontSize = fontSize(8, 12);
            c.words = std::max(1, std::min(m_draw.between(1, 3),
                                           (c.width - 240) / tokenTwips(c.fontSize, 7)));
            c.height = lineTwips(c.fontSize) + m_draw.between(30, 120);
            break;
        case Kind::ManyLines:
            c.fontSize = fontSize(8, 10);
            // Keeps at least one word per line, even when an 8-character token does not fit the
            // width less 400 twips.
            c.wordsPerLine = std::max(1, std::min(m_draw.between(1, 3),
                                                  (c.width - 400) / tokenTwips(c.fontSize, 8)));
            c.words = m_draw.chance(55) ? m_draw.between(2, 8) : m_draw.between(20, 200);
            c.height = m_draw.between(600, 3000);
            break;
        case Kind::CheckBox:
        case Kind::OptionButton:
            c.fontSize = fontSize(8, 12);
            caption(c, 3, 12);
            c.height = m_draw.between(std::max(255, lineTwips(c.fontSize)), 400);
            break;
        case Kind::ListBox:
            c.fontSize = fontSize(8, 10);
            c.words = m_draw.chance(60) ? m_draw.between(3, 20) : m_draw.between(21, 120);
            c.height = m_draw.chance(70) ? m_draw.between(600, 3000) : m_draw.between(3000, 15400);
            break;
        case Kind::ListView:
        case Kind::DataGrid:
        case Kind::FlexGrid:
            // leastWidth keeps the width at 2660 twips or more here, so (width − 60) / 1300 is at
            // least 2 columns.
            c.columns = std::min(m_draw.between(2, kind == Kind::FlexGrid ? 4 : 3),
                                 (c.width - 60) / 1300);
            c.words = m_draw.chance(60) ? m_draw.between(2, 10) : m_draw.between(11, 40);
            c.height = m_draw.between(800, 4000);
            break;
        case Kind::Frame:
            c.fontSize = fontSize(8, 12);
            c.words = m_draw.between(1, 2);
            // Containers are added by container, so they return before the add below. Only a Frame
            // gets a caption; tokens gives GroupBox and ScrollArea no text.
            return container(c, depth, 300);
        case Kind::GroupBox:
            return container(c, depth, 150);
        case Kind::ScrollArea:
            return container(c, depth, 60);
        }
        m_form.add(c);
        return top + c.height;
    }

    // A container with rows of children from `inset` down.
    int container(Control c, int depth, int inset)
    {
        // Containers that are plain Qt widgets take whole pixels.
        c.left -= c.left % 15;
        // Snapping down to a multiple of 15 keeps the divisions by 15 in makeWidget exact. For
        // example, a left of 1237 becomes 1230.
        c.top -= c.top % 15;
        // Half a scroll area's content is wider than its view, as far as the
        // form's right edge (a scroll area ends its row).
        const bool wide = c.kind == Kind::ScrollArea && m_draw.chance(50);
        // A wide scroll area's view shrinks to a third of its slot, though never below 2400 twips,
        // while its children's rows run as far as FormRight.
        if (wide)
            c.width = std::max(2400, c.width / 3);
        c.width -= c.width % 15;
        // Added before its children so that its index is lower than theirs, which build depends
        // on.
        const int index = m_form.add(c);
        int y = inset;
        const int rows = m_draw.between(1, 3);
        const int right = wide ? FormRight - c.left - 120 : c.width - 120;
        for (int r = 0; r < rows; ++r)
            y = std::max(y, row(index, 120, right, y, depth + 1));
        // The reference is taken only after the children are made, since adding them may move the
        // list's storage.
        Control& made = m_form.controls[index];
        made.height = y + 120;
        if (made.kind == Kind::ScrollArea) {
            made.contentWidth = std::max(right + 120, made.width);
            made.contentHeight = made.height;
            // The view is held to 60–160 pixels (900–2400 twips), while contentHeight keeps the
            // full height of the rows.
            made.height = std::min(made.height, m_draw.between(60, 160) * 15);
        }
        return made.top + made.height;
    }

    Draw m_draw;
    Form m_form;
};

} // namespace

Form generate(quint32 seed)
{
    // The same seed always gives the same form, since every draw comes from Draw.
    return Maker(seed).make();
}

// ---- Building the widgets ----

namespace {

QString textOf(const QStringList& words, int from, int count)
{
    return words.mid(from, count).join(QLatin1Char(' '));
}

// A list entry of a word a line.
QString linesOf(const QStringList& words, int from, int count)
{
    return words.mid(from, count).join(QLatin1Char('\n'));
}

// The control's colour as a colour value (0x00BBGGRR).
qint32 colourValue(int index)
{
    const QRgb rgb = colourOf(index);
    // Swaps the red and blue channels of the QRgb to match the 0x00BBGGRR order that setForeColor
    // takes.
    return qRed(rgb) | qGreen(rgb) << 8 | qBlue(rgb) << 16;
}

template <class T> T* placed(T* widget, const Control& c, int index)
{
    // Positions are given to Move in twips; the fore colour ties the widget's text pixels to its
    // index for hueOwner.
    widget->Move(c.left, c.top, c.width, c.height);
    widget->setFontSize(c.fontSize);
    widget->setForeColor(colourValue(index));
    return widget;
}

void fillGrid(platform::FlexGrid* grid, const Control& c, const QStringList& words)
{
    // Every row holds tokens, with no header row, which matches the words × columns count in
    // tokens. Each column gets an equal share of the width less 60 twips.
    grid->setRows(c.words);
    grid->setCols(c.columns);
    for (int col = 0; col < c.columns; ++col)
        grid->setColWidth(col, (c.width - 60) / c.columns);
    for (int r = 0; r < c.words; ++r)
        for (int col = 0; col < c.columns; ++col)
            grid->setTextMatrix(r, col, words[r * c.columns + col]);
    grid->setRightToLeft(c.rightToLeft);
    // Gives the fixed cells the same colour as the others, so their text also maps back to this
    // control.
    grid->setForeColorFixed(grid->ForeColor());
}

QAbstractItemModel* dataModel(const Control& c, const QStringList& words)
{
    auto* model = new QStandardItemModel(c.words, c.columns);
    // The first `columns` tokens are the headers, so row r reads from (r + 1) × columns onward.
    QStringList headers = words.mid(0, c.columns);
    model->setHorizontalHeaderLabels(headers);
    for (int r = 0; r < c.words; ++r)
        for (int col = 0; col < c.columns; ++col)
            model->setItem(r, col, new QStandardItem(words[(r + 1) * c.columns + col]));
    // The model has no Qt parent; the caller takes ownership of it.
    return model;
}

// Makes control `index`; gives the widget its children go in, if any.
QWidget* makeWidget(const Form& form, int index, QWidget* parent,
                    std::vector<std::unique_ptr<QObject>>& keep)
{
    using namespace platform;
    const Control& c = form.controls[index];
    const QStringList words = form.tokens(index);
    const QString all = words.join(QLatin1Char(' '));
    switch (c.kind) {
    case Kind::Label: {
        auto* label = placed(new Label(parent), c, index);
        label->setCaption(all);
        label->setAutoSize(c.autoSize);
        // Controls that hold no children return nullptr.
        return nullptr;
    }
    case Kind::TextBox:
        placed(new TextBox(parent), c, index)->setText(all);
        return nullptr;
    case Kind::ManyLines: {
        QStringList lines;
        for (int line = 0; line < c.words; ++line)
            lines << textOf(words, line * c.wordsPerLine, c.wordsPerLine);
        placed(new MultiLineTextBox(parent), c, index)->setText(lines.join(QLatin1Char('\n')));
        return nullptr;
    }
    case Kind::CheckBox:
        placed(new CheckBox(parent), c, index)->setCaption(all);
        return nullptr;
    case Kind::OptionButton:
        placed(new OptionButton(parent), c, index)->setCaption(all);
        return nullptr;
    case Kind::ListBox: {
        auto* list = placed(new ListBox(parent), c, index);
        for (int entry = 0; entry < c.words; ++entry)
            list->AddItem(linesOf(words, entry * c.wordsPerLine, c.wordsPerLine));
        list->setRightToLeft(c.rightToLeft);
        return nullptr;
    }
    case Kind::ListView: {
        auto* list = placed(new ListView(parent), c, index);
        for (int col = 0; col < c.columns; ++col)
            list->addColumnHeader(words[col], (c.width - 60) / c.columns);
        const int perRow = c.columns - 1 + c.wordsPerLine;
        for (int r = 0; r < c.words; ++r) {
            // Each row's first cell takes wordsPerLine tokens, one per line, and its other columns
            // − 1 cells take one token each; this matches perRow in tokens.
            const int first = c.columns + r * perRow;
            list->addItem(linesOf(words, first, c.wordsPerLine),
                          words.mid(first + c.wordsPerLine, c.columns - 1));
        }
        return nullptr;
    }
    case Kind::FlexGrid:
        fillGrid(placed(new FlexGrid(parent), c, index), c, words);
        return nullptr;
    case Kind::DataGrid: {
        auto* grid = placed(new DataGrid(parent), c, index);
        keep.emplace_back(dataModel(c, words));
        // The model is kept alive through `keep`.
        grid->setDataSource(static_cast<QAbstractItemModel*>(keep.back().get()));
        grid->setRightToLeft(c.rightToLeft);
        return nullptr;
    }
    case Kind::Frame: {
        auto* frame = placed(new Frame(parent), c, index);
        frame->setCaption(all);
        frame->setRightToLeft(c.rightToLeft);
        return frame;
    }
    case Kind::GroupBox: {
        auto* box = new QGroupBox(parent);
        // GroupBox and ScrollArea are plain Qt widgets placed in pixels, so twips are divided by
        // 15.
        box->setGeometry(c.left / 15, c.top / 15, c.width / 15, c.height / 15);
        return box;
    }
    case Kind::ScrollArea: {
        auto* area = new QScrollArea(parent);
        area->setFrameShape(QFrame::NoFrame);
        area->setGeometry(c.left / 15, c.top / 15, c.width / 15, c.height / 15);
        auto* content = new QWidget;
        content->resize(c.contentWidth / 15, c.contentHeight / 15);
        area->setWidget(content);
        // Children go into the content widget, so they are placed in content coordinates and
        // scroll with it.
        return content;
    }
    }
    return nullptr;
}

} // namespace

void build(const Form& form, QWidget* host, std::vector<std::unique_ptr<QObject>>& keep)
{
    host->setLayoutDirection(form.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // Where each container's children go.
    std::vector<QWidget*> holders(form.controls.size(), nullptr);
    for (int i = 0; i < form.controls.size(); ++i) {
        const int parent = form.controls[i].parent;
        // A parent's holder is read by index, so it must already have been made; this holds
        // because every container comes before its children.
        QWidget* widget = makeWidget(form, i, parent < 0 ? host : holders[parent], keep);
        holders[i] = widget;
    }
}

} // namespace FormCheck
