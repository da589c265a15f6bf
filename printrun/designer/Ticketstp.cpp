/*
 * Edits the ticket layouts in a designer window with ten lettered tabs, each one stored layout.
 * m_layouts starts from the program's layouts in m_inUse and takes the selected tab's layout from
 * its file; the preview in Frame1 shows it, one label per field. Clicking a field selects it for
 * the font and colour dialog and for a vertical offset set with the scroll bar. Apply stores the
 * layout and the tab's letter, then copies the layout back into m_inUse. m_loaded makes Form_Load
 * run before the first tab is shown, and m_selectingTab and m_settingScroll keep changes made in
 * code from coming back as user events.
 */
#include "printrun/designer/Ticketstp.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QScrollBar>
#include <QTabBar>
#include <cmath>
#include <limits>

#include "platform/barcode/BarcodeControl.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/Frame.h"
#include "platform/controls/Label.h"
#include "platform/controls/Line.h"
#include "platform/controls/ListView.h"
#include "platform/controls/PictureBox.h"
#include "platform/controls/Placement.h"
#include "platform/controls/Shape.h"
#include "platform/controls/TextBox.h"
#include "platform/files/Ansi.h"
#include "platform/fonts/FontSubstitutes.h"
#include "platform/runtime/Values.h"
#include "platform/ui/Dialogs.h"
#include "printrun/designer/CurrencyFiles.h"
#include "printrun/designer/DesignerHost.h"
#include "printrun/designer/FontColourDialog.h"
#include "printrun/designer/FontFaces.h"
#include "printrun/designer/TicketTypePictures.h"
#include "printrun/designer/ticketbas.h"
#include "printrun/engine/PrintRoutines.h"

using namespace platform;

namespace {

// Line break placed between the lines of every message text in this window.
const QString CrLf = QStringLiteral("\r\n");
// Window size in the units that all controls are placed in; Form_Load insets each panel by 10 on
// every side, giving 6085 by 4580.
constexpr int WindowWidth = 6105;
constexpr int WindowHeight = 4600;
// The offset bar runs from -3000 to 3000 so a field can move either way, with 0 meaning the field
// is not adjusted.
constexpr int ScrollRange = 3000;

// Every geometry in this window goes through this conversion, so the layout units above stay in
// one place.
int toPixels(int twips)
{
    return Label::toPixels(twips);
}

} // namespace

