/*
 * Runs a walk-through help window for the main window: a menu of topics, each a fixed series of
 * numbered steps held in one static table, shown one step at a time. Choosing a topic tags its
 * picture "1" and shows step 1. Command1_Click clears the previous highlights, moves the step
 * number and finds the chosen topic again by those tags. showStep then paints the main-window
 * controls the step names before showing its title and text. The menu frame and the step frame
 * share one place, and only one is visible at a time. Closing, by button or by window, goes
 * through Unload, which runs once, restores the main window's colours and hides the window.
 */
#include "entry/window/WTHelp.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <vector>

#include "entry/window/Artwork.h"
#include "entry/window/MainFrm.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/Frame.h"
#include "platform/controls/Label.h"
#include "platform/controls/Line.h"
#include "platform/controls/PictureBox.h"
#include "platform/controls/Placement.h"
#include "platform/controls/Shape.h"
#include "platform/controls/TextBox.h"
#include "platform/fonts/FontSubstitutes.h"
#include "platform/runtime/Values.h"

using namespace platform;

namespace {

// The colour is packed into one integer with red in the lowest byte. For example, rgb(192, 192,
// 192) is 192 + 49152 + 12582912 = 12632256.
constexpr qint32 rgb(int red, int green, int blue)
{
    return red + 256 * green + 65536 * blue;
}

// The band colour shown while the topic menu is up.
const qint32 MenuBand = rgb(192, 192, 192);

// Step texts are stored with these CRLF breaks; showStep turns them into "\n" for the text box.
const QString Br = QStringLiteral("\r\n");
// A paragraph is followed by an empty line.
const QString Gap = Br + Br;

// The main-window controls a step colours, by their indexes.
struct Marks
{
    // Each list holds indexes into the main window's array of the same name. label1 and label3
    // take the topic's caption colour; combo1, text1 and text2 take its field colour.
    std::vector<int> label1;
    std::vector<int> label3;
    std::vector<int> combo1;
    std::vector<int> text1;
    std::vector<int> text2;
};

struct StepPage
{
    // Shown as given in Label3 when the step opens.
    const char* title;
    Marks marks;
    // Paragraphs are separated by Gap and lines by Br.
    QString text;
};

struct TopicPage
{
    // The name is drawn on the topic's menu picture.
    const char* name;
    // The band colour is used for Shape2 while the topic is open, and lightened for the picture
    // background.
    qint32 band;
    // Caption colour for the main-window labels a step marks.
    qint32 captionColour;
    // Field colour for the main-window combos and text boxes a step marks.
    qint32 fieldColour;
    // Step n is element n - 1, and the number of steps is what lastStep returns.
    std::vector<StepPage> steps;
};

// Both ends are included: range(0, 6) gives the seven indexes 0 to 6, and it is empty when first
// is greater than last.
std::vector<int> range(int first, int last)
{
    std::vector<int> indexes;
    for (int index = first; index <= last; ++index)
        indexes.push_back(index);
    return indexes;
}

// The function-local static builds the table once, on first use, and returns the same table
// afterwards.
const std::vector<TopicPage>& topics()
{
    // Table order is topic index order, which matches the icons array and the Image1 pictures in
    // the constructor. The Print File topic's caption and field colours are 0, and its steps mark
    // no controls, so those colours are never applied.
    static const std::vector<TopicPage> pages{
        {"New Tickets",
         rgb(128, 128, 255),
         rgb(128, 128, 255),
         rgb(192, 192, 255),
         {
             {"New tickets - Step 1 /Info",
              {},
              QStringLiteral("New tickets are for tickets that have never been made before. "
                             "If you want more of a ticket you have made already, use the "
                             "'Look Up' screen instead.") +
                  Gap +
                  QStringLiteral("From this screen you can also create and change colours and "
                                 "size scales, and the dropdown arrow on each field calls up "
                                 "the history of what was entered there.") +
                  Gap + QStringLiteral("{End of Step 1}")},
             {"New tickets - Step 2 /Inputing Ticket 'Title",
              {{0, 1}, {}, {0, 1}, {}, {}},
              QStringLiteral("Title lines. The two title lines, highlighted in blue, take your "
                             "company name or the like. The Font/Style and colour of each line "
                             "can be changed. Each line is limited to 16 characters.") +
                  Gap + QStringLiteral("{End of Step 2}")},
             {"New tickets - Step 3 /Inputing Ticket 'Supplier",
              {{2}, {}, {2}, {}, {}},
              QStringLiteral("Supplier. Here you enter the supplier name. This field is limited "
                             "to 15 characters.") +
                  Gap + Gap + QStringLiteral("{End of Step 3}")},
             {"New tickets - Step 4 /Inputing Ticket 'Description",
              {{3}, {}, {3}, {}, {}},
              QStringLiteral("Description. Here you enter the description. This field is "
                             "limited to 12 characters. The colour you choose will be "
                             "displayed on the ticket infront of the description.") +
                  Gap + Gap + QStringLiteral("{End of Step 4}")},
             {"New tickets - Step 5 /Inputing Ticket 'Colour",
              {{4}, {}, {4}, {}, {}},
              QStringLiteral("Colour. Here you choose the colour from the colours already set "
                             "up. The button to the right of the box lets you add or change "
                             "colours. The colour will be printed on the ticket in front of "
                             "the description.") +
                  Gap + QStringLiteral("{End of Step 5}")},
             {"New tickets - Step 6 /Inputing Ticket 'Fit",
              {{5}, {}, {5}, {}, {}},
              QStringLiteral("Fit. Here you enter the Fit. The fit you choose will be displayed "
                             "on the ticket after the size.") +
                  Gap + QStringLiteral("{End of Step 6}")},
             {"New tickets - Step 7 /Inputing Ticket 'Size",
              {{6}, {}, {6}, {}, {}},
              QStringLiteral("Size scale. Here you choose the size scale from the scales "
                             "already set up. The button to the right of the box lets you add "
                             "or change size scales. The size will be printed on the ticket in "
                             "front of the fit, and its Font/Style and colour can be changed. "
                             "The size scale you choose is shown at the bottom of the window.") +
                  Gap + QStringLiteral("{End of Step 7}")},
             {"New tickets - Step 8 /Inputing Ticket 'Price",
              {{7}, {}, {}, {0}, {}},
              QStringLiteral("Price. Here you select the price to be displayed on the ticket. "
                             "The Font/Style and colour can be changed for this field.") +
                  Gap + QStringLiteral("{End of Step 8}")},
             {"New tickets - Step 9 /Inputing Ticket 'Barcode",
              {{8}, {}, {}, {1}, {}},
              QStringLiteral("The barcode is automaticaly produced for the ticket.") + Gap +
                  QStringLiteral(" The format of the barcode digit is...") + Gap +
                  QStringLiteral("9, Record number, Size number, Check Digit") + Br +
                  QStringLiteral("Eg. 90012037 is 9, record number 0012, size number 03 (the "
                                 "second size of the scale) and check digit 7.") +
                  Gap + QStringLiteral("{End of Step 9}")},
             {"New tickets - Step 10 /Inputing Ticket 'Qty",
              {{}, range(0, 6), {}, {}, range(0, 6)},
              QStringLiteral("Ticket Quantitys. Here enter in the quantity of tickets you want "
                             "to produce for each size scale. The size scale being displayed "
                             "was picked earlier in step 7.") +
                  Gap + QStringLiteral("{End of Step 10}")},
             {"New tickets - Step 11 /Inputing Ticket 'Accept",
              {},
              QStringLiteral("Once the quantities are entered, check the fields and the ticket "
                             "preview, then press Accept. When a new ticket is made, disk icons "
                             "flash briefly around the ticket preview. The 'Ticket print file' "
                             "button shows the tickets waiting to be printed.") +
                  Gap + QStringLiteral("{End of 'Adding Tickets' Help }")},
         }},
        {"Look Up",
         rgb(255, 128, 128),
         rgb(255, 0, 0),
         rgb(255, 192, 192),
         {
             {"Look Up - Step 1 /Info",
              {},
              QStringLiteral("This is where you look up a ticket record that was used before. "
                             "Every ticket you enter stays on record, so the same ticket can be "
                             "produced again and again.") +
                  Gap + Gap + QStringLiteral("{End of Step 1}")},
             {"Look Up - Step 2 /Searching for tickets.",
              {{22}, {}, {}, {3}, {}},
              QStringLiteral("The first way to find a ticket is to enter its barcode number or "
                             "its record number into the Record No. box, highlighted in red.") +
                  Gap + Gap + QStringLiteral("{End of Step 2}")},
             {"Look Up - Step 3 /Searching for tickets.",
              {range(14, 21), {}, range(7, 13), {2}, {}},
              QStringLiteral("The second method of finding tickets is by entering search "
                             "information into the other boxes.") +
                  Gap +
                  QStringLiteral("Eg. Enter the first few letters of the description or "
                                 "supplier.") +
                  Br +
                  QStringLiteral(" you can select from the field history by clicking on the "
                                 "dropdown arrow on the required field.") +
                  Gap + QStringLiteral("{End of Step 3}")},
             {"Look Up - Step 4 /Search results.",
              {},
              QStringLiteral("Once you have entered the search detail, start the search by "
                             "clicking 'Search on above detail'.") +
                  Gap +
                  QStringLiteral("You will now have a list of tickets matching your search "
                                 "displayed or a message saying 'No matches found'.") +
                  Br +
                  QStringLiteral("From here selecting a ticket will display a preview in the "
                                 "preview window.") +
                  Gap + QStringLiteral("{End of Step 4}")},
             {"Look Up - Step 5 /Lookup ticket options.",
              {},
              QStringLiteral("Having selected a ticket the sizescale will be displayed at the "
                             "bottom of the screen with the last quantities.") +
                  Gap + QStringLiteral("Three options are given. These options are:-") + Gap +
                  QStringLiteral("1.New Search.") + Br + QStringLiteral("2.More of this ticket.") +
                  Br + QStringLiteral("3.Duplicate ticket.") + Gap +
                  QStringLiteral("Other tickets in the list can still be selected at this "
                                 "point.") +
                  Gap + QStringLiteral("{End of Step 5}")},
             {"Look Up - Step 6 /New Search.",
              {},
              QStringLiteral("'New Search' takes you back to entering search details. The "
                             "boxes still show your last search, which you can alter, or clear "
                             "with 'Clear above search details'.") +
                  Gap + QStringLiteral("{End of Step 6}")},
             {"Look Up - Step 7 /More of this ticket.",
              {},
              QStringLiteral("'More of this ticket' asks for the quantity of each size. "
                             "Accepting adds these tickets to the print file.") +
                  Gap + QStringLiteral("Note: No new record has been created.") + Gap +
                  QStringLiteral("{End of Step 7}")},
             {"Look Up - Step 8 /Duplicate Ticket.",
              {},
              QStringLiteral("'Duplicate Ticket' copies the ticket's details onto a new ticket "
                             "shown on the 'Add New Tickets' screen. Use it to make a new "
                             "ticket much like one you have already produced.") +
                  Gap + QStringLiteral("{End of Step 8}")},
         }},
        {"Print File",
         rgb(0, 128, 0),
         0,
         0,
         {
             {"Print file - Step 1 /Info",
              {},
              QStringLiteral("The ticket print file form is where you will find a list of all "
                             "the tickets awaiting printing.") +
                  Gap +
                  QStringLiteral("Selecting a ticket line shows its quantities for each size "
                                 "and the totals printed since the record was created. 'Print "
                                 "Report' prints a report of the tickets awaiting printing.") +
                  Gap + QStringLiteral("{End of Step 1}")},
             {"Print file - Step 2 /Altering detail",
              {},
              QStringLiteral("To add or remove quantities of a line, look its record up first: "
                             "double-click its line, or select it and click 'Lookup selected "
                             "Ticket'.") +
                  Gap +
                  QStringLiteral("Once the ticket is being displayed click 'More of this "
                                 "ticket' now enter qty's to add or use - to remove qty's.") +
                  Gap + QStringLiteral("{End of Step 2}")},
             {"Print file - Step 3 /Creating Print file",
              {},
              QStringLiteral("Once you are happy with the tickets you have in the print file "
                             "and are ready to start printing click 'Create print file'.") +
                  Gap +
                  QStringLiteral("The list of tickets will remain in this form until the print "
                                 "file is created.") +
                  Gap + QStringLiteral("{End of Step 3}")},
         }},
    };
    return pages;
}

// A topic button: the topic's colour, its toolbar picture and its name.
QImage topicPicture(const TopicPage& topic, const QIcon& icon, int width, int height)
{
    // The image is filled transparent first, so the corners outside the rounded rectangle stay
    // clear.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    // lighter(130) brightens the band colour by 30 percent for the button face.
    p.setBrush(ColourValue::toQColor(topic.band).lighter(130));
    // The rectangle is inset by one pixel so the one-pixel pen stays inside the image.
    p.drawRoundedRect(QRectF(1, 1, width - 2, height - 2), 6, 6);
    // The icon is at most 32 pixels and leaves at least 12 pixels above and below. For example, a
    // height of 40 gives a 16-pixel icon.
    const int iconSize = qMin(32, height - 24);
    // The icon sits 8 pixels from the left and is centred vertically.
    p.drawPixmap(8, (height - iconSize) / 2, icon.pixmap(iconSize, iconSize));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(13);
    p.setFont(font);
    p.setPen(Qt::black);
    // The text starts 8 pixels past the icon's right edge and stops 4 pixels short of the image
    // edge.
    p.drawText(QRect(iconSize + 16, 0, width - iconSize - 20, height),
               Qt::AlignVCenter | Qt::AlignLeft, QString::fromLatin1(topic.name));
    return image;
}

} // namespace

