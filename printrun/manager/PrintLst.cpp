/*
 * A main window for viewing and editing one ticket run file as a list, kept as a single instance
 * in a static QPointer. Open creates or reuses it, and joins its ListSaved and Unloaded signals to
 * the caller's refresh only when the window is newly made. OpenFile then reads the file through
 * RunFileEditor and shows the window. The file's state is recorded in m_fileState when read and
 * after each save; Save compares it with the file now in confirmWriteOverChange, and SaveList
 * keeps tickets appended meanwhile to a held run. The delete menu removes the top rows or the
 * selected rows, and the status bar shows the row and selection counts.
 */
#include "printrun/manager/PrintLst.h"

#include "platform/controls/ListView.h"
#include "platform/controls/StatusBar.h"
#include "platform/fonts/FontSubstitutes.h"
#include "platform/ui/Dialogs.h"
#include "printrun/manager/RunFileEditor.h"
#include "printrun/manager/RunHandOver.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTreeWidgetItem>

using namespace platform;

namespace {

const QString CaptionText = QStringLiteral("Edit Ticket Run");
const QString NewLines = QStringLiteral("\r\n\r\n");
// Twips per pixel, used to turn the design sizes into pixels: 11100 twips wide gives 740 pixels.
constexpr int TwipsPerPixel = 15;

// Room left for the window's borders, menu and status bar.
constexpr int ListWidthMargin = 100;
// Both margins are in twips and are taken from the window's outer size in Form_Resize.
constexpr int ListHeightMargin = 1080;

// Status bar panels.
constexpr int RowCountPanel = 2;
// Numbers of the status bar panels whose text the two counts replace.
constexpr int SelectedCountPanel = 4;

QPointer<PrintLst>& instance()
{
    // Made on first use; the QPointer turns null when the window is deleted on close, so load then
    // makes a new one.
    static QPointer<PrintLst> editor;
    return editor;
}

} // namespace

PrintLst::PrintLst(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("PrintLst"));
    setWindowTitle(CaptionText);
    resize(11100 / TwipsPerPixel, 5400 / TwipsPerPixel);
    // The design font of the window, which the column widths were made for.
    FontSubstitutes::install();
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("PrintLstClient"));
    setCentralWidget(client);
    ListView1 = new ListView(client);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->Move(0, 0, 10995, 4320);
    // Narrow columns keep their design widths; 0 hides a column.
    ListView1->header()->setMinimumSectionSize(0);
    // Several rows may be selected: "Selected tickets" deletes them all.
    ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Mouse events of a tree view arrive at its viewport and key presses at the view itself, so
    // both are filtered.
    m_listViewport = ListView1->viewport();
    ListView1->installEventFilter(this);
    m_listViewport->installEventFilter(this);
    // Without tracking, MouseMove reaches the filter only while a button is held.
    m_listViewport->setMouseTracking(true);
    connect(ListView1, &ListView::ColumnClick, this, &PrintLst::ListView1_ColumnClick);

    StatusBar1 = new StatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    setStatusBar(StatusBar1);

    createMenus();
    // Runs once the widgets exist, because it adds the columns and the status panels to them.
    Form_Load();
}

PrintLst::~PrintLst()
{
    // The list's events stop reaching this window before its children go.
    ListView1->removeEventFilter(this);
    m_listViewport->removeEventFilter(this);
}

PrintLst* PrintLst::loaded()
{
    // Null while no editor window exists.
    return instance().data();
}

PrintLst& PrintLst::load()
{
    QPointer<PrintLst>& editor = instance();
    if (!editor) {
        // Top-level with no parent; being deleted on close clears the QPointer.
        editor = new PrintLst;
        editor->setAttribute(Qt::WA_DeleteOnClose);
    }
    return *editor;
}

