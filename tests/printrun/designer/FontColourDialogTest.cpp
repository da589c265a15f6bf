/*
 * Drives the designer's font dialog as a user would and checks what reaches the layout file and
 * the field. Each test stores a layout record, selects a field with Label1_Click, and registers a
 * whenShown hook before the call that opens the dialog. The hook must come first because the
 * dialog runs modally inside Command1_Click or choose. Command2_Click then applies after a message
 * answered OK, or Command3_Click cancels after Yes. tfile.tm is compared byte for byte with what
 * was stored before, and DialogDrive with drive turns a case's keys, typed letters or click into
 * real input events.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <gtest/gtest.h>
#include <tuple>

#include "DesignerWindowFixture.h"
#include "platform/controls/Label.h"
#include "printrun/designer/FontFaces.h"
#include "support/ModalDialog.h"
#include "support/QStringPrinter.h"
#include "support/TestFonts.h"

using namespace platform;

namespace {

// The designer with the real font dialog, answered by clicking it.
class FontColourDialogTest : public DesignerWindowFixture
{
protected:
    // Runs the fixture's set-up first; installing nullptr then leaves the dialog the fixture's
    // comment calls real, so the tests click through it rather than a canned answer.
    void SetUp() override
    {
        DesignerWindowFixture::SetUp();
        FontColourDialog::install(nullptr);
    }

    // Finds a child by object name; it returns null when no child has that name and type, so
    // callers that dereference it rely on the dialog naming its widgets Face, FontStyle, Size,
    // SizeList and so on.
    template <typename T> static T* part(QDialog* dialog, const char* name)
    {
        return dialog->findChild<T*>(QString::fromLatin1(name));
    }
    // The highlighted row of a list; empty when none is.
    static QString current(QDialog* dialog, const char* list)
    {
        // Reads the selection rather than the current item, so a list with a current row that is
        // not selected reads as empty; when several rows are selected, only the first counts.
        const QList<QListWidgetItem*> items = part<QListWidget>(dialog, list)->selectedItems();
        return items.isEmpty() ? QString() : items.first()->text();
    }
    // Every row of a list, in order.
    static QStringList rows(QDialog* dialog, const char* list)
    {
        QStringList texts;
        // The wildcard "*" matches every row, which turns findItems into a list of all rows,
        // hidden ones included.
        for (const QListWidgetItem* item :
             part<QListWidget>(dialog, list)->findItems(QStringLiteral("*"), Qt::MatchWildcard))
            texts.append(item->text());
        return texts;
    }
    static void press(QDialog* dialog, QDialogButtonBox::StandardButton which)
    {
        // Clicks the button inside the first QDialogButtonBox, so the box's own accepted or
        // rejected signal closes the dialog, as a mouse click would.
        dialog->findChild<QDialogButtonBox*>()->button(which)->click();
    }
};

// Every stored font, closed with OK or with Cancel and then applied, must leave the layout file
// byte-identical: the dialog shows the stored values and hands them back untouched.
TEST_F(FontColourDialogTest, StoredFontsShowAsStoredAndComeBackUnchanged)
{
    const struct
    {
        const char* face;
        qint16 size;
        bool bold, italic, underline;
        const char* colour;
        const char* style; // as the dialog lists it
    } fonts[] = {
        {"Times New Roman", 12, true, false, false, "0", "Bold"},
        {"Arial", 8, false, false, false, "0", "Regular"},
        {"DejaVu Sans", 10, false, false, false, "255", "Regular"},
        {"Liberation Serif", 14, true, true, true, "8421376", "Bold Italic"},
        // Neither installed nor substituted: the font that prints it has no
        // italic of its own, and the flag comes back as it was.
        {"Garamond", 9, false, true, false, "0", ""},
        {"", 8, false, false, false, "0", "Regular"},
        {"arial", 10, true, false, false, "0", "Bold"}, // the stored spelling is listed
    };
    // When this variable names a folder, the dialog is saved there as a PNG on each OK pass; the
    // empty face yields "font-dialog-.png".
    const QString folder = qEnvironmentVariable("TICKETS_SCREENSHOTS");
    for (const auto& f : fonts) {
        for (const bool ok : {true, false}) {
            SCOPED_TRACE(std::string(f.face) + (ok ? ", OK" : ", Cancel"));
            TicketFileRecord rec = storedRecord(2);
            rec.FontName[3] = QString::fromLatin1(f.face);
            rec.FontSize[3] = f.size;
            // Flags are stored as -1 for true and 0 for false, and the expected records elsewhere
            // in this file follow the same rule.
            rec.FontBold[3] = f.bold ? -1 : 0;
            rec.FontItalic[3] = f.italic ? -1 : 0;
            rec.FontUnderline[3] = f.underline ? -1 : 0;
            rec.ForeColour[3] = QString::fromLatin1(f.colour);
            ASSERT_TRUE(layouts.SaveTicketFile(2, rec));
            // The snapshot is taken after the save, so the comparison at the end covers the whole
            // file and not only field 3.
            const QByteArray before = readBytes(QStringLiteral("tfile.tm"));
            window->selectTab(2);
            window->show();
            window->Label1_Click(3);

            QObject guard;
            whenShown<QDialog>(&guard, [&](QDialog* dialog) {
                EXPECT_EQ(current(dialog, "Face"), QString::fromLatin1(f.face));
                EXPECT_EQ(current(dialog, "FontStyle"), QString::fromLatin1(f.style));
                // The spin box holds a double; the stored qint16, such as 12, compares equal to
                // 12.0.
                EXPECT_EQ(part<QDoubleSpinBox>(dialog, "Size")->value(), f.size);
                EXPECT_EQ(part<QCheckBox>(dialog, "Underline")->isChecked(), f.underline);
                if (!folder.isEmpty() && ok)
                    dialog->grab().save(QDir(folder).filePath(
                        QStringLiteral("font-dialog-%1.png").arg(QString::fromLatin1(f.face))));
                press(dialog, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
            });
            // The modal dialog opens here, and the hook registered above answers it before this
            // call returns.
            window->Command1_Click();
            // Apply shows one message box; its answer is queued first because the box is modal and
            // would otherwise wait.
            dialogs.answerMessage(Dialogs::Answer::OK);
            window->Command2_Click();
            // The name is read back trimmed because the stored face field is fixed width and
            // padded with spaces, so "Garamond" comes back followed by blanks.
            EXPECT_EQ(storedRecord(2).FontName[3].trimmed(), QString::fromLatin1(f.face));
            // Comparing the whole file catches any change to size, flags or colour, not only to
            // the face.
            EXPECT_TRUE(readBytes(QStringLiteral("tfile.tm")) == before);
        }
    }
}

// A new face, style, size, strikeout and colour reach Label1[2] on the form as soon as OK is
// pressed; nothing is applied to the file.
TEST_F(FontColourDialogTest, AnotherFaceStyleSizeAndColourReachTheField)
{
    window->selectTab(1);
    window->show();
    window->Label1_Click(2);
    QObject guard;
    whenShown<QDialog>(&guard, [&](QDialog* dialog) {
        // A substituted face the layout does not hold yet is offered too.
        auto* faces = part<QListWidget>(dialog, "Face");
        // Sets the last exact match; if Courier New were not listed, the face would stay as it was
        // and the name check below would fail.
        for (QListWidgetItem* item :
             faces->findItems(QStringLiteral("Courier New"), Qt::MatchExactly))
            faces->setCurrentItem(item);
        // Row 1 is Italic because the dialog lists a face's four styles in the order Regular,
        // Italic, Bold, Bold Italic, as the styles test expects.
        part<QListWidget>(dialog, "FontStyle")->setCurrentRow(1); // Italic
        // A fractional size checks that 9.5 passes through to the field without rounding.
        part<QDoubleSpinBox>(dialog, "Size")->setValue(9.5);
        part<QCheckBox>(dialog, "Strikeout")->setChecked(true);
        auto* colours = part<QComboBox>(dialog, "Colour");
        colours->setCurrentIndex(colours->findText(QStringLiteral("Red")));
        press(dialog, QDialogButtonBox::Ok);
    });
    window->Command1_Click();
    const Label* field = window->Label1[2];
    EXPECT_EQ(field->FontName(), QStringLiteral("Courier New"));
    EXPECT_EQ(field->FontSize(), 9.5);
    // Red is expected as 0x0000FF, with red in the lowest byte of the colour value.
    EXPECT_EQ(std::make_tuple(field->FontBold(), field->FontItalic(), field->FontStrikethru(),
                              field->FontUnderline(), field->ForeColor()),
              std::make_tuple(false, true, true, false, 0x0000FF));
}

} // namespace

namespace {

// What a user does in the dialog: keys pressed or typed in one list, or a
// click on one of its rows; then Enter (OK) or Escape.
struct DialogDrive
{
    const char* name;
    const char* list;
    QList<int> keys;
    // At most one of typed and clicked is used by the cases; keys are pressed before either.
    const char* typed = nullptr;   // letters typed into the list
    const char* clicked = nullptr; // the row clicked instead
    bool escape = false;
};

// Each action goes to the named list, including the closing Return or Escape, so the dialog's
// default and cancel handling must reach it from inside that list.
void drive(QDialog* dialog, const DialogDrive& d)
{
    auto* list = dialog->findChild<QListWidget*>(QString::fromLatin1(d.list));
    // Focus is given first so that key clicks reach the list as typed keys would.
    list->setFocus(Qt::TabFocusReason);
    for (int key : d.keys)
        QTest::keyClick(list, Qt::Key(key));
    if (d.typed)
        QTest::keyClicks(list, QString::fromLatin1(d.typed));
    if (d.clicked) {
        QListWidgetItem* row =
            list->findItems(QString::fromLatin1(d.clicked), Qt::MatchExactly).value(0);
        // A missing row fails the test and returns from drive before Enter is sent.
        ASSERT_NE(row, nullptr) << d.clicked;
        // Scrolling first matters because a row outside the view has a rectangle outside the
        // viewport, and the click would miss it.
        list->scrollToItem(row);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(row).center());
    }
    // Return accepts the dialog like OK; Escape rejects it, so its changes must not reach the
    // field.
    QTest::keyClick(list, d.escape ? Qt::Key_Escape : Qt::Key_Return);
}

} // namespace

// Starting from Arial 12 Regular, each key or click in one list changes just the value it should
// in the stored record. Down in the sizes goes to 14, Up to 11, End to 72 and typing "3" to 36,
// while Escape or a designer Cancel stores nothing new.
TEST_F(FontColourDialogTest, KeysAndClicksChooseWhatTheLayoutStores)
{
    const struct
    {
        DialogDrive drive;
        const char* face; // the field as stored after the dialog and Apply
        // Page Down moves by however many rows are visible, so its case uses 0 and takes the
        // expected size from the row highlighted when Enter was pressed.
        qint16 size;      // 0: the size row highlighted when Enter was pressed
        bool bold, italic;
        bool cancel = false; // "Cancel" in the designer instead of "Apply"
    } cases[] = {
        {{"Down in the sizes", "SizeList", {Qt::Key_Down}}, "Arial", 14, false, false},
        {{"Up in the sizes", "SizeList", {Qt::Key_Up}}, "Arial", 11, false, false},
        {{"End in the sizes", "SizeList", {Qt::Key_End}}, "Arial", 72, false, false},
        {{"Page Down in the sizes", "SizeList", {Qt::Key_PageDown}}, "Arial", 0, false, false},
        {{"typing in the sizes", "SizeList", {}, "3"}, "Arial", 36, false, false},
        {{"Down in the styles", "FontStyle", {Qt::Key_Down}}, "Arial", 12, false, true},
        {{"End in the styles", "FontStyle", {Qt::Key_End}}, "Arial", 12, true, true},
        {{"Down in the faces", "Face", {Qt::Key_Down}}, "Courier", 12, false, false},
        {{"typing in the faces", "Face", {}, "Small"}, "Small Fonts", 12, false, false},
        {{"a click on a size", "SizeList", {}, nullptr, "10"}, "Arial", 10, false, false},
        {{"a click on a style", "FontStyle", {}, nullptr, "Bold"}, "Arial", 12, true, false},
        {{"a click on a face", "Face", {}, nullptr, "Times New Roman"},
         "Times New Roman",
         12,
         false,
         false},
        {{"Escape after Down", "SizeList", {Qt::Key_Down}, nullptr, nullptr, true},
         "Arial",
         12,
         false,
         false},
        {{"OK, then Cancel in the designer", "SizeList", {Qt::Key_Down}},
         "Arial",
         12,
         false,
         false,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drive.name);
        TicketFileRecord rec = storedRecord(2);
        rec.FontName[3] = QStringLiteral("Arial");
        rec.FontSize[3] = 12;
        rec.FontBold[3] = 0;
        rec.FontItalic[3] = 0;
        ASSERT_TRUE(layouts.SaveTicketFile(2, rec));
        const QByteArray before = readBytes(QStringLiteral("tfile.tm"));
        window->selectTab(2);
        window->show();
        window->Label1_Click(3);

        QObject guard;
        QString highlightedSize;
        whenShown<QDialog>(&guard, [&](QDialog* dialog) {
            drive(dialog, c.drive);
            // The size row is read inside the hook, while the dialog still exists, after drive has
            // already pressed Return or Escape.
            highlightedSize = current(dialog, "SizeList");
        });
        window->Command1_Click();
        if (c.cancel) {
            // Cancelling in the designer asks for confirmation; Yes discards the change, so the
            // expected record stays Arial 12.
            dialogs.answerMessage(Dialogs::Answer::Yes);
            window->Command3_Click();
        } else {
            dialogs.answerMessage(Dialogs::Answer::OK);
            window->Command2_Click();
        }

        rec.FontName[3] = QString::fromLatin1(c.face);
        // For the Page Down case the expected size comes from the text of the highlighted row, for
        // example "20" giving 20.
        rec.FontSize[3] = c.size ? c.size : qint16(highlightedSize.toInt());
        rec.FontBold[3] = c.bold ? -1 : 0;
        rec.FontItalic[3] = c.italic ? -1 : 0;
        if (c.size == 0) {
            // A page down must land beyond 14, the size one Down reaches, or the key did no more
            // than Down.
            EXPECT_GT(rec.FontSize[3], 14) << "a page down the list";
        }
        QByteArray expected = before;
        // Layout 2's record occupies bytes Length to 2×Length of the file, so only that slice is
        // replaced; every other record must stay as it was.
        expected.replace(TicketFileRecord::Length, TicketFileRecord::Length, rec.encode());
        EXPECT_TRUE(readBytes(QStringLiteral("tfile.tm")) == expected);
        EXPECT_EQ(storedRecord(2).FontSize[3], rec.FontSize[3]);
    }
}

// The face list holds each face once, ignoring case, and always holds the stored face, the
// substitution table's faces and installed faces. Generic names and the other faces in never are
// kept out.
TEST_F(FontColourDialogTest, FaceListHoldsEachRealFaceOnce)
{
    const struct
    {
        const char* name;
        const char* stored;
    } cases[] = {
        {"installed", "Liberation Serif"}, {"substituted", "Times New Roman"},
        {"not installed", "Garamond"},     {"empty", ""},
        {"other spelling", "arial"},       {"a generic name", "Serif"},
    };
    // Faces of the substitution table and installed faces, whatever is stored.
    const QStringList always = {"Courier New", "MS Sans Serif", "Small Fonts",
                                "Tahoma",      "DejaVu Sans",   "Liberation Sans"};
    const QStringList never = {"Sans Serif", "Monospace", "DejaVu Math TeX Gyre"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString stored = QString::fromLatin1(c.stored);
        QObject guard;
        QStringList faces;
        whenShown<QDialog>(&guard, [&](QDialog* dialog) {
            faces = rows(dialog, "Face");
            EXPECT_EQ(current(dialog, "Face"), stored);
            press(dialog, QDialogButtonBox::Cancel);
        });
        FontColourDialog::Choice choice;
        choice.name = stored;
        // Opens the dialog directly, without the designer; the hook records the rows and cancels.
        FontColourDialog::current().choose(choice, FontColourDialog::DefaultFlags);

        QStringList lower;
        for (const QString& face : faces)
            lower.append(face.toLower());
        // removeDuplicates returns how many rows it dropped, so "arial" listed next to "Arial"
        // would give 1 and fail.
        EXPECT_EQ(lower.removeDuplicates(), 0) << faces.join(", ").toStdString();
        if (!stored.isEmpty()) {
            EXPECT_TRUE(faces.contains(stored));
        }
        for (const QString& face : always)
            EXPECT_TRUE(faces.contains(face)) << face.toStdString();
        for (const QString& face : never)
            EXPECT_FALSE(faces.contains(face, Qt::CaseInsensitive)) << face.toStdString();
        // Arial is listed unless the stored spelling "arial" takes its place.
        EXPECT_EQ(faces.contains(QStringLiteral("Arial")), stored != QStringLiteral("arial"));
    }
}

// The style list shows only the styles the face really has, the stored style is highlighted only
// if it exists, and PrintedAs names the font that will print. It is empty when the stored style is
// one of the face's own.
TEST_F(FontColourDialogTest, StylesAreTheFacesOwnAndSayWhatPrints)
{
    const QStringList Four = {"Regular", "Italic", "Bold", "Bold Italic"};
    const struct
    {
        const char* face;
        bool bold, italic; // as stored
        QStringList styles;
        const char* highlighted;
        const char* printedAs;
        const char* other = nullptr; // another face highlighted in the dialog
    } cases[] = {
        {"Arial", false, false, Four, "Regular", "Prints as Liberation Sans Regular"},
        {"Small Fonts", true, true, Four, "Bold Italic",
         "Prints as Liberation Sans Narrow Bold Italic"},
        {"Open Sans Condensed", false, false, {"Bold"}, "", "Prints as Open Sans Condensed Bold"},
        {"Open Sans Condensed", true, false, {"Bold"}, "Bold", ""},
        {"Open Sans Light", false, true, {"Regular", "Italic"}, "Italic", ""},
        // Its "Light" style is said once.
        {"Open Sans Light", true, false, {"Regular", "Italic"}, "", "Prints as Open Sans Light"},
        {"DejaVu Sans", true, true, {"Regular", "Bold"}, "", "Prints as DejaVu Sans Bold"},
        {"", false, false, Four, "Regular", "Prints as Liberation Sans Regular"},
        {"Arial",
         false,
         false,
         {"Bold"},
         "",
         "Prints as Open Sans Condensed Bold",
         "Open Sans Condensed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.face) + (c.bold ? " bold" : "") + (c.italic ? " italic" : "") +
                     (c.other ? std::string(", then ") + c.other : std::string()));
        QObject guard;
        whenShown<QDialog>(&guard, [&](QDialog* dialog) {
            // Picking another face before the checks shows that the styles and PrintedAs follow
            // the highlighted face, not the stored one.
            if (c.other) {
                auto* faces = part<QListWidget>(dialog, "Face");
                faces->setCurrentItem(
                    faces->findItems(QString::fromLatin1(c.other), Qt::MatchExactly).value(0));
            }
            EXPECT_EQ(rows(dialog, "FontStyle"), c.styles);
            EXPECT_EQ(current(dialog, "FontStyle"), QString::fromLatin1(c.highlighted));
            EXPECT_EQ(part<QLabel>(dialog, "PrintedAs")->text(), QString::fromLatin1(c.printedAs));
            press(dialog, QDialogButtonBox::Ok);
        });
        FontColourDialog::Choice choice;
        choice.name = QString::fromLatin1(c.face);
        choice.bold = c.bold;
        choice.italic = c.italic;
        ASSERT_TRUE(FontColourDialog::current().choose(choice, FontColourDialog::DefaultFlags));
        // OK returns the highlighted face, while bold and italic come back as stored even when
        // that face has no such style: Open Sans Condensed offers only Bold, yet a non-bold choice
        // stays non-bold.
        EXPECT_EQ(
            std::make_tuple(choice.name, choice.bold, choice.italic),
            std::make_tuple(QString::fromLatin1(c.other ? c.other : c.face), c.bold, c.italic));
    }
}

// A face made for another script prints a ticket's letters in the font
// system's fallback; the dialog names that fallback, also when the face
// carries the digits 0 to 9 as faces for Arabic or Devanagari do.
TEST_F(FontColourDialogTest, AFaceWithoutLatinLettersSaysWhereTheLettersPrint)
{
    // Each case registers a generated font without Latin letters and checks that PrintedAs and
    // FontFaces::printingFamily name the same fallback family.
    const struct
    {
        const char* face;
        QByteArray (*font)(const QString&);
        const char* printedAs;
        const char* family;
    } cases[] = {
        // fontconfig takes a face of one glyph for a monospaced one.
        {"Label Face No Latin", TestFonts::withoutLatin, "Prints as DejaVu Sans Mono Book",
         "DejaVu Sans Mono"},
        {"Digits Without Latin", TestFonts::digitsWithoutLatin, "Prints as DejaVu Sans Book",
         "DejaVu Sans"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.face);
        const QString face = QString::fromLatin1(c.face);
        // Registers the font from memory; a negative id means the font database refused it.
        const int id = QFontDatabase::addApplicationFontFromData(c.font(face));
        ASSERT_GE(id, 0);
        // Removing the font at the end of each pass keeps it from changing the face lists of later
        // cases and tests.
        const auto remove = qScopeGuard([id] { QFontDatabase::removeApplicationFont(id); });
        QString printedAs;
        QObject guard;
        whenShown<QDialog>(&guard, [&](QDialog* dialog) {
            printedAs = part<QLabel>(dialog, "PrintedAs")->text();
            press(dialog, QDialogButtonBox::Ok);
        });
        FontColourDialog::Choice choice;
        choice.name = face;
        ASSERT_TRUE(FontColourDialog::current().choose(choice, FontColourDialog::DefaultFlags));
        EXPECT_EQ(printedAs, QString::fromLatin1(c.printedAs));
        // The family printingFamily returns is the one PrintedAs names, without "Prints as" and
        // the style word.
        EXPECT_EQ(FontFaces::printingFamily(face), QString::fromLatin1(c.family));
    }
}