Ticketstp::Ticketstp(ticketbas& layouts, DesignerHost& host, PrintRoutines& engine, QWidget* parent)
    : QWidget(parent, Qt::Window), m_inUse(layouts), m_layouts(layouts), m_host(host),
      m_engine(engine)
{
    // Runs before any control or field label is built.
    FontSubstitutes::install();
    setObjectName(QStringLiteral("Ticketstp"));
    setWindowTitle(QStringLiteral("Rezuve Zoraziv"));
    setFixedSize(toPixels(WindowWidth), toPixels(WindowHeight));

    TabStrip1 = new QTabBar(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->setExpanding(false);
    TabStrip1->setDrawBase(true);
    // Tabs captioned A to J (64 + 1 gives 'A'); the tab's position, counted from 1, is the layout
    // number, and its caption letter is what Apply records as the ticket in use.
    for (int i = 1; i <= 10; ++i)
        TabStrip1->addTab(QString(QChar(64 + i)));
    TabStrip1->setGeometry(toPixels(60), toPixels(60), toPixels(5985), toPixels(390));

    // All five must run before Form_Load, which moves the panels Frame3, Frame4 and Frame5 and
    // fills the type and printer lists.
    createPreview();
    createControls();
    createTypePicker();
    createPrinterPicker();
    createAdvancedPanel();

    // Every change of the selected tab, by mouse or keyboard, shows that
    // tab's layout; selectTab() runs the change itself.
    connect(TabStrip1, &QTabBar::currentChanged, this, [this] {
        if (m_selectingTab)
            return;
        // A tab change that comes before the window is first shown runs Form_Load once, so the
        // panels and lists exist before the tab's layout loads.
        if (!m_loaded) {
            m_loaded = true;
            Form_Load();
        }
        TabStrip1_Click();
    });
}

Ticketstp::~Ticketstp() = default;

// ---------------------------------------------------------------------------
// Building the window

void Ticketstp::createPreview()
{
    Frame1 = placeControl<Frame>(this, QStringLiteral("Frame1"), 60, 480, 3300, 4050);

    // Drawn in creation order: outline, hole and perforation beneath the
    // field texts, the barcode on top.
    TicketTemplate = new Shape(Frame1);
    TicketTemplate->setObjectName(QStringLiteral("TicketTemplate"));
    TicketTemplate->setBackColor(0xFFFFFF);
    TicketTemplate->setBorderColor(0);

    // The string hole shows the window through it.
    TicketHole = new Shape(Frame1);
    TicketHole->setObjectName(QStringLiteral("TicketHole"));
    TicketHole->setShape(Shape::Circle);
    TicketHole->setBackStyle(Shape::Opaque);
    TicketHole->setBackColor(ColourValue::systemColour(ColourValue::ButtonFace));
    TicketHole->setBorderColor(0);
    TicketHole->Move(750, 985, 135, 135);

    Ticketperf = new Line(Frame1);
    Ticketperf->setObjectName(QStringLiteral("Ticketperf"));
    Ticketperf->setBorderStyle(2); // dashed, a tear-off line
    Ticketperf->setBorderColor(0);

    // All field labels start at the same spot and size.
    for (int i = 0; i < FieldCount; ++i) {
        Label* field = placeControl<Label>(Frame1, indexedName("Label1", i), 750, 295, 1710, 240);
        field->setWordWrap(false);
        field->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        field->setForeColor(0);
        field->setLineWidth(1);
        // The filter routes double clicks on a field to Label1_DblClick through eventFilter.
        field->installEventFilter(this);
        connect(field, &Label::Click, this, [this, i] { Label1_Click(i); });
        Label1[size_t(i)] = field;
    }

    Barcod1 = new BarcodeControl(Frame1);
    Barcod1->setObjectName(QStringLiteral("Barcod1"));

    // Hidden until a layout is shown.
    TicketTemplate->setVisible(false);
    TicketHole->setVisible(false);
    Ticketperf->setVisible(false);
}

void Ticketstp::createControls()
{
    Image1 = placeControl<PictureBox>(this, QStringLiteral("Image1"), 3480, 540, 1320, 900);
    // The picture is drawn at the box's own pixel size.
    Image1->setPicture(TicketTypePictures::ticketPicture(QSize(toPixels(1320), toPixels(900))));
    Image1->setToolTipText(QStringLiteral("Double Click to select Ticket Type"));
    Image1->setFrameShape(QFrame::NoFrame);
    // Double clicking the picture opens the type choice through eventFilter and Image1_DblClick.
    Image1->installEventFilter(this);

    // Label2[0] is the "Adjust" caption; Label2[1] shows the selected field's offset.
    Label2[0] = placeControl<Label>(this, QStringLiteral("Label2_0"), 4920, 600, 780, 255);
    Label2[0]->setCaption(QStringLiteral("Adjust"));
    Label2[0]->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label2[1] = placeControl<Label>(this, QStringLiteral("Label2_1"), 4920, 900, 780, 255);
    Label2[1]->setAlignment(Qt::AlignRight | Qt::AlignTop);

    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setGeometry(toPixels(5760), toPixels(540), toPixels(255), toPixels(2655));
    // Single and page steps are both 1, so each click on the bar moves the field by one unit.
    VScroll1->setRange(-ScrollRange, ScrollRange);
    VScroll1->setSingleStep(1);
    VScroll1->setPageStep(1);
    VScroll1->setValue(0);
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] {
        if (!m_settingScroll)
            VScroll1_Change();
    });

    Check1 = new QCheckBox(this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setGeometry(toPixels(3480), toPixels(1560), toPixels(2200), toPixels(285));
    // Connected to clicked, not toggled: Form_Load's setChecked does not run Check1_Click, only a
    // user's click does.
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });

    Command1 = placeControl<CommandButton>(this, QStringLiteral("Command1"), 3480, 1920, 2160, 375);
    Command1->setCaption(QStringLiteral("Edit Font/Colour"));
    Command1->setToolTipText(QStringLiteral("Changes the selected fields font & colour"));
    connect(Command1, &CommandButton::Click, this, [this] { Command1_Click(); });

    Label3 = placeControl<Label>(this, QStringLiteral("Label3"), 3480, 2430, 1000, 255);
    Text1 = placeControl<TextBox>(this, QStringLiteral("Text1"), 4500, 2385, 1140, 315);
    Label3->setVisible(false);
    Text1->setVisible(false);

    Command6 = placeControl<CommandButton>(this, QStringLiteral("Command6"), 3480, 2880, 2160, 375);
    Command6->setCaption(QStringLiteral("Reset all positions"));
    Command6->setToolTipText(QStringLiteral("Resets all your position changes for this ticket"));
    connect(Command6, &CommandButton::Click, this, [this] { Command6_Click(); });

    Command7 = placeControl<CommandButton>(this, QStringLiteral("Command7"), 3480, 3330, 2160, 375);
    Command7->setCaption(QStringLiteral("Advanced"));
    Command7->setToolTipText(QStringLiteral("Advanced field settings"));
    connect(Command7, &CommandButton::Click, this, [this] { Command7_Click(); });

    Command2 = placeControl<CommandButton>(this, QStringLiteral("Command2"), 3480, 4080, 1200, 420);
    Command2->setCaption(QStringLiteral("Apply"));
    Command2->setToolTipText(QStringLiteral("Save any changes"));
    connect(Command2, &CommandButton::Click, this, [this] { Command2_Click(); });

    Command3 = placeControl<CommandButton>(this, QStringLiteral("Command3"), 4800, 4080, 1215, 420);
    Command3->setCaption(QStringLiteral("Cancel"));
    Command3->setToolTipText(QStringLiteral("cancel any changes"));
    connect(Command3, &CommandButton::Click, this, [this] { Command3_Click(); });

    // Connected last: the box changes the exchange rate only once the
    // window is complete.
    connect(Text1, &TextBox::Change, this, [this] { Text1_Change(); });

    // Nothing is selected at start, so the style button, the bar and its caption stay off until
    // Label1_Click selects a field.
    Command1->setEnabled(false);
    VScroll1->setEnabled(false);
    Label2[0]->setEnabled(false);
}

