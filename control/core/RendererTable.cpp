/*
 * Sorts host controls into rendering kinds by their type name, and holds each kind's renderer and
 * placing functions in one process-wide table. Small predicates and a table of grid names decide
 * which names belong to each kind. The table lists the kinds in the order they are tested.
 * Renderer sources fill in their rows through add and addPlacing from static initialisers. match
 * and matchType return the first row whose predicate accepts the name.
 */
#include "control/core/RendererTable.h"

#include <QWidget>

#include "platform/controls/FormMember.h"

using namespace platform;

namespace {

// Names compare exactly and case-sensitively, so "textbox" matches nothing. An empty list yields
// false.
bool isAnyOf(const QString& type, std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        if (type == QLatin1String(name))
            return true;
    }
    return false;
}

bool isText(const QString& t)
{
    return isAnyOf(t, {"Label", "TextBox", "MaskEdBox", "ComboBox"});
}
bool isFileList(const QString& t)
{
    return isAnyOf(t, {"FileListBox"});
}
bool isLine(const QString& t)
{
    return isAnyOf(t, {"Line"});
}
bool isCheckOption(const QString& t)
{
    return isAnyOf(t, {"CheckBox", "OptionButton"});
}
bool isListView(const QString& t)
{
    return isAnyOf(t, {"ListView"});
}
bool isPicture(const QString& t)
{
    return isAnyOf(t, {"Image", "PictureBox", "MSChart"});
}
bool isShape(const QString& t)
{
    return isAnyOf(t, {"Shape"});
}
bool isFrame(const QString& t)
{
    return isAnyOf(t, {"Frame"});
}
bool isListBox(const QString& t)
{
    return isAnyOf(t, {"ListBox"});
}
// The grid kinds: each type name drawn as a grid, with its renderer kind
// and whether the grid's RightToLeft is read (a flexible grid's always is;
// of the data-bound grids only a DataGrid's).
struct GridName
{
    const char* name;
    RenderKind kind;
    bool readsRightToLeft;
};
// Both "vsFlexGrid" and "VSFlexGrid" are listed because the comparison is case-sensitive. The flag
// is read per name: "DBGrid" gives false, "DataGrid" true.
constexpr GridName GridNames[] = {
    {"MSFlexGrid", RenderKind::FlexGrid, true}, {"MSHFlexGrid", RenderKind::FlexGrid, true},
    {"vsFlexGrid", RenderKind::FlexGrid, true}, {"VSFlexGrid", RenderKind::FlexGrid, true},
    {"DBGrid", RenderKind::DataGrid, false},    {"DataGrid", RenderKind::DataGrid, true},
    {"TDBGrid", RenderKind::DataGrid, false},
};

// Returns a pointer into the static array, valid for the whole process, or null for an unlisted
// name such as "MyFlexGrid".
const GridName* gridNamed(const QString& type)
{
    for (const GridName& grid : GridNames) {
        if (type == QLatin1String(grid.name))
            return &grid;
    }
    return nullptr;
}

bool isGridOf(const QString& t, RenderKind kind)
{
    const GridName* grid = gridNamed(t);
    return grid && grid->kind == kind;
}
bool isFlexGrid(const QString& t)
{
    return isGridOf(t, RenderKind::FlexGrid);
}
bool isDataGrid(const QString& t)
{
    return isGridOf(t, RenderKind::DataGrid);
}
bool isRichText(const QString& t)
{
    return isAnyOf(t, {"RichTextBox"});
}

} // namespace

std::array<RendererRow, RendererTable::KindCount>& RendererTable::table()
{
    // A function-local static is built on first use, so add calls from other files' static
    // initialisers find it ready whatever their order. No type name appears in two rows, so at
    // most one row accepts a name.
    static std::array<RendererRow, KindCount> rows{{
        {RenderKind::Text, isText, AbortTest::After},
        {RenderKind::FileList, isFileList, AbortTest::Before},
        {RenderKind::Line, isLine, AbortTest::Before},
        {RenderKind::CheckOption, isCheckOption, AbortTest::Before},
        {RenderKind::ListView, isListView, AbortTest::None},
        {RenderKind::Picture, isPicture, AbortTest::None},
        {RenderKind::Shape, isShape, AbortTest::None},
        {RenderKind::Frame, isFrame, AbortTest::None},
        {RenderKind::ListBox, isListBox, AbortTest::None},
        {RenderKind::FlexGrid, isFlexGrid, AbortTest::None},
        {RenderKind::DataGrid, isDataGrid, AbortTest::None},
        {RenderKind::RichText, isRichText, AbortTest::None},
    }};
    return rows;
}

const std::array<RendererRow, RendererTable::KindCount>& RendererTable::rows()
{
    return table();
}

const RendererRow* RendererTable::match(const QWidget* control)
{
    // A null control yields null without its type name being read.
    return control ? matchType(FormMember::typeName(control)) : nullptr;
}

const RendererRow* RendererTable::matchType(const QString& typeName)
{
    for (const RendererRow& row : table()) {
        if (row.matches(typeName))
            return &row;
    }
    return nullptr;
}

bool RendererTable::add(RenderKind kind, Renderer draw)
{
    // Every row of the kind is updated, and there is one per kind; a later registration replaces
    // an earlier one.
    for (RendererRow& row : table()) {
        if (row.kind == kind)
            row.draw = draw;
    }
    // Always true, so the call can initialise a namespace-scope const bool.
    return true;
}

bool RendererTable::addPlacing(RenderKind kind, EntryRule entry, PageTest startsNewPage,
                               LeastTop leastTop, Reach reach)
{
    for (RendererRow& row : table()) {
        if (row.kind == kind) {
            row.entry = entry;
            row.startsNewPage = startsNewPage;
            row.leastTop = leastTop;
            row.reach = reach;
        }
    }
    return true;
}

bool RendererTable::isGrid(const QString& type)
{
    // A further "*FlexGrid" is collected and placed like a grid, though no
    // renderer draws it.
    return gridNamed(type) || type.endsWith(QLatin1String("FlexGrid"));
}

bool RendererTable::gridReadsRightToLeft(const QString& type)
{
    // "MyFlexGrid" passes isGrid by its suffix, but it is not in GridNames, so this returns false.
    const GridName* grid = gridNamed(type);
    return grid && grid->readsRightToLeft;
}

bool RendererTable::isGridKind(const QString& type)
{
    return isGrid(type) || isListView(type);
}

bool RendererTable::gridLike(const QString& type, bool sideBySide)
{
    // A "ListView" gives true when sideBySide is false; any type gives false when sideBySide is
    // true.
    return !sideBySide && isGridKind(type);
}