// Gives the number of steps of a topic, so Next is disabled there. An out-of-range topic gives 0;
// topic 0 gives 11.
int WTHelp::lastStep(int topic)
{
    if (topic < 0 || topic >= TopicCount)
        return 0;
    return int(topics().at(size_t(topic)).steps.size());
}

WTHelp::WTHelp(MainFrm& main) : QWidget(&main, Qt::Window), m_main(main)
{
    setObjectName(QStringLiteral("WTHelp"));
    setFont(FontSubstitutes::formFont());
    setWindowTitle(QStringLiteral("Help"));
    // The window's size is fixed in twips, so nothing moves when it is shown.
    setFixedSize(Label::toPixels(5040), Label::toPixels(5280));

    Label1 = placeControl<Label>(this, QStringLiteral("Label1"), 120, 90, 4800, 375);
    Label1->setCaption(QStringLiteral("Walk Through Help"));
    Label1->setFontSize(12);
    Label1->setFontBold(true);
    Label1->setAlignment(Qt::AlignCenter);

    // Shape2 is the band that setBand colours: opaque, with no border.
    Shape2 = placeControl<Shape>(this, QStringLiteral("Shape2"), 120, 510, 4800, 150);
    Shape2->setBackStyle(Shape::Opaque);
    Shape2->setBorderStyle(Shape::BorderTransparent);

    // Shape1 outlines the content, and Line1 separates it from the button row at 4560 twips.
    Shape1 = placeControl<Shape>(this, QStringLiteral("Shape1"), 60, 30, 4920, 4620);
    Line1 = new Line(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setX1(120);
    Line1->setY1(4560);
    Line1->setX2(4920);
    Line1->setY2(4560);

    // Frame1 holds the topic menu and Frame2 holds a step; both use the same rectangle, so
    // CloseFrames hides both before one is shown.
    Frame1 = placeControl<Frame>(this, QStringLiteral("Frame1"), 120, 720, 4800, 3765);
    Label2 = placeControl<Label>(Frame1, QStringLiteral("Label2"), 240, 300, 4320, 375);
    Label2->setCaption(QStringLiteral("Please select a Help Category."));
    Label2->setFontBold(true);
    // The icon order follows the topics table.
    const QIcon icons[] = {Artwork::newTicketsIcon(), Artwork::lookUpIcon(),
                           Artwork::printFileIcon()};
    for (int k = 0; k < TopicCount; ++k) {
        // The pictures stack 930 twips apart, each named Image1 with its index.
        PictureBox* picture = placeControl<PictureBox>(Frame1, indexedName("Image1", k), 840,
                                                       840 + k * 930, 3120, 735);
        picture->setFrameShape(QFrame::NoFrame);
        picture->setPicture(topicPicture(topics().at(size_t(k)), icons[k],
                                         PictureBox::toPixels(3120), PictureBox::toPixels(735)));
        // A tag of "0" means the topic is not chosen; Image1_Click sets the chosen one to "1".
        picture->setTag(QStringLiteral("0"));
        picture->setCursor(Qt::PointingHandCursor);
        // k is captured by value, so each picture reports its own topic.
        connect(picture, &PictureBox::Click, this, [this, k] { Image1_Click(k); });
        Image1[size_t(k)] = picture;
    }

    Frame2 = placeControl<Frame>(this, QStringLiteral("Frame2"), 120, 720, 4800, 3765);
    Label3 = placeControl<Label>(Frame2, QStringLiteral("Label3"), 120, 270, 4560, 420);
    Label3->setFontBold(true);
    Label3->setWordWrap(true);
    // Read-only, so the step text can be scrolled and copied but not changed.
    Text1 = new QPlainTextEdit(Frame2);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setGeometry(Label::toPixels(120), Label::toPixels(750), Label::toPixels(4560),
                       Label::toPixels(2880));

    // Left to right: Prev, Next, Menu, Close.
    const struct
    {
        // The index is the button's slot in Command1 and the code Command1_Click switches on. It
        // differs from the left-to-right order: 0 is Next, 1 Close, 2 Prev and 3 Menu.
        int index;
        const char* caption;
        int left;
    } buttons[] = {
        {2, "Prev Step", 120},
        {0, "Next Step", 1335},
        {3, "Menu", 2550},
        {1, "Close Help", 3765},
    };
    for (const auto& b : buttons) {
        CommandButton* button = placeControl<CommandButton>(this, indexedName("Command1", b.index),
                                                            b.left, 4680, 1155, 435);
        button->setCaption(QString::fromLatin1(b.caption));
        // The lambda keeps its own copy of the index, because the buttons array exists only during
        // the constructor.
        const int index = b.index;
        connect(button, &CommandButton::Click, this, [this, index] { Command1_Click(index); });
        Command1[size_t(b.index)] = button;
    }

    // The window opens on the topic menu.
    HelpMenu();
}

void WTHelp::setBand(qint32 colour)
{
    Shape2->setBackColor(colour);
}

void WTHelp::HelpMenu()
{
    // On the menu only Close stays enabled; Next, Menu and Prev wait for a topic.
    setBand(MenuBand);
    CloseFrames();
    Frame1->setVisible(true);
    Command1[0]->setEnabled(false);
    Command1[3]->setEnabled(false);
    Command1[2]->setEnabled(false);
}

void WTHelp::CloseFrames()
{
    Frame1->setVisible(false);
    Frame2->setVisible(false);
}

void WTHelp::RestoreColours()
{
    // Undoing the highlights is left to the main window, which knows each control's normal colour.
    m_main.showNormalColours();
}

void WTHelp::Image1_Click(int index)
{
    // An index outside the topics is ignored.
    if (index < 0 || index >= TopicCount)
        return;
    // All tags are reset first, so only the topic tagged at the end counts as chosen in
    // Command1_Click.
    for (PictureBox* picture : Image1)
        picture->setTag(QStringLiteral("0"));
    m_step = 1;
    setBand(topics().at(size_t(index)).band);
    CloseFrames();
    // The step frame replaces the menu, showing the topic's first step and its highlights.
    showStep(index, 1);
    Command1[0]->setEnabled(true);
    Command1[3]->setEnabled(true);
    // Prev is off because the topic starts at step 1, while Next and Menu become usable.
    Command1[2]->setEnabled(false);
    Image1[size_t(index)]->setTag(QStringLiteral("1"));
}

void WTHelp::Command1_Click(int index)
{
    // The current step's highlights are undone before any action, so the next step shows only its
    // own marks, and Close or Menu leaves normal colours.
    RestoreColours();
    switch (index) {
    case 0:
        ++m_step;
        break;
    case 1:
        // The main window's Command7 tag is cleared here, and again by Unload.
        m_main.Command7->setTag(QString());
        Unload();
        return;
    case 2:
        --m_step;
        break;
    case 3:
        HelpMenu();
        return;
    default:
        return;
    }
    // The chosen topic is found again by its picture tag of 1.
    for (int topic = 0; topic < TopicCount; ++topic) {
        if (Values::numericValue(Image1[size_t(topic)]->Tag()) != 1)
            continue;
        // Prev is off at step 1 and Next at the last step, which keeps m_step between 1 and
        // lastStep. For example, in the 11-step New Tickets topic, Next from step 10 reaches 11
        // and disables Next; Prev then returns to 10 and enables Next again.
        Command1[2]->setEnabled(m_step != 1);
        Command1[0]->setEnabled(m_step != lastStep(topic));
        showStep(topic, m_step);
    }
}

void WTHelp::showStep(int topic, int step)
{
    const TopicPage& page = topics().at(size_t(topic));
    // A step outside the topic shows nothing and leaves the frame as it was.
    if (step < 1 || step > int(page.steps.size()))
        return;
    const StepPage& s = page.steps.at(size_t(step - 1));
    Frame2->setVisible(true);
    // The marked indexes are applied straight to the main window's control arrays.
    for (int index : s.marks.label1)
        m_main.Label1[size_t(index)]->setBackColor(page.captionColour);
    for (int index : s.marks.label3)
        m_main.Label3[size_t(index)]->setBackColor(page.captionColour);
    for (int index : s.marks.combo1)
        m_main.Combo1[size_t(index)]->setBackColor(page.fieldColour);
    for (int index : s.marks.text1)
        m_main.Text1[size_t(index)]->setBackColor(page.fieldColour);
    for (int index : s.marks.text2)
        m_main.Text2[size_t(index)]->setBackColor(page.fieldColour);
    Label3->setCaption(QString::fromLatin1(s.title));
    // m_stepText keeps the text with its CRLF breaks.
    m_stepText = s.text;
    // A copy is made because replace changes its string in place and the table entry is const.
    Text1->setPlainText(QString(s.text).replace(Br, QStringLiteral("\n")));
}

void WTHelp::Unload()
{
    // Both the Close button and the window's close event call here, and the flag makes the steps
    // run only once.
    if (m_unloaded)
        return;
    m_unloaded = true;
    m_main.Command7->setTag(QString());
    RestoreColours();
    // The window is hidden, not deleted.
    hide();
    // Unloaded is emitted last, after the main window's colours are back.
    emit Unloaded();
}

void WTHelp::closeEvent(QCloseEvent* event)
{
    // The close is accepted before Unload; once already unloaded, the window simply closes.
    event->accept();
    Unload();
}