// ---------------------------------------------------------------------------
// Load and tab change

void Ticketstp::selectTab(int index)
{
    // Tabs are numbered from 1; a number outside 1 to the tab count is ignored.
    if (index < 1 || index > TabStrip1->count())
        return;
    // The flag makes the currentChanged handler return, so the load below runs once per call, even
    // when the index was already current and no signal fires.
    m_selectingTab = true;
    TabStrip1->setCurrentIndex(index - 1);
    m_selectingTab = false;
    if (!m_loaded) {
        m_loaded = true;
        Form_Load();
    }
    TabStrip1_Click();
}

int Ticketstp::selectedTab() const
{
    // Counted from 1; used as the layout number for loading and saving.
    return TabStrip1->currentIndex() + 1;
}

QString Ticketstp::selectedTabCaption() const
{
    // The trimmed caption's first letter is the ticket letter, for example "A" for tab 1.
    return Values::trimBlanks(TabStrip1->tabText(TabStrip1->currentIndex()));
}

void Ticketstp::Form_Load()
{
    setFixedSize(toPixels(WindowWidth), toPixels(WindowHeight));
    // Each panel fills the window less a 10-unit margin on every side: 6085 by 4580.
    for (Frame* panel : {Frame3, Frame4, Frame5}) {
        panel->Move(10, 10, WindowWidth - 20, WindowHeight - 20);
        // A panel covers the window beneath it.
        panel->setBackColor(ColourValue::systemColour(ColourValue::ButtonFace));
    }
    Frame3->setVisible(false);
    Frame4->setVisible(false);
    Frame5->setVisible(false);

    fillTypeList();
    fillPrinterColumn();

    TicketTemplate->setVisible(false);
    TicketHole->setVisible(false);
    Ticketperf->setVisible(false);
    // Setting the box here does not run Check1_Click, because that handler is connected to
    // clicked.
    Check1->setChecked(true);

    // The copy starts from the program's layouts (file name, currency
    // values) and takes the selected tab's layout from the file.
    m_layouts = m_inUse;
    // Only the selected tab's layout is read into TicketBuffer; the rest of the copy comes from
    // m_inUse.
    m_layouts.LoadTicketFile(qint16(selectedTab()), m_layouts.TicketBuffer);
    ShowTicketPreview();
    UpdateTicket();

    resetAdvancedSettings();
}

