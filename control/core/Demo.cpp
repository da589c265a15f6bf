/*
 * Builds the program's about box as one shared, fixed-size dialog and lays out its shapes, labels,
 * lines, pictures, button and two off-screen text boxes at design coordinates. instance() creates
 * the box on first use and keeps it in a guarded pointer. release() deletes it, so the next call
 * builds a fresh one. About() shows the box modally and releases it whether the modal run returns
 * or throws. referenceFont() and surface() also go through instance(): calling either creates the
 * box if none exists, and the box then stays until release().
 */
#include "control/core/Demo.h"

#include <QPainter>
#include <QPointer>
#include <QUrl>

#include "control/core/FaceGlyphs.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/Label.h"
#include "platform/controls/Line.h"
#include "platform/controls/PictureBox.h"
#include "platform/controls/Placement.h"
#include "platform/controls/Shape.h"
#include "platform/controls/TextBox.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/ImageDevice.h"
#include "platform/shell/WebPage.h"
#include "platform/ui/QtDialogs.h"

using namespace platform;

namespace {

constexpr int TwipsPerPixel = 15;
constexpr qint32 Blue = 0xFF0000;
constexpr qint32 White = 0xFFFFFF;

// A guarded pointer turns null once the box is deleted, by release() or any other way, so
// instance() then builds a new one.
QPointer<Demo> g_box;

QFont fontOf(const char* family, double points, bool bold)
{
    QFont font{QString::fromLatin1(family)};
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The two decorations: the control's preview and print pictures, enlarged.
QImage decoration(const QIcon& icon)
{
    // The icon is rendered at 32 by 32 pixels; each picture box below is set to stretch it to its
    // own size.
    return icon.pixmap(32, 32).toImage();
}

} // namespace

const QString Demo::WebAddress = QStringLiteral("www.zentrel.example");
const QString Demo::MailAddress = QStringLiteral("ask@zentrel.example");

Demo::Demo()
{
    setObjectName(QStringLiteral("Demo"));
    setWindowTitle(QStringLiteral("About Zentrel6"));
    // Integer division drops any remainder. For example, a design size of 4800 by 2175 gives a
    // window of 320 by 145 pixels.
    setFixedSize(DesignWidth / TwipsPerPixel, DesignHeight / TwipsPerPixel);
    setFont(fontOf("MS Sans Serif", 9.75, true));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    setPalette(palette);
    // The grey Window colour set just above is what fills the background behind the controls.
    setAutoFillBackground(true);

    Shape1 = placeControl<Shape>(this, QStringLiteral("Shape1"), 15, 15, 4740, 1995);
    Shape1->setBorderColor(White);

    Label1 = placeControl<Label>(this, QStringLiteral("Label1"), 135, 135, 4215, 540);
    Label1->setFont(fontOf("Arial", 9, true));
    Label1->setForeColor(White);
    Label1->setCaption(QStringLiteral("Zentrel6 print and preview control  V.6.1"));
    Label2 = placeControl<Label>(this, QStringLiteral("Label2"), 105, 360, 4050, 300);
    Label2->setFont(fontOf("Times New Roman", 8.25, true));
    Label2->setForeColor(White);
    Label2->setCaption(QStringLiteral("Prints and previews the forms of your programs."));

    // Unlike the other controls, each line is placed by its two endpoints. Both lines are
    // horizontal, at a single y each.
    Line1 = new Line(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setX1(120);
    Line1->setY1(705);
    Line1->setX2(4650);
    Line1->setY2(705);
    Line1->setBorderColor(White);
    Line2 = new Line(this);
    Line2->setObjectName(QStringLiteral("Line2"));
    Line2->setX1(120);
    Line2->setY1(1710);
    Line2->setX2(4650);
    Line2->setY2(1710);
    Line2->setBorderColor(White);

    Image1 = placeControl<PictureBox>(this, QStringLiteral("Image1"), 300, 810, 480, 480);
    Image1->setPicture(decoration(FaceGlyphs::previewIcon()));
    Image1->setStretch(true);
    Image2 = placeControl<PictureBox>(this, QStringLiteral("Image2"), 3990, 810, 480, 480);
    Image2->setPicture(decoration(FaceGlyphs::printIcon()));
    Image2->setStretch(true);

    Command1 = placeControl<CommandButton>(this, QStringLiteral("Command1"), 1125, 1365, 2010, 285);
    Command1->setCaption(QStringLiteral("Close"));
    Command1->setFont(fontOf("Arial", 8.25, true));

    // The address labels are small enough to keep the addresses on one line.
    Mailto = placeControl<Label>(this, QStringLiteral("Mailto"), 120, 1755, 1875, 375);
    Mailto->setFont(fontOf("Arial", 8.25, false));
    Mailto->setForeColor(Blue);
    Mailto->setCaption(MailAddress);
    Mailto->setCursor(Qt::PointingHandCursor);
    lblLink = placeControl<Label>(this, QStringLiteral("lblLink"), 2175, 1755, 2400, 210);
    lblLink->setFont(fontOf("Arial", 8.25, false));
    lblLink->setForeColor(Blue);
    lblLink->setCaption(WebAddress);
    lblLink->setCursor(Qt::PointingHandCursor);

    Label3 = placeControl<Label>(this, QStringLiteral("Label3"), 4500, 30, 210, 270);
    Label3->setFont(fontOf("Tahoma", 11.25, true));
    Label3->setForeColor(White);
    Label3->setBackColor(0xC0C0C0);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setCaption(QStringLiteral("X"));

    // Outside the visible area; without a font of its own it has the
    // window's.
    ClearFont = placeControl<TextBox>(this, QStringLiteral("ClearFont"), -2025, 1275, 300, 360);
    // This box is also placed at a negative x, outside the visible area.
    RefText = placeControl<TextBox>(this, QStringLiteral("RefText"), -3980, 915, 390, 360);

    // The web link opens whatever the label currently shows, so changing its caption changes the
    // target. The mail label ignores its caption and always builds its target from MailAddress.
    connect(lblLink, &Label::Click, this, [this] { OpenLink(lblLink->Caption()); });
    connect(Mailto, &Label::Click, this, [] { OpenLink(QStringLiteral("mailto:") + MailAddress); });
    // The Close button and the X label both reject the dialog, which closes it with a rejected
    // result.
    connect(Command1, &CommandButton::Click, this, &QDialog::reject);
    connect(Label3, &Label::Click, this, &QDialog::reject);
}

Demo::~Demo() = default;

Demo& Demo::instance()
{
    // Runs on first use, and again after the previous box was deleted.
    if (!g_box)
        g_box = new Demo();
    return *g_box;
}

void Demo::release()
{
    // Deleting a null pointer does nothing, and the guarded pointer is null after a deletion, so a
    // second call has no effect.
    delete g_box.data();
}

void Demo::About()
{
    Demo& box = instance();
    box.setModal(true);
    // What a host's handler throws while the box is open closes it.
    try {
        QtDialogs::execModal(box);
    } catch (...) {
        release();
        throw;
    }
    // On a normal return the box is deleted too, so each About() shows a newly built box.
    release();
}

QFont Demo::referenceFont()
{
    return instance().ClearFont->font();
}

DeviceContext& Demo::surface()
{
    Demo& box = instance();
    // The surface is built once per box, at the box's pixel size. It is a member, so it goes away
    // with the box.
    if (!box.m_surface) {
        box.m_surface = std::make_unique<DeviceContext>(
            std::make_unique<ImageDevice>(box.width(), box.height(), true));
    }
    // Each user gets it with the box's font, whatever font the last one
    // measured with.
    box.m_surface->selectFont(box.m_surface->deviceFont(box.font()));
    return *box.m_surface;
}

// fromUserInput turns the bare web address into an http URL and keeps the mailto: scheme of the
// mail target.
void Demo::OpenLink(const QString& target)
{
    // A target the desktop cannot open has no visible effect.
    WebPage::showInBrowser(QUrl::fromUserInput(target));
}