PrintLst& PrintLst::Open(const QString& FName, QObject* context,
                         const std::function<void()>& refresh)
{
    // Read before load(), which would make the window and hide that it is new.
    const bool fresh = loaded() == nullptr;
    PrintLst& editor = load();
    // Connected only for a new window, so opening a second file into a live editor does not run
    // refresh twice per signal; the connections end with context.
    if (fresh) {
        connect(&editor, &PrintLst::ListSaved, context, [refresh] { refresh(); });
        connect(&editor, &PrintLst::Unloaded, context, [refresh] { refresh(); });
    }
    // A reused editor's list is replaced, along with any unsaved edits in it.
    editor.OpenFile(FName);
    return editor;
}

void PrintLst::createMenus()
{
    Menu_File = menuBar()->addMenu(QStringLiteral("&File"));
    Menu_File->setObjectName(QStringLiteral("Menu_File"));
    Menu_File_Reload =
        Menu_File->addAction(QStringLiteral("ReLoad"), this, &PrintLst::Menu_File_Reload_Click);
    Menu_File_Reload->setObjectName(QStringLiteral("Menu_File_Reload"));
    Menu_File_Save =
        Menu_File->addAction(QStringLiteral("Save"), this, &PrintLst::Menu_File_Save_Click);
    Menu_File_Save->setObjectName(QStringLiteral("Menu_File_Save"));
    Menu_File->addSeparator();
    Menu_File_Exit =
        Menu_File->addAction(QStringLiteral("Exit"), this, &PrintLst::Menu_File_Exit_Click);
    Menu_File_Exit->setObjectName(QStringLiteral("Menu_File_Exit"));

    Menu_Delete = menuBar()->addMenu(QStringLiteral("&Delete"));
    Menu_Delete->setObjectName(QStringLiteral("Menu_Delete"));
    Menu_Delete_Delete1toN = Menu_Delete->addAction(QStringLiteral("Amount?"), this,
                                                    &PrintLst::Menu_Delete_Delete1toN_Click);
    Menu_Delete_Delete1toN->setObjectName(QStringLiteral("Menu_Delete_Delete1toN"));
    Menu_Delete_DeleteSelected = Menu_Delete->addAction(
        QStringLiteral("Selected tickets"), this, &PrintLst::Menu_Delete_DeleteSelected_Click);
    Menu_Delete_DeleteSelected->setObjectName(QStringLiteral("Menu_Delete_DeleteSelected"));
}

void PrintLst::Form_Load()
{
    // The list starts without columns; the fourteen are built here.
    for (const RunFileEditor::ColumnInfo& column : RunFileEditor::Columns)
        ListView1->addColumnHeader(QString::fromLatin1(column.heading), column.widthTwips,
                                   column.alignment);

    StatusBar1->addPanel(QStringLiteral("Total Tickets"), QString(), 1000);
    StatusBar1->addPanel(QStringLiteral("?"), QString(), 800);
    StatusBar1->addPanel(QStringLiteral("Total Selected"), QString(), 1200);
    StatusBar1->addPanel(QStringLiteral("1"), QString(), 800);
}

void PrintLst::OpenFile(const QString& FName)
{
    CurrentRunFile = FName;
    // The path is kept before loading, because the save and reload menus work on CurrentRunFile.
    LoadList(FName);
    setWindowTitle(CaptionText + QStringLiteral(" (") + FName + QStringLiteral(")"));
    show();
    raise();
    activateWindow();
}

void PrintLst::LoadList(const QString& path)
{
    ListView1->clearItems();
    // The state is taken before the read, so a write landing between the two shows as a change at
    // save time.
    m_fileState = RunFileEditor::stateOf(path);
    const RunFileEditor::ReadResult file = RunFileEditor::read(path);
    // A file not found leaves the list cleared.
    if (!file.found)
        return;
    for (const RunFileEditor::Row& row : file.rows)
        ListView1->addItem(row.first(), row.mid(1));
    showRowCount();
}