void Ticketstp::TabStrip1_Click()
{
    // The layout loads here, and Form_Load then resets the copy from m_inUse and loads the same
    // tab again before the preview's texts are filled.
    m_layouts.LoadTicketFile(qint16(selectedTab()), m_layouts.TicketBuffer);
    ShowTicketPreview();
    UpdateTicket();
    Form_Load();
    FillTicketPreview();
    const QString caption = previewCaption(m_layouts.TicketBuffer.TicketType);
    // Unknown types give an empty caption, which leaves the previous caption in place.
    if (!caption.isEmpty())
        Frame1->setCaption(caption);
    // The freshly loaded layout counts as unchanged, so closing right away asks nothing.
    markShownAsStored();
}

// Types 0 to 6 each have a caption; any other type gives an empty string.
QString Ticketstp::previewCaption(int ticketType)
{
    switch (ticketType) {
    case 0:
        return QStringLiteral("A4 Swing tag");
    case 1:
        return QStringLiteral("A4 Mini adhesive");
    case 2:
        return QStringLiteral("A4 Euro swing tag");
    case 3:
        return QStringLiteral("Voxa thermal swing tag (34*76)");
    case 4:
        return QStringLiteral("Voxa thermal swng/adhv (56*38)");
    case 5:
        return QStringLiteral("A4 Mid adhesive");
    case 6:
        return QStringLiteral("A4 n21 adhesive");
    default:
        return QString();
    }
}

// ---------------------------------------------------------------------------
// Field editing

bool Ticketstp::isSelectable(int ticketType, int field)
{
    // Types 1 and 4 have fields 0 to 3, types 0, 2, 3, 5 and 6 have fields 0 to 8, and other types
    // have none. For example, field 5 on type 4 gives false, so a click on it only clears the
    // selection.
    switch (ticketType) {
    case 1:
    case 4:
        return field >= 0 && field <= 3;
    case 0:
    case 2:
    case 3:
    case 5:
    case 6:
        return field >= 0 && field <= 8;
    default:
        return false;
    }
}

int Ticketstp::selectedField() const
{
    // The selected field's index is kept as text in Label1[0]'s tag; a tag of "3" gives 3, and any
    // value outside 0 to FieldCount - 1 gives field 0.
    const qint64 field = Values::roundHalfEven(Values::numericValue(Label1[0]->Tag()));
    return field >= 0 && field < FieldCount ? int(field) : 0;
}

void Ticketstp::setScrollValue(int value)
{
    // Only the user's moves are field moves; a value set from here must not
    // come back as one (a stored offset beyond the bar's range would be cut
    // to the range).
    m_settingScroll = true;
    VScroll1->setValue(value);
    m_settingScroll = false;
}

void Ticketstp::Label1_Click(int Index)
{
    // Every frame is cleared and the controls are turned off first, so a click on a field that
    // can't be selected leaves nothing selected.
    for (Label* field : Label1)
        field->setFrameShape(QFrame::NoFrame);
    Command1->setEnabled(false);
    VScroll1->setEnabled(false);
    Label2[1]->setCaption(QString());
    Label2[0]->setEnabled(false);

    if (!isSelectable(m_layouts.TicketBuffer.TicketType, Index))
        return;

    Label* field = Label1[size_t(Index)];
    field->setFrameShape(QFrame::Box);
    field->setFrameShadow(QFrame::Plain);
    Command1->setEnabled(true);
    // Records the index for selectedField().
    Label1[0]->setTag(QString::number(Index));
    Label2[1]->setCaption(QString::number(FieldAdjust[size_t(Index)]));
    // Moves the bar to the field's stored offset without calling VScroll1_Change.
    setScrollValue(FieldAdjust[size_t(Index)]);
    VScroll1->setEnabled(true);
    Label2[0]->setEnabled(true);
}

void Ticketstp::ChangeStyle(qint16& Index)
{
    // Indexes outside the field array are ignored.
    if (Index < 0 || Index >= FieldCount)
        return;
    Label* field = Label1[size_t(Index)];
    FontColourDialog::Choice choice;
    // A face left blank goes to the dialog as an empty name, so no face row is highlighted and the
    // blank face stays blank unless the user picks one.
    choice.name = m_blankFace[size_t(Index)] ? QString() : field->FontName();
    choice.size = field->FontSize();
    choice.bold = field->FontBold();
    choice.italic = field->FontItalic();
    choice.underline = field->FontUnderline();
    choice.strikethru = field->FontStrikethru();
    choice.colour = field->ForeColor();
    // Cancelling the dialog leaves the field unchanged.
    if (!FontColourDialog::current().choose(choice, FontColourDialog::DefaultFlags))
        return;

    // A face left blank stays blank. A chosen face is drawn as the layout
    // will hold it, cut to its field, so that the preview shows the face
    // that prints.
    const QString stored = FontFaces::storedName(choice.name);
    if (!stored.isEmpty()) {
        field->setFontName(stored);
        m_blankFace[size_t(Index)] = false;
    }
    // The tooltip shows the name as chosen, not as it was cut for storage.
    field->setToolTipText(choice.name + QStringLiteral(" : ") + Values::signBlank(choice.size));
    // A size of 0 or less keeps the label's current size.
    if (choice.size > 0)
        field->setFontSize(choice.size);
    field->setFontBold(choice.bold);
    field->setFontItalic(choice.italic);
    field->setFontUnderline(choice.underline);
    field->setFontStrikethru(choice.strikethru);
    field->setForeColor(choice.colour);
}

void Ticketstp::Command1_Click()
{
    // Copied into a qint16 because ChangeStyle takes its index by reference.
    qint16 index = qint16(selectedField());
    ChangeStyle(index);
}

void Ticketstp::Check1_Click()
{
    // The field the box shows or hides depends on the type: field 6 for types 0 and 3, field 0 for
    // types 1, 4, 5 and 6, and none for any other type.
    const bool shown = Check1->isChecked();
    switch (m_layouts.TicketBuffer.TicketType) {
    case 0:
    case 3:
        Label1[6]->setVisible(shown);
        break;
    case 1:
    case 4:
    case 5:
    case 6:
        Label1[0]->setVisible(shown);
        break;
    default:
        break;
    }
}

void Ticketstp::VScroll1_Change()
{
    // The bar's value becomes the selected field's offset; the ±3000 range fits in the qint16
    // array.
    const int value = VScroll1->value();
    Label2[1]->setCaption(QString::number(value));
    FieldAdjust[size_t(selectedField())] = qint16(value);
    UpdateTicket();
}

void Ticketstp::Command6_Click()
{
    const Dialogs::Answer answer = Dialogs::current().message(
        QStringLiteral("This will reset all changed field positions on your ticket.") + CrLf +
            CrLf + QStringLiteral("are you sure?"),
        QStringLiteral("Reset Tag"), Dialogs::Icon::Question, Dialogs::Buttons::YesNo);
    if (answer != Dialogs::Answer::Yes)
        return;
    // Sets every field's offset to zero and redraws.
    FieldAdjust.fill(0);
    UpdateTicket();
}