bool PrintLst::SaveList(const QString& path)
{
    QList<RunFileEditor::Row> rows;
    rows.reserve(ListView1->itemCount());
    // Rows are numbered from 1 and columns from 0, and each row is read back in full for the file.
    for (int index = 1; index <= ListView1->itemCount(); ++index) {
        RunFileEditor::Row row;
        for (int column = 0; column < RunFileEditor::ColumnCount; ++column)
            row.append(ListView1->subItem(index, column));
        rows.append(row);
    }
    // The watch joins a run taken meanwhile to the end of the held run it
    // prints next; those tickets are not this list's to drop.
    QByteArray following;
    // Only a save over the opened held run carries these bytes; saving under any other path writes
    // the list alone.
    if (path == CurrentRunFile && isHeldRun())
        following = RunFileEditor::addedSince(RunFileEditor::stateOf(path), m_fileState);
    QString error;
    if (!RunFileEditor::write(path, rows, &error, following)) {
        // On failure m_fileState is left as it was, so the next save still compares with the state
        // first read.
        Dialogs::current().message(QStringLiteral("The ticket run could not be saved.") + NewLines +
                                       error,
                                   QStringLiteral("Save"), Dialogs::Icon::Critical);
        return false;
    }
    // Taken again after writing, so the next save does not mistake this write for someone else's
    // change.
    m_fileState = RunFileEditor::stateOf(path);
    // ListSaved reaches the refresh given to Open.
    emit ListSaved(path);
    return true;
}

void PrintLst::Menu_File_Reload_Click()
{
    const Dialogs::Answer answer = Dialogs::current().message(
        QStringLiteral("Reload ") + CurrentRunFile + QStringLiteral("?") + NewLines +
            QStringLiteral("Note, Any changes made will be lost."),
        QStringLiteral("Reload"), Dialogs::Icon::Exclamation, Dialogs::Buttons::YesNo);
    // OpenFile reads the file again, resetting both the list and m_fileState.
    if (answer == Dialogs::Answer::Yes)
        OpenFile(CurrentRunFile);
}

void PrintLst::Menu_File_Save_Click()
{
    const Dialogs::Answer answer = Dialogs::current().message(
        QStringLiteral("Save ") + CurrentRunFile + QStringLiteral("?") + NewLines +
            QStringLiteral("Note, this will overwrite existing file."),
        QStringLiteral("Save"), Dialogs::Icon::Exclamation, Dialogs::Buttons::YesNo);
    // The change check runs only after Yes, and a No to either question leaves the file untouched.
    if (answer == Dialogs::Answer::Yes && confirmWriteOverChange())
        SaveList(CurrentRunFile);
}

bool PrintLst::confirmWriteOverChange()
{
    const RunFileEditor::FileState now = RunFileEditor::stateOf(CurrentRunFile);
    // Unchanged since it was read or last saved: no question is asked.
    if (now == m_fileState)
        return true;
    // Tickets joined to a held run are kept after the list (SaveList).
    const bool held = isHeldRun();
    // A held run that only grew since then is saved without asking, because the tickets added to
    // it are kept after the list.
    if (held && RunFileEditor::extends(now, m_fileState))
        return true;
    // For any other change to a held run that still exists, the user chooses whether the list
    // joins the tickets now there.
    if (held && now.exists) {
        const QString text =
            CurrentRunFile +
            QStringLiteral(" holds other tickets now: the run that was opened was printed or "
                           "deleted.") +
            NewLines + QStringLiteral("Save the list to wait with them?");
        return Dialogs::current().message(text, QStringLiteral("Save"), Dialogs::Icon::Exclamation,
                                          Dialogs::Buttons::YesNo) == Dialogs::Answer::Yes;
    }
    // A waiting run that was printed meanwhile would be printed twice; a run
    // or reprint file written anew meanwhile would be lost.
    const QString text =
        m_fileState.exists && !now.exists
            ? CurrentRunFile +
                  QStringLiteral(" is gone: it was printed or deleted after it was opened.") +
                  NewLines + QStringLiteral("Save the list as a new ") + CurrentRunFile +
                  QStringLiteral("?")
            : CurrentRunFile + QStringLiteral(" has changed since it was opened.") + NewLines +
                  QStringLiteral("Overwrite it with the list?");
    // Yes overwrites or recreates the file; No stops the save.
    return Dialogs::current().message(text, QStringLiteral("Save"), Dialogs::Icon::Exclamation,
                                      Dialogs::Buttons::YesNo) == Dialogs::Answer::Yes;
}