void Ticketstp::reportFailure(const QString& title, const QString& text)
{
    Dialogs::current().message(text, title, Dialogs::Icon::Critical, Dialogs::Buttons::OK);
}

void Ticketstp::Command2_Click()
{
    // The preview's state is stored into TicketBuffer before it is written to the file.
    Store2TicketBuffer();
    const int tab = selectedTab();
    // A layout or letter that was not stored must not be reported as saved:
    // the window stays open with the changes, so the user can try again.
    if (!m_layouts.SaveTicketFile(qint16(tab), m_layouts.TicketBuffer)) {
        reportFailure(QStringLiteral("Ticket not saved"),
                      QStringLiteral("The ticket could not be saved.") + CrLf + CrLf +
                          m_layouts.lastError());
        return;
    }
    const QString letter = selectedTabCaption().left(1);
    // Writes "Ticket.use" with this letter, as the failure message below says.
    if (!PrintRoutines::SaveTicketUse(letter)) {
        // The letter in use stays; when it is this tab's, its stored layout
        // is the one in use all the same.
        if (letter == m_host.useTicketLetter())
            adoptAsLayoutInUse();
        reportFailure(QStringLiteral("Ticket not saved"),
                      QStringLiteral("The ticket was saved, but \"Ticket.use\" could not be "
                                     "written, so it is not the ticket in use."));
        return;
    }
    // Runs only once both the layout and the letter are stored. LoadFineTune takes the letter as a
    // number from 1, so 'A' gives 1 and 'J' gives 10, the same as the tab number.
    adoptAsLayoutInUse();
    // Marking the layout as stored means the hide below and any later close ask nothing.
    markShownAsStored();
    m_host.setUseTicketLetter(letter);
    m_host.LoadFineTune(letter.at(0).unicode() - 64);
    m_host.showLetterInUse(letter);
    Dialogs::current().message(QStringLiteral("Rezuve zoraziv is now set to use this") + CrLf +
                                   QStringLiteral("ticket for your next print run."),
                               QStringLiteral("Ticket Saved"), Dialogs::Icon::Information,
                               Dialogs::Buttons::OK);
    hide();
}

void Ticketstp::adoptAsLayoutInUse()
{
    // The whole buffer goes across; the exchange rate and symbols go only with type 2.
    m_inUse.TicketBuffer = m_layouts.TicketBuffer;
    // The dual-currency values go with a dual-currency layout, as loading it
    // at start-up would read them from "Euro.Dat" and "Symbol.Dat".
    if (m_layouts.TicketBuffer.TicketType == 2) {
        m_inUse.ExchangeRate = m_layouts.ExchangeRate;
        m_inUse.CurrencySymbol1 = m_layouts.CurrencySymbol1;
        m_inUse.CurrencySymbol2 = m_layouts.CurrencySymbol2;
    }
}

void Ticketstp::Command3_Click()
{
    const Dialogs::Answer answer = Dialogs::current().message(
        QStringLiteral("You will lose any changes made") + CrLf +
            QStringLiteral("to this ticket.") + CrLf + CrLf + QStringLiteral("cancel?"),
        QStringLiteral("Cancel?"), Dialogs::Icon::Exclamation, Dialogs::Buttons::YesNo);
    if (answer != Dialogs::Answer::Yes)
        return;
    hide();
}

bool Ticketstp::hasUnsavedChange() const
{
    // The exchange rate counts as a change only for a dual-currency layout.
    if (previewLayout() != m_storedLayout)
        return true;
    return m_layouts.TicketBuffer.TicketType == 2 && m_layouts.ExchangeRate != m_storedRate;
}

void Ticketstp::markShownAsStored()
{
    m_storedLayout = previewLayout();
    m_storedRate = m_layouts.ExchangeRate;
}

bool Ticketstp::mayClose()
{
    // A hidden window, or one with nothing changed, closes without asking.
    if (!isVisible() || !hasUnsavedChange())
        return true;
    // The question of "Cancel", with the choice to keep the change.
    const Dialogs::Answer answer = Dialogs::current().message(
        QStringLiteral("You will lose any changes made") + CrLf +
            QStringLiteral("to this ticket.") + CrLf + CrLf + QStringLiteral("Apply them first?"),
        QStringLiteral("Apply changes?"), Dialogs::Icon::Exclamation,
        Dialogs::Buttons::YesNoCancel);
    switch (answer) {
    case Dialogs::Answer::Yes:
        // "Apply" hides the window once all is stored; a failure it
        // reported keeps the window and its change.
        Command2_Click();
        // Still visible means Apply reported a failure, so closing is refused and the change kept.
        return !isVisible();
    case Dialogs::Answer::No:
        hide();
        return true;
    default:
        // Cancel, or dismissing the box, keeps the window open.
        return false;
    }
}

void Ticketstp::closeEvent(QCloseEvent* event)
{
    // Closing the window hides it once nothing unsaved goes unasked: the
    // window stays loaded for the next "Tag Design".
    if (mayClose())
        event->accept();
    else
        event->ignore();
}

void Ticketstp::showEvent(QShowEvent* event)
{
    // Shown before any tab was selected: the window loads on the first tab.
    if (!m_loaded) {
        m_loaded = true;
        Form_Load();
    }
    QWidget::showEvent(event);
}

bool Ticketstp::eventFilter(QObject* watched, QEvent* event)
{
    // Only double clicks on the picture or on a field label are handled here, and they are
    // consumed.
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == Image1) {
            Image1_DblClick();
            return true;
        }
        for (int i = 0; i < FieldCount; ++i) {
            if (watched == Label1[size_t(i)]) {
                Label1_DblClick(i);
                return true;
            }
        }
    }
    // Every other event goes on to the watched control.
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Dual-currency ticket

void Ticketstp::Label1_DblClick(int Index)
{
    // Only a dual-currency layout (type 2) reacts.
    if (m_layouts.TicketBuffer.TicketType != 2)
        return;
    // Fields 6 and 8 hold the two currency symbols; the prompt starts from the first character of
    // the field's current text. For other fields the symbols stay as they are.
    if (Index == 6 || Index == 8) {
        const QString answer = Dialogs::current().input(
            QStringLiteral("please enter currency symbol"), QStringLiteral("Change Symbol"),
            Label1[size_t(Index)]->Caption().left(1));
        // "Symbol.Dat" holds single-byte text only.
        const QString problem = Ansi::typedTextProblem(QStringLiteral("Currency symbol"), answer);
        if (!problem.isEmpty()) {
            Dialogs::current().message(problem, QStringLiteral("Change Symbol"),
                                       Dialogs::Icon::Critical);
            return;
        }
        if (Index == 6)
            m_layouts.CurrencySymbol1 = answer;
        else
            m_layouts.CurrencySymbol2 = answer;
    }
    // Both symbols are written together; a failure is reported, and the preview still shows the
    // new symbols.
    rewriteSymbolFile();
    FillTicketPreview();
}

void Ticketstp::rewriteSymbolFile()
{
    QString error;
    if (!CurrencyFiles::writeSymbols(m_layouts.CurrencySymbol1, m_layouts.CurrencySymbol2, &error))
        reportFailure(QStringLiteral("Change Symbol"),
                      QStringLiteral("The currency symbols could not be saved.") + CrLf + CrLf +
                          error);
}

void Ticketstp::Text1_Change()
{
    // A rate that isn't finite or doesn't fit a float becomes 0, so the stored rate is always a
    // finite float: "1.15" gives 1.15, "1e40" gives 0.
    const double rate = Values::numericValue(Text1->Text());
    m_layouts.ExchangeRate =
        std::isfinite(rate) && std::fabs(rate) <= std::numeric_limits<float>::max() ? float(rate)
                                                                                    : 0.0f;
    FillTicketPreview();
}