bool PrintLst::isHeldRun() const
{
    // Only the file name is compared, without regard to case, so the folder of the run does not
    // matter.
    return QFileInfo(CurrentRunFile)
               .fileName()
               .compare(RunHandOver::HeldName, Qt::CaseInsensitive) == 0;
}

void PrintLst::Menu_File_Exit_Click()
{
    // close() runs closeEvent, which emits Unloaded.
    Unload();
}

void PrintLst::Menu_Delete_Delete1toN_Click()
{
    const QString answer = Dialogs::current().input(
        QStringLiteral("Please enter how many tickets to delete?") + NewLines +
            QStringLiteral("Tickets will be deleted from the top down"),
        QStringLiteral("Delete Tickets"), QStringLiteral("0"));
    const qint64 count = RunFileEditor::deleteCount(answer);
    // A count of zero or less deletes nothing.
    if (count <= 0)
        return;
    // The top rows go in one step; a count past the end takes them all.
    const int last = int(qMin<qint64>(count, ListView1->itemCount()));
    QList<QTreeWidgetItem*> top;
    top.reserve(last);
    // Items are gathered before any is removed, so the 1-based indexes do not shift while
    // collecting.
    for (int index = 1; index <= last; ++index)
        top.append(ListView1->item(index));
    ListView1->removeItems(top);
    showRowCount();
    ListView1_SelectedCount();
}

void PrintLst::Menu_Delete_DeleteSelected_Click()
{
    // The rows selected now go in one step; the first row left after the
    // first of them (else the last row) is then the one selected.
    ListView1->removeItems(ListView1->selectedItems());
    showRowCount();
    // The selection changed with the rows: the count follows at once, not
    // at the next mouse move over the list.
    ListView1_SelectedCount();
}

void PrintLst::ListView1_ColumnClick(int columnIndex)
{
    // ColumnClick numbers columns from 1 and the sort key from 0, so clicking the first column
    // sorts on key 0.
    ListView1->setSortKey(columnIndex - 1);
    ListView1->setSorted(true);
}

void PrintLst::ListView1_SelectedCount()
{
    int count = 0;
    // Every row is checked, so the count holds whichever way the selection changed.
    for (int index = 1; index <= ListView1->itemCount(); ++index) {
        if (ListView1->item(index)->isSelected())
            ++count;
    }
    StatusBar1->setPanelText(SelectedCountPanel, QString::number(count));
}

void PrintLst::Unload()
{
    close();
}

void PrintLst::Form_Resize()
{
    const QRect outer = frameGeometry();
    // The outer size is taken in twips: a 740 by 360 pixel frame gives 11100 by 5400, so the list
    // becomes 11000 wide and 4320 high.
    const int outerWidth = outer.width() * TwipsPerPixel;
    const int outerHeight = outer.height() * TwipsPerPixel;
    ListView1->setTop(0);
    ListView1->setWidth(qMax(0, outerWidth - ListWidthMargin));
    // The height is left alone when the window is too short for the margin, so it never goes
    // negative.
    if (outerHeight > ListHeightMargin)
        ListView1->setHeight(outerHeight - ListHeightMargin);
}

void PrintLst::showRowCount()
{
    StatusBar1->setPanelText(RowCountPanel, QString::number(ListView1->itemCount()));
}

void PrintLst::closeEvent(QCloseEvent* event)
{
    // Only an accepted close emits Unloaded, and m_unloaded keeps it to one emission.
    QMainWindow::closeEvent(event);
    if (event->isAccepted() && !m_unloaded) {
        m_unloaded = true;
        emit Unloaded();
    }
}

void PrintLst::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

bool PrintLst::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ListView1 || watched == m_listViewport) {
        switch (event->type()) {
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
            // Counted once the list has handled the event, so that the
            // count includes the selection the click or key just made.
            QMetaObject::invokeMethod(this, &PrintLst::ListView1_SelectedCount,
                                      Qt::QueuedConnection);
            break;
        default:
            break;
        }
    }
    // The event goes on to the base filter rather than being consumed here.
    return QMainWindow::eventFilter(watched, event);
}
