/*
 * Drives the main window's new-ticket screen with Qt key and mouse events and checks what Accept
 * leaves behind: the record, print, last-record and history files, the list of print-file lines,
 * the status bar, the window title and the entry fields. SetUp writes a size-scale file (MENS,
 * KIDS) and a colour file (R, BLK) into the test folder, then opens a fresh window. The helpers
 * type into or pick from the entry fields in a fixed order, click Accept, and read the results
 * back through the store and the controls. ScriptedDialogs answers message boxes in the order the
 * answers were queued and records each box shown. Tests therefore queue answers before Accept and
 * compare only the boxes shown since a mark taken just before it.
 */
#include <QApplication>
#include <QFile>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "entry/store/TicketRecord.h"
#include "entry/window/MainFrm.h"
#include "entry/window/PrintFileView.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/Frame.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListView.h"
#include "platform/controls/PictureBox.h"
#include "platform/controls/StatusBar.h"
#include "platform/controls/TextBox.h"
#include "platform/controls/Toolbar.h"
#include "platform/runtime/Values.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDirTest.h"
#include "tests/entry/window/RefusedPrices.h"

using namespace platform;

namespace {

// Builds one size-scale line: the quoted name padded to 10 characters, then seven quoted sizes
// padded to 6 characters, ending in CRLF. For example, scaleLine("KIDS", {"2-3","4-5","6-7"})
// gives "KIDS      ", then "2-3   ", "4-5   ", "6-7   ", then four quoted fields of six blanks.
QByteArray scaleLine(const QByteArray& name, const QList<QByteArray>& sizes)
{
    QByteArray line = '"' + name.leftJustified(10, ' ') + '"';
    // Exactly seven size fields are always written. Sizes past the seventh are ignored, and
    // missing ones become blank fields.
    for (int n = 0; n < 7; ++n)
        line += ",\"" + (n < sizes.size() ? sizes.at(n) : QByteArray()).leftJustified(6, ' ') + '"';
    return line + "\r\n";
}

// One colour line: the ID padded to 3 characters and the name padded to 20, both quoted and
// separated by a comma.
QByteArray colourLine(const QByteArray& id, const QByteArray& name)
{
    return '"' + id.leftJustified(3, ' ') + "\",\"" + name.leftJustified(20, ' ') + "\"\r\n";
}

// Compared whole with EXPECT_EQ, so the CRLF pairs must match the window's text exactly.
const QString MatchText = QStringLiteral("This Ticket is already in your print file.\r\n\r\n"
                                         "Do you want to jump to the existing record?\r\n"
                                         "(No will create a duplicate of this ticket)");

// What a user keys in on the new-ticket screen.
struct Ticket
{
    QString title1 = QStringLiteral("SUMMER");
    QString title2 = QStringLiteral("SALE");
    QString supplier = QStringLiteral("NORTHWIND");
    QString description = QStringLiteral("SHIRT");
    // Written exactly as the colour list entry, so that enter() can find it with findText and pick
    // it rather than type it.
    QString colour = QStringLiteral("R  :Red"); // picked from the list
    QString fit = QStringLiteral("L");
    // Padded to 10 characters like the scale list entries, because findText needs an exact,
    // case-sensitive match.
    QString scale = QStringLiteral("KIDS      "); // picked from the list
    QString price = QStringLiteral("4.5");
    // One entry per quantity box, in the order of the scale's sizes. With KIDS this is 2 of 2-3,
    // none of 4-5 and 3 of 6-7: 5 tickets, which at 4.5 gives the 22.50 value the first test
    // checks.
    QList<QString> quantities = {QStringLiteral("2"), QString(), QStringLiteral("3")};
};

class AcceptTicketTest : public TempDirTest
{
protected:
    // The scale and colour files are written before startWindow, so the new window finds them when
    // it loads.
    void SetUp() override
    {
        TempDirTest::SetUp();
        writeBytes(QStringLiteral("ZRNZ.DAT"), scaleLine("MENS", {"S", "M", "L", "XL", "XXL"}) +
                                                   scaleLine("KIDS", {"2-3", "4-5", "6-7"}));
        writeBytes(QStringLiteral("ZRCOL.DAT"),
                   colourLine("R", "Red") + colourLine("BLK", "Black"));
        startWindow();
    }
    void TearDown() override
    {
        frm.reset();
        TempDirTest::TearDown();
    }

    // Any earlier window is destroyed first, so each start loads whatever the files hold at that
    // moment. Tests call this after rewriting or removing files.
    void startWindow()
    {
        frm.reset();
        frm = std::make_unique<MainFrm>();
        frm->Form_Load();
        // The window is shown and activated because QTest key clicks and the
        // QApplication::focusWidget checks need an active window.
        frm->show();
        frm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));
        // Button 2 is the one the tests click to come back from the look-up screen (button 3) to
        // the entry fields, so every start ends on the entry screen.
        frm->Toolbar1->button(2)->click();
    }

    // Clears the field and sends real key clicks, so any handler driven by keys runs as it would
    // for a user. setText, used elsewhere, does not type keys.
    void type(ComboBox* combo, const QString& text)
    {
        combo->lineEdit()->clear();
        QTest::keyClicks(combo, text);
    }
    void type(TextBox* box, const QString& text)
    {
        box->clear();
        QTest::keyClicks(box, text);
    }
    // Moves the selection one arrow key at a time until the wanted entry is current. The entry
    // must match exactly, or the assertion ends the helper.
    void pick(ComboBox* combo, const QString& entry)
    {
        combo->setFocus();
        const int wanted = combo->findText(entry);
        ASSERT_GE(wanted, 0) << entry.toStdString();
        // If the wanted entry is already current, the selection first steps away so that coming
        // back to it is a change. For example, current 0 and wanted 0: Key_Down moves to 1, then
        // the loop presses Key_Up back to 0.
        if (combo->currentIndex() == wanted)
            QTest::keyClick(combo, wanted > 0 ? Qt::Key_Up : Qt::Key_Down);
        while (combo->currentIndex() != wanted)
            QTest::keyClick(combo, combo->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
    }

    // Fills the seven combos (titles 1 and 2, supplier, description, colour, fit, scale), then the
    // price and the quantities. The scale is set before the quantities, so box visibility already
    // follows the chosen scale.
    void enter(const Ticket& t)
    {
        type(frm->Combo1[0], t.title1);
        type(frm->Combo1[1], t.title2);
        type(frm->Combo1[2], t.supplier);
        type(frm->Combo1[3], t.description);
        // Colour and scale are picked when the text is a list entry and typed otherwise. This lets
        // tests give unknown, bare-ID or differently padded values.
        if (frm->Combo1[4]->findText(t.colour) >= 0)
            pick(frm->Combo1[4], t.colour);
        else
            type(frm->Combo1[4], t.colour);
        type(frm->Combo1[5], t.fit);
        if (frm->Combo1[6]->findText(t.scale) >= 0)
            pick(frm->Combo1[6], t.scale);
        else
            type(frm->Combo1[6], t.scale);
        type(frm->Text1[0], t.price);
        for (int p = 0; p < t.quantities.size(); ++p) {
            // Only visible boxes are typed into, and only as many as the ticket lists. Boxes past
            // those keep whatever they held.
            if (frm->Text2[size_t(p)]->Visible())
                type(frm->Text2[size_t(p)], t.quantities.at(p));
        }
    }
    // A mouse click on the Accept button, so the button's click path runs as it would for a user.
    void accept() { QTest::mouseClick(frm->Command2, Qt::LeftButton); }

    // The store's GetRecordNo with argument 0 is what these tests compare against the number of
    // records written.
    qint32 recordCount() { return frm->store().GetRecordNo(0); }
    TicketRecord record(qint32 recNo) { return frm->store().GetTicketRecord(recNo); }
    QStringList listTexts() const
    {
        QStringList texts;
        for (int line = 1; line <= frm->ListView2->itemCount(); ++line)
            texts << frm->ListView2->itemText(line);
        return texts;
    }
    // Reads the first ten columns of a 1-based list line. The first test shows their order.
    QStringList line(int index) const
    {
        QStringList columns;
        for (int column = 0; column < 10; ++column)
            columns << frm->ListView2->subItem(index, column);
        return columns;
    }
    // True if any of the Image4 pictures is visible. Tests expect none after Accept, whether the
    // ticket was stored or refused.
    bool savingIndicatorShown() const
    {
        for (PictureBox* image : frm->Image4) {
            if (image->Visible())
                return true;
        }
        return false;
    }
    // The texts of the entry fields, for "left as it was" checks.
    QStringList fieldTexts() const
    {
        // Fifteen texts: seven combos, the price and seven quantity boxes. The barcode box
        // Text1[1] is not included.
        QStringList texts;
        for (int index = 0; index <= 6; ++index)
            texts << frm->Combo1[size_t(index)]->Text();
        texts << frm->Text1[0]->Text();
        for (int p = 0; p < 7; ++p)
            texts << frm->Text2[size_t(p)]->Text();
        return texts;
    }

    // The message boxes shown since the mark.
    QList<ScriptedDialogs::Shown> since(qsizetype mark) const
    {
        // The mark is dialogs.messages().size() taken before the action, so boxes from earlier
        // rows of the same test are dropped.
        return dialogs.messages().mid(mark);
    }

    // Declared before frm, so it is destroyed after the window.
    ScriptedDialogs dialogs;
    std::unique_ptr<MainFrm> frm;
};

} // namespace

TEST_F(AcceptTicketTest, AcceptWritesTheRecordAndItsPrintFileLine)
{
    enter(Ticket());
    accept();
    // shown() is empty: the save raised no message box at all.
    EXPECT_TRUE(dialogs.shown().isEmpty());

    ASSERT_EQ(recordCount(), 1);
    const TicketRecord rec = record(1);
    // Text fields are stored padded. Title 1 is 16 characters here, the colour ID 3 and the scale
    // 10.
    EXPECT_EQ(rec.Title1, QStringLiteral("SUMMER          "));
    EXPECT_EQ(rec.ColourID, QStringLiteral("R  "));
    EXPECT_EQ(rec.SizeScale, QStringLiteral("KIDS      "));
    EXPECT_EQ(rec.Price, 4.5);
    const std::array<qint32, 3> quantities{2, 0, 3};
    for (int p = 0; p < 7; ++p) {
        // Sizes past the third of KIDS are stored as 0. Order and total quantities start out
        // equal.
        const qint32 q = p < 3 ? quantities[size_t(p)] : 0;
        EXPECT_EQ(rec.OrderQty[size_t(p)], q) << p;
        EXPECT_EQ(rec.TotalQty[size_t(p)], q) << p;
    }
    // The creation date is today's date as Values::dateSerial gives it, and the last-used date is
    // set to the same value.
    EXPECT_EQ(rec.DateCreated, Values::dateSerial(QDate::currentDate()));
    EXPECT_EQ(rec.DateLastUsed, rec.DateCreated);
    EXPECT_EQ(frm->store().GetRecordNo(3), 1);

    // The line shows the titles joined by " : ", the colour ID and scale without padding, the
    // value 4.5 × 5 = 22.50 and the ticket count 5.
    EXPECT_EQ(line(1), (QStringList{"1", "SUMMER : SALE", "NORTHWIND", "SHIRT", "R", "L", "KIDS",
                                    "4.5", "22.50", "5"}));
    // The print file holds one quoted record number per CRLF line.
    EXPECT_EQ(readBytes(QStringLiteral("ZRPRT.DAT")), QByteArray("\"1\"\r\n"));

    EXPECT_EQ(frm->StatusBar1->panelText(1), QStringLiteral("Recs Used = 1"));
    EXPECT_EQ(frm->StatusBar1->panelText(2), QStringLiteral("Next Free Rec = 2"));
    // Panel 4 reads lines:tickets, here 1 line of 5 tickets.
    EXPECT_EQ(frm->StatusBar1->panelText(4), QStringLiteral("1:5"));
    EXPECT_EQ(frm->windowTitle(),
              QStringLiteral("Velmar-Tag  (Untitled.: 1 Lines, 5 Tickets, Value = 22.50) "));

    // Ready for the next ticket: quantities empty, the rest kept.
    EXPECT_EQ(frm->Text1[1]->Text(), QStringLiteral("90002xxx"));
    for (int p = 0; p < 3; ++p)
        EXPECT_TRUE(frm->Text2[size_t(p)]->Text().isEmpty()) << p;
    EXPECT_EQ(frm->Combo1[0]->Text(), QStringLiteral("SUMMER"));
    EXPECT_EQ(frm->Combo1[4]->Text(), QStringLiteral("R  :Red"));
    EXPECT_EQ(frm->Text1[0]->Text(), QStringLiteral("4.5"));
    // The quantity boxes are emptied, while the other fields keep their texts for the next ticket
    // of the same kind.
    EXPECT_FALSE(savingIndicatorShown());
}

TEST_F(AcceptTicketTest, TheNewRecordTakesTheLowestMarkedSlotElseTheEnd)
{
    const struct
    {
        const char* name;
        int existing;
        QList<int> marked;
        qint32 expectedRecNo;
        QString nextBarcode;
    } cases[] = {
        {"slot 3 marked", 5, {3, 4}, 3, QStringLiteral("90004xxx")},
        {"none marked", 11, {}, 12, QStringLiteral("90013xxx")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The old records carry a title, Spare5 and a fifth-size quantity, so anything left over
        // in a reused slot shows up in the checks.
        for (int n = 1; n <= c.existing; ++n) {
            TicketRecord old;
            old.Title1 = QStringLiteral("OLD");
            old.Spare5 = 77;
            old.OrderQty[4] = 9;
            old.DeleteMark = c.marked.contains(n) ? 1 : 0;
            ASSERT_TRUE(frm->store().PutTicketRecord(old, n));
        }
        enter(Ticket());
        accept();
        const TicketRecord rec = record(c.expectedRecNo);
        EXPECT_EQ(rec.Title1.trimmed(), QStringLiteral("SUMMER"));
        // A reused slot is live again, and nothing of the old record stays.
        EXPECT_EQ(rec.DeleteMark, 0);
        EXPECT_EQ(rec.Spare5, 0);
        EXPECT_EQ(rec.OrderQty[4], 0);
        // Reusing a slot does not grow the file, so the count stays at 5. Appending after 11
        // records gives 12.
        EXPECT_EQ(recordCount(), qMax(c.existing, int(c.expectedRecNo)));
        EXPECT_EQ(listTexts().last(), QString::number(c.expectedRecNo));
        // The next barcode is 9, the next free record number in four digits, then xxx. When slot 3
        // is taken, slot 4 is the next free one, giving 90004xxx. After record 12 is appended, the
        // next is 13, giving 90013xxx.
        EXPECT_EQ(frm->Text1[1]->Text(), c.nextBarcode);

        // The record and print files are removed and the window restarted, so the next row begins
        // with an empty store.
        QFile::remove(path(QStringLiteral("ZRNDB.DAT")));
        QFile::remove(path(QStringLiteral("ZRPRT.DAT")));
        startWindow();
    }
}

TEST_F(AcceptTicketTest, ATicketWithoutQuantitiesIsWrittenWithoutALine)
{
    Ticket t;
    t.quantities = {};
    enter(t);
    // A box hidden for the chosen scale holds no size of it.
    ASSERT_FALSE(frm->Text2[5]->Visible());
    // The 7 goes into a box that KIDS hides, and it must not be stored.
    frm->Text2[5]->setText(QStringLiteral("7"));
    accept();

    EXPECT_TRUE(dialogs.shown().isEmpty());
    ASSERT_EQ(recordCount(), 1);
    EXPECT_EQ(record(1).OrderQty[5], 0);
    EXPECT_EQ(frm->ListView2->itemCount(), 0);
    // Even with no line, the print file is saved: it exists and is empty.
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("ZRPRT.DAT"))));
    EXPECT_EQ(readBytes(QStringLiteral("ZRPRT.DAT")).size(), 0);
    EXPECT_EQ(frm->StatusBar1->panelText(1), QStringLiteral("Recs Used = 1"));
    EXPECT_EQ(frm->Text1[1]->Text(), QStringLiteral("90002xxx"));
    EXPECT_EQ(frm->windowTitle(), QStringLiteral("Velmar-Tag  (Untitled.: Print-file is empty)"));

    // Without a line it is no duplicate of the same ticket with quantities.
    enter(Ticket());
    // The duplicate question concerns print-file lines, so the earlier record, which has none,
    // does not count as a match.
    accept();
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_EQ(listTexts(), QStringList{"2"});
}

TEST_F(AcceptTicketTest, InvalidTicketsAreRefusedWithNothingWritten)
{
    struct Case
    {
        const char* name;
        QString scale;
        QString colour;
        QString price;
        QString message;
        int focus; // Combo1 index, -1 the price box, -2 the first quantity box
        QString quantity = QStringLiteral("2");
    };
    // Each case breaks one rule. The rows show the order of the checks: an unknown scale is
    // reported even when the price is also bad, and a scale typed with blanks around it passes, so
    // the colour is what gets refused.
    std::vector<Case> cases = {
        {"scale in other case", "kids", "R  :Red", "4.5", "Sizescale entered has not been setup.",
         6},
        {"unknown scale", "BABY", "R  :Red", "4.5", "Sizescale entered has not been setup.", 6},
        {"scale checked before price", "BABY", "R  :Red", "£5",
         "Sizescale entered has not been setup.", 6},
        {"empty colour", "  KIDS ", "", "4.5", "Colour entered has not been setup.", 4},
        {"unknown colour", "KIDS", "GRN:Green", "4.5", "Colour entered has not been setup.", 4},
        {"exponent quantity", "KIDS      ", "R", "4.5",
         "The quantity for size 2-3 may only hold a whole number from 0 to 9999, or nothing.", -2,
         "1e9"},
        {"fraction quantity", "KIDS      ", "R", "4.5",
         "The quantity for size 2-3 may only hold a whole number from 0 to 9999, or nothing.", -2,
         "1.5"},
        {"quantity over the cap", "KIDS      ", "R", "4.5",
         "The quantity for size 2-3 may only hold a whole number from 0 to 9999, or nothing.", -2,
         "10000"},
    };
    // Each refused price from refusedPrices() becomes a row that expects focus on the price box.
    for (const RefusedPrice& refused : refusedPrices())
        cases.push_back({refused.name, "KIDS", "R", refused.text, refused.message, -1});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype mark = dialogs.messages().size();
        // An OK answer is queued for the one refusal box each row expects.
        dialogs.answerMessage(Dialogs::Answer::OK);
        Ticket t;
        t.scale = c.scale;
        t.colour = c.colour;
        t.price = c.price;
        t.quantities = {c.quantity};
        enter(t);
        // Taken after entry, so the check below shows that the refusal changed no field.
        const QStringList before = fieldTexts();
        accept();

        ASSERT_EQ(since(mark).size(), 1);
        EXPECT_EQ(since(mark).first().text, c.message);
        EXPECT_EQ(since(mark).first().title, QStringLiteral("Invalid Record"));
        EXPECT_EQ(since(mark).first().icon, Dialogs::Icon::Critical);
        EXPECT_EQ(since(mark).first().buttons, Dialogs::Buttons::OK);
        // Maps the focus code of the row to the widget that should have the focus after the
        // refusal.
        QWidget* refused = c.focus == -2   ? static_cast<QWidget*>(frm->Text2[0])
                           : c.focus == -1 ? static_cast<QWidget*>(frm->Text1[0])
                                           : static_cast<QWidget*>(frm->Combo1[size_t(c.focus)]);
        EXPECT_EQ(QApplication::focusWidget(), refused);
        EXPECT_EQ(recordCount(), 0);
        EXPECT_EQ(frm->ListView2->itemCount(), 0);
        // No row in this test is stored, so the print file is never created.
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("ZRPRT.DAT"))));
        EXPECT_EQ(fieldTexts(), before);
        EXPECT_FALSE(savingIndicatorShown());
    }
}

TEST_F(AcceptTicketTest, ATypedScaleShowsItsSizesAndAcceptStoresOnlyThose)
{
    const QByteArray scales = scaleLine("SHOES", {"3", "4", "5", "6", "7", "8", "9"}) +
                              scaleLine("DRESS", {"6", "8", "10", "12", "14"}) +
                              scaleLine("KIDS", {"2-3", "4-5", "6-7"});
    // A fresh window is started so it loads the three-scale file.
    writeBytes(QStringLiteral("ZRNZ.DAT"), scales);
    startWindow();
    const QStringList shoes{"3", "4", "5", "6", "7", "8", "9"};
    const QStringList dress{"6", "8", "10", "12", "14"};
    const QStringList longDress{"6", "8", "10", "12", "14", "16", "18"};
    const QString notSetUp = QStringLiteral("Sizescale entered has not been setup.");
    const struct
    {
        const char* name;
        QString picked; // shown first, its boxes filled with 1, 2, 3, ...
        QString typed;  // then typed over it
        QStringList sizes;
        QList<qint32> stored; // OrderQty of sizes 1 to 7; empty: refused
        QString message;
        QByteArray scalesAtAccept; // the size-scale file then, when changed
        QStringList sizesAfter;    // the boxes shown after the refusal, when changed
        QStringList textsAfter;    // what those boxes hold then
        QList<qint32> storedAgain; // OrderQty stored by a second Accept
    } cases[] = {
        {"fewer sizes", "SHOES     ", "DRESS", dress, {1, 2, 3, 4, 5, 0, 0}, {}, {}, {}, {}, {}},
        {"more sizes", "KIDS      ", "SHOES", shoes, {1, 2, 3, 0, 0, 0, 0}, {}, {}, {}, {}, {}},
        {"trailing blanks", "SHOES     ", "DRESS   ", dress, {1, 2, 3, 4, 5, 0, 0}, {}, {}, {}, {}, {}},
        {"same scale retyped", "DRESS     ", "DRESS", dress, {1, 2, 3, 4, 5, 0, 0}, {}, {}, {}, {}, {}},
        {"unlisted name", "SHOES     ", "BABY", {}, {}, notSetUp, {}, {}, {}, {}},
        {"other letter case", "SHOES     ", "dress", {}, {}, notSetUp, {}, {}, {}, {}},
        {"scale shortened in its file since",
         "DRESS     ",
         "DRESS",
         dress,
         {},
         "The size scale \"DRESS\" has no size in position 4: no quantity can be stored for it.",
         scaleLine("DRESS", {"6", "8", "10"}),
         {"6", "8", "10"},
         {"1", "2", "3"},
         {1, 2, 3, 0, 0, 0, 0}},
        // Boxes 6 and 7, hidden with what was typed for SHOES, show the sizes
        // DRESS gained empty, and are not stored.
        {"scale lengthened in its file since",
         "SHOES     ",
         "DRESS",
         dress,
         {},
         "The sizes of the size scale \"DRESS\" have changed. Check the quantities and Accept "
         "again.",
         scaleLine("DRESS", {"6", "8", "10", "12", "14", "16", "18"}),
         longDress,
         {"1", "2", "3", "4", "5", "", ""},
         {1, 2, 3, 4, 5, 0, 0}},
    };
    // Each row gets its own title, "ROW 1", "ROW 2" and so on, so no row matches an earlier record
    // and raises the duplicate question.
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The scale file is rewritten for every row because the last two rows change it before
        // Accept.
        writeBytes(QStringLiteral("ZRNZ.DAT"), scales);
        // Boxes are emptied directly, so that hidden boxes holding earlier texts cannot carry them
        // into this row.
        for (int p = 0; p < 7; ++p)
            frm->Text2[size_t(p)]->setText(QString());
        Ticket t;
        t.title1 = QStringLiteral("ROW %1").arg(++row); // no duplicate of an earlier row
        t.scale = c.picked;
        // Only the boxes the picked scale shows get typed. For example, SHOES fills seven boxes
        // with 1 to 7; typing DRESS then shows five of them, so 1 to 5 are stored and the hidden 6
        // and 7 are not.
        t.quantities = {"1", "2", "3", "4", "5", "6", "7"};
        enter(t);
        type(frm->Combo1[6], c.typed);
        // Focus leaves the scale combo before the shown sizes are read.
        frm->Text1[0]->setFocus();
        // With boxes set, lists the size captions whose quantity box is visible; otherwise, those
        // whose label is visible. Both must follow the typed scale.
        const auto shownSizes = [this](bool boxes) {
            QStringList sizes;
            for (int p = 0; p < 7; ++p) {
                if (boxes ? frm->Text2[size_t(p)]->Visible() : frm->Label3[size_t(p)]->Visible())
                    sizes << frm->Label3[size_t(p)]->Caption();
            }
            return sizes;
        };
        EXPECT_EQ(shownSizes(false), c.sizes);
        EXPECT_EQ(shownSizes(true), c.sizes);

        // The file changes between typing the scale and Accept, as if another program edited it
        // meanwhile.
        if (!c.scalesAtAccept.isEmpty())
            writeBytes(QStringLiteral("ZRNZ.DAT"), c.scalesAtAccept);
        const QByteArray records = readBytes(QStringLiteral("ZRNDB.DAT"));
        const QByteArray printFile = readBytes(QStringLiteral("ZRPRT.DAT"));
        const qsizetype mark = dialogs.messages().size();
        // An OK answer is queued only for rows that expect a refusal.
        if (c.stored.isEmpty())
            dialogs.answerMessage(Dialogs::Answer::OK);
        accept();
        if (c.stored.isEmpty()) {
            ASSERT_EQ(since(mark).size(), 1);
            EXPECT_EQ(since(mark).first().text, c.message);
            EXPECT_EQ(since(mark).first().title, QStringLiteral("Invalid Record"));
            EXPECT_EQ(QApplication::focusWidget(), frm->Combo1[6]);
            EXPECT_EQ(readBytes(QStringLiteral("ZRNDB.DAT")), records);
            EXPECT_EQ(readBytes(QStringLiteral("ZRPRT.DAT")), printFile);
            // The boxes are those of the scale as its file now holds it.
            EXPECT_EQ(shownSizes(true), c.scalesAtAccept.isEmpty() ? c.sizes : c.sizesAfter);
            // Only the rows whose scale file changed go on to accept again.
            if (c.storedAgain.isEmpty())
                continue;
            QStringList texts;
            for (int p = 0; p < 7; ++p) {
                if (frm->Text2[size_t(p)]->Visible())
                    texts << frm->Text2[size_t(p)]->Text();
            }
            EXPECT_EQ(texts, c.textsAfter);
            accept();
            // The second Accept adds no box: the count since the mark stays at the one refusal.
            EXPECT_EQ(since(mark).size(), 1);
            // The last record is read by number, since no slot is marked and a new record is
            // appended at the end.
            const TicketRecord again = record(recordCount());
            EXPECT_EQ(again.Title1.trimmed(), t.title1);
            for (int p = 0; p < 7; ++p)
                EXPECT_EQ(again.OrderQty[size_t(p)], c.storedAgain.at(p)) << p;
            continue;
        }
        EXPECT_TRUE(since(mark).isEmpty());
        const qint32 recNo = recordCount();
        const TicketRecord rec = record(recNo);
        // The typed scale is stored padded to 10, so "DRESS   " and "DRESS" are both stored as
        // "DRESS     ".
        EXPECT_EQ(rec.SizeScale, c.typed.leftJustified(10));
        for (int p = 0; p < 7; ++p) {
            EXPECT_EQ(rec.OrderQty[size_t(p)], c.stored.at(p)) << p;
            EXPECT_EQ(rec.TotalQty[size_t(p)], c.stored.at(p)) << p;
        }
        // A stored row adds exactly one print-file line, the new record number.
        EXPECT_EQ(readBytes(QStringLiteral("ZRPRT.DAT")),
                  printFile + '"' + QByteArray::number(recNo) + "\"\r\n");
    }
}

TEST_F(AcceptTicketTest, TextTheRecordFileCannotHoldIsRefusedNamingTheField)
{
    const struct
    {
        const char* name;
        int field; // Combo1 index
        QString text;
        QString message; // empty: accepted
    } cases[] = {
        {"greek", 0, QStringLiteral("\u03A9MEGA"),
         QStringLiteral("The field \"Title Line 1\" contains the character \"\u03A9\"")},
        {"first character not held", 2, QStringLiteral("\u0141\u00D3D\u0179"),
         QStringLiteral("The field \"Supplier\" contains the character \"\u0141\"")},
        {"chinese", 3, QStringLiteral("\u65E5\u672C"),
         QStringLiteral("The field \"Description\" contains the character \"\u65E5\"")},
        {"western letters and the euro sign", 3, QStringLiteral("CAF\u00C9 \u20AC"), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype mark = dialogs.messages().size();
        const qint32 records = recordCount();
        enter(Ticket());
        // Typed through an input method, as keys cannot spell these.
        frm->Combo1[size_t(c.field)]->setText(c.text);
        // Only rows that expect a refusal queue an OK answer.
        if (!c.message.isEmpty())
            dialogs.answerMessage(Dialogs::Answer::OK);
        accept();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(since(mark).isEmpty());
            ASSERT_EQ(recordCount(), records + 1);
            // trimBlanks removes the padding, so the stored description must keep É and € as
            // typed.
            EXPECT_EQ(Values::trimBlanks(record(records + 1).Description), c.text);
            continue;
        }
        ASSERT_EQ(since(mark).size(), 1);
        // Only the start of the message is checked. It names the field and the first character the
        // record file cannot hold, the Ł rather than the later Ź.
        EXPECT_TRUE(since(mark).first().text.startsWith(c.message))
            << since(mark).first().text.toStdString();
        EXPECT_EQ(since(mark).first().title, QStringLiteral("Invalid Record"));
        EXPECT_EQ(since(mark).first().icon, Dialogs::Icon::Critical);
        EXPECT_EQ(QApplication::focusWidget(), frm->Combo1[size_t(c.field)]);
        EXPECT_EQ(recordCount(), records);
    }
}

TEST_F(AcceptTicketTest, PricesThatPassAreStoredAsTheirNumericValue)
{
    const struct
    {
        const char* typed;
        double stored;
    } cases[] = {
        {"12.50", 12.5}, {"12", 12.0}, {"", 0.0}, {" 3.25", 3.25}, {"9999999.99", 9999999.99}};
    // Each row appends one record, so recNo is the expected count and the number of the record
    // just written.
    qint32 recNo = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Ticket t;
        t.price = QString::fromUtf8(c.typed);
        t.quantities = {}; // no line: no duplicate question
        // A colour typed as its bare ID passes, as after "Restore last".
        t.colour = QStringLiteral("BLK");
        enter(t);
        accept();
        EXPECT_TRUE(dialogs.shown().isEmpty());
        ASSERT_EQ(recordCount(), ++recNo);
        EXPECT_EQ(record(recNo).Price, c.stored);
        EXPECT_EQ(record(recNo).ColourID, QStringLiteral("BLK"));
    }
}

TEST_F(AcceptTicketTest, TheSameTicketTwiceAsksWhatToDo)
{
    const struct
    {
        Dialogs::Answer answer;
        int records;
        QStringList lines;
    } cases[] = {
        {Dialogs::Answer::Yes, 1, {"1"}},
        {Dialogs::Answer::No, 2, {"1", "2"}},
        {Dialogs::Answer::Cancel, 1, {"1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.answer));
        // The record, print and last-record files are removed and the window restarted, so each
        // answer starts from a single record 1.
        QFile::remove(path(QStringLiteral("ZRNDB.DAT")));
        QFile::remove(path(QStringLiteral("ZRPRT.DAT")));
        QFile::remove(path(QStringLiteral("ZRLR.DAT")));
        startWindow();
        enter(Ticket());
        accept();
        ASSERT_EQ(recordCount(), 1);

        const qsizetype mark = dialogs.messages().size();
        // Answers are used in the order queued: first the duplicate question, then, for Cancel,
        // the "Record not created." notice.
        dialogs.answerMessage(c.answer);
        if (c.answer == Dialogs::Answer::Cancel)
            dialogs.answerMessage(Dialogs::Answer::OK);
        enter(Ticket());
        // Taken after entry, so the check below shows Yes and Cancel keep every field as typed.
        const QStringList before = fieldTexts();
        accept();

        ASSERT_GE(since(mark).size(), 1);
        const ScriptedDialogs::Shown question = since(mark).first();
        EXPECT_EQ(question.text, MatchText);
        EXPECT_EQ(question.title, QStringLiteral("Found Matching record"));
        EXPECT_EQ(question.icon, Dialogs::Icon::Exclamation);
        EXPECT_EQ(question.buttons, Dialogs::Buttons::YesNoCancel);
        EXPECT_TRUE(dialogs.allAnswersUsed());
        EXPECT_EQ(recordCount(), c.records);
        EXPECT_EQ(listTexts(), c.lines);
        EXPECT_FALSE(savingIndicatorShown());

        if (c.answer == Dialogs::Answer::Cancel) {
            ASSERT_EQ(since(mark).size(), 2);
            EXPECT_EQ(since(mark).at(1).text, QStringLiteral("Record not created."));
            EXPECT_EQ(since(mark).at(1).title, QStringLiteral("Record"));
            EXPECT_EQ(since(mark).at(1).icon, Dialogs::Icon::Information);
        }
        // After No, a duplicate is stored and the quantities are emptied, so only Yes and Cancel
        // keep the fields.
        if (c.answer != Dialogs::Answer::No) {
            EXPECT_EQ(fieldTexts(), before);
        }
        // Yes switches to the look-up screen with the matched record's number in Text1[3] and that
        // record found in ListView1.
        if (c.answer == Dialogs::Answer::Yes) {
            EXPECT_TRUE(frm->Frame2->Visible());
            EXPECT_EQ(frm->Toolbar1->buttonValue(3), 1);
            EXPECT_EQ(frm->Text1[3]->Text(), QStringLiteral("1"));
            // The look-up search found the record waiting in the print file.
            EXPECT_TRUE(frm->Frame4->Visible());
            ASSERT_EQ(frm->ListView1->itemCount(), 1);
            EXPECT_EQ(frm->ListView1->itemText(1), QStringLiteral("1"));
        }
    }
}

TEST_F(AcceptTicketTest, OnlyAnExactMatchMadeTodayIsADuplicate)
{
    enter(Ticket());
    accept();
    ASSERT_EQ(recordCount(), 1);

    // Each differs from record 1 in one of the fields a duplicate shares.
    const struct
    {
        const char* name;
        // A pointer to the one Ticket member each variant changes.
        QString Ticket::*field;
        QString text;
    } variants[] = {
        {"title case", &Ticket::title1, "Summer"},
        {"other title line 2", &Ticket::title2, "SALES"},
        {"leading blank", &Ticket::supplier, " NORTHWIND"},
        {"other description", &Ticket::description, "SHIRTS"},
        {"other colour", &Ticket::colour, "BLK:Black"},
        {"other fit", &Ticket::fit, "M"},
        {"other scale", &Ticket::scale, "MENS      "},
        {"other price", &Ticket::price, "4.51"},
    };
    for (const auto& v : variants) {
        SCOPED_TRACE(v.name);
        Ticket t;
        // Sets only that member, leaving every other field at the default that record 1 was made
        // from.
        t.*v.field = v.text;
        enter(t);
        accept();
        EXPECT_TRUE(dialogs.shown().isEmpty());
    }
    const qint32 records = recordCount();
    // Every variant has quantities and differs from record 1, so each one adds a record: 1 + 8 =
    // 9.
    EXPECT_EQ(records, 1 + qint32(std::size(variants)));

    // Trailing blanks make no difference: this one matches record 1.
    {
        const qsizetype mark = dialogs.messages().size();
        // Cancel answers the duplicate question and OK answers the "Record not created." notice
        // that follows.
        dialogs.answerMessage(Dialogs::Answer::Cancel);
        dialogs.answerMessage(Dialogs::Answer::OK);
        Ticket t;
        t.title2 = QStringLiteral("SALE   ");
        enter(t);
        accept();
        ASSERT_EQ(since(mark).size(), 2);
        EXPECT_EQ(since(mark).first().title, QStringLiteral("Found Matching record"));
    }

    // Created on an earlier day: no longer a match.
    for (qint32 recNo = 1; recNo <= records; ++recNo) {
        TicketRecord rec = record(recNo);
        // Moving every creation date back one day takes all records out of today's matches.
        rec.DateCreated -= 1;
        ASSERT_TRUE(frm->store().PutTicketRecord(rec, recNo));
    }
    const qsizetype mark = dialogs.messages().size();
    enter(Ticket());
    accept();
    // With no match, no box appears and the ticket is appended as record 10.
    EXPECT_TRUE(since(mark).isEmpty());
    EXPECT_EQ(recordCount(), records + 1);
}

TEST_F(AcceptTicketTest, WithTwoMatchesTheQuestionConcernsTheUpperLine)
{
    enter(Ticket());
    accept();
    // No to the duplicate question stores record 2 with its own line.
    dialogs.answerMessage(Dialogs::Answer::No);
    enter(Ticket());
    accept();
    ASSERT_EQ(listTexts(), (QStringList{"1", "2"}));
    // Line 2 moves to the top.
    const QStringList second = line(2);
    // removeItem takes the 1-based line number, while insertTopLevelItem takes a 0-based index.
    // The new top item is rebuilt from the ten column texts of the removed line.
    frm->ListView2->removeItem(2);
    frm->ListView2->insertTopLevelItem(0, new QTreeWidgetItem(second));

    const qsizetype mark = dialogs.messages().size();
    dialogs.answerMessage(Dialogs::Answer::Yes);
    enter(Ticket());
    accept();
    ASSERT_EQ(since(mark).size(), 1);
    // Yes jumps to record 2, the match on the upper line, not to record 1, the lower record
    // number.
    EXPECT_EQ(frm->Text1[3]->Text(), QStringLiteral("2"));
    ASSERT_EQ(frm->ListView1->itemCount(), 1);
    EXPECT_EQ(frm->ListView1->itemText(1), QStringLiteral("2"));
    EXPECT_EQ(recordCount(), 2);
}

TEST_F(AcceptTicketTest, APrintFileThatCannotBeSavedWritesNothing)
{
    // The name is padded to 30 characters and points into a folder that does not exist, so saving
    // the print file fails.
    frm->store().PrintFileName = QStringLiteral("missing/ZRPRT.DAT").leftJustified(30);
    const qsizetype mark = dialogs.messages().size();
    dialogs.answerMessage(Dialogs::Answer::OK);
    enter(Ticket());
    accept();

    ASSERT_EQ(since(mark).size(), 1);
    EXPECT_TRUE(since(mark).first().text.contains(QStringLiteral("missing/ZRPRT.DAT")));
    EXPECT_EQ(since(mark).first().icon, Dialogs::Icon::Critical);
    EXPECT_EQ(recordCount(), 0);
    EXPECT_EQ(frm->ListView2->itemCount(), 0);
    // The typed quantity is kept, so Accept can be tried again.
    EXPECT_EQ(frm->Text2[0]->Text(), QStringLiteral("2"));
    EXPECT_FALSE(savingIndicatorShown());
}

TEST_F(AcceptTicketTest, ALastRecordFileThatCannotBeWrittenIsReportedAndTheTicketKeptOnce)
{
    // A folder where the last-record file belongs cannot be replaced.
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("ZRLR.DAT")));
    const qsizetype mark = dialogs.messages().size();
    dialogs.answerMessage(Dialogs::Answer::OK);
    enter(Ticket());
    accept();

    // The one box names the last-record file the save could not write.
    ASSERT_EQ(since(mark).size(), 1);
    EXPECT_TRUE(since(mark).first().text.contains(QStringLiteral("ZRLR.DAT")));
    EXPECT_EQ(since(mark).first().icon, Dialogs::Icon::Critical);
    // The ticket is stored under its number, once, and listed once.
    EXPECT_EQ(recordCount(), 1);
    EXPECT_EQ(record(1).Supplier.trimmed(), QStringLiteral("NORTHWIND"));
    EXPECT_EQ(listTexts(), QStringList{QStringLiteral("1")});
    // GetRecordNo(2) reads 2, the number after the stored record 1.
    EXPECT_EQ(frm->store().GetRecordNo(2), 2);
}

TEST_F(AcceptTicketTest, ARecordThatCannotBeWrittenLeavesThePrintFileAsItWas)
{
    for (const QString& title : {QStringLiteral("ONE"), QStringLiteral("TWO")}) {
        Ticket t;
        t.title1 = title;
        enter(t);
        accept();
    }
    ASSERT_EQ(readBytes(QStringLiteral("ZRPRT.DAT")), QByteArray("\"1\"\r\n\"2\"\r\n"));

    // The record file may not grow, as on a full disk; the small print file
    // still can.
    const qint64 full = QFileInfo(path(QStringLiteral("ZRNDB.DAT"))).size();
    {
        // The limit applies only inside this block. It stops the record file from growing past its
        // size after two records.
        const FileSizeLimit limit{rlim_t(full)};
        ASSERT_TRUE(limit.isSet());
        dialogs.answerMessage(Dialogs::Answer::OK);
        enter(Ticket());
        accept();
    }

    // Counted from the start of the test, since the first two accepts raised no box.
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages().first().text.startsWith(QStringLiteral("Record 3 cannot")));
    EXPECT_EQ(recordCount(), 2);
    // The print file keeps its two lines: a record that fails to write adds no line for record 3.
    EXPECT_EQ(readBytes(QStringLiteral("ZRPRT.DAT")), QByteArray("\"1\"\r\n\"2\"\r\n"));
    EXPECT_EQ(listTexts(), (QStringList{"1", "2"}));
}

TEST_F(AcceptTicketTest, ClearFieldsThenRestoreLast)
{
    EXPECT_EQ(frm->Label25->Caption(), QStringLiteral("Clear fields"));
    EXPECT_EQ(frm->Label25->ToolTipText(), QStringLiteral("Dbl.Click to CLEAR ticket fields."));

    // With no record written yet, "Restore last" only turns the label.
    QTest::mouseDClick(frm->Label25, Qt::LeftButton);
    // With no record written yet, double-clicking only swaps the caption between Clear fields and
    // Restore last.
    EXPECT_EQ(frm->Label25->Caption(), QStringLiteral("Restore last"));
    QTest::mouseDClick(frm->Label25, Qt::LeftButton);
    EXPECT_EQ(frm->Label25->Caption(), QStringLiteral("Clear fields"));
    for (int index = 0; index <= 6; ++index)
        EXPECT_TRUE(frm->Combo1[size_t(index)]->Text().isEmpty()) << index;

    enter(Ticket());
    accept();
    // Kept so the test can check that clearing the fields leaves the barcode alone.
    const QString barcode = frm->Text1[1]->Text();
    // Typed after Accept, so the clear is seen to empty a quantity as well.
    type(frm->Text2[1], QStringLiteral("4"));

    QTest::mouseDClick(frm->Label25, Qt::LeftButton);
    EXPECT_EQ(frm->Label25->Caption(), QStringLiteral("Restore last"));
    EXPECT_EQ(frm->Label25->ToolTipText(), QStringLiteral("Dbl.Click to RESTORE last ticket."));
    for (const QString& text : fieldTexts())
        EXPECT_TRUE(text.isEmpty()) << text.toStdString();
    // Clearing leaves the barcode box untouched.
    EXPECT_EQ(frm->Text1[1]->Text(), barcode);

    QTest::mouseDClick(frm->Label25, Qt::LeftButton);
    EXPECT_EQ(frm->Label25->Caption(), QStringLiteral("Clear fields"));
    // Restored as stored, but with the colour as its bare ID "R" and the scale without padding.
    EXPECT_EQ(fieldTexts().mid(0, 8),
              (QStringList{"SUMMER", "SALE", "NORTHWIND", "SHIRT", "R", "L", "KIDS", "4.5"}));
    // The quantities are not put back; the scale's boxes are shown.
    EXPECT_TRUE(frm->Text2[0]->Text().isEmpty());
    EXPECT_TRUE(frm->Text2[2]->Visible());
    EXPECT_FALSE(frm->Text2[3]->Visible());
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(AcceptTicketTest, AcceptedTextsJoinTheFieldHistory)
{
    // With record number 5 typed on the look-up screen, the test switches back to entry. The
    // history lists of the entry combos and of look-up combos 8 and 10 to 13 start empty.
    frm->Toolbar1->button(3)->click();
    type(frm->Text1[3], QStringLiteral("5"));
    frm->Toolbar1->button(2)->click();
    for (int index : {0, 1, 2, 3, 5, 13, 12, 11, 10, 8})
        EXPECT_EQ(frm->Combo1[size_t(index)]->ListCount(), 0) << index;

    Ticket first;
    first.fit = QStringLiteral("  "); // blanks only: never joins
    first.title2 = QStringLiteral("  SALE");
    enter(first);
    accept();
    Ticket second;
    second.supplier = QStringLiteral("ACME");
    second.title2 = QStringLiteral("SALE"); // the same as "  SALE"
    second.quantities = {};
    enter(second);
    accept();

    const struct
    {
        int index;
        QStringList entries;
        QString text;
    } expected[] = {
        {0, {"SUMMER"}, "SUMMER"}, {1, {"SALE"}, "SALE"}, {2, {"ACME", "NORTHWIND"}, "ACME"},
        {3, {"SHIRT"}, "SHIRT"},   {5, {"L"}, "L"},
    };
    // The supplier list puts ACME, from the later ticket, before NORTHWIND. "  SALE" and "SALE"
    // make a single entry.
    for (const auto& e : expected) {
        SCOPED_TRACE(e.index);
        QStringList entries;
        for (int n = 0; n < frm->Combo1[size_t(e.index)]->ListCount(); ++n)
            entries << frm->Combo1[size_t(e.index)]->List(n);
        EXPECT_EQ(entries, e.entries);
        // The combo keeps the text the user entered.
        EXPECT_EQ(frm->Combo1[size_t(e.index)]->Text(), e.text);
    }
    // The first ticket's fit of blanks did not join; its other texts did.
    EXPECT_EQ(frm->store().History.HistTitle2[1], QStringLiteral("  SALE          "));

    // The look-up screen takes the lists when it opens, and its record
    // number box is emptied.
    frm->Toolbar1->button(3)->click();
    // Look-up combo 11 holds the supplier history, with ACME first, and combo 8 holds one entry.
    EXPECT_EQ(frm->Combo1[11]->ListCount(), 2);
    EXPECT_EQ(frm->Combo1[11]->List(0), QStringLiteral("ACME"));
    EXPECT_EQ(frm->Combo1[8]->ListCount(), 1);
    EXPECT_TRUE(frm->Text1[3]->Text().isEmpty());
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(AcceptTicketTest, ShutDownSavesTheHistoryForTheNextStart)
{
    enter(Ticket());
    accept();
    frm->close();
    const QByteArray saved = readBytes(QStringLiteral("ZRNH.DAT"));
    // The history file holds 20 entries of 91 bytes each, whether or not they are used.
    ASSERT_EQ(saved.size(), 20 * 91);
    // The first entry packs the texts at fixed widths: the titles at 16 bytes each, the supplier
    // and description at 25, then the fit, with zero bytes at the end.
    EXPECT_EQ(saved.left(91), QByteArray("SUMMER          SALE            NORTHWIND                "
                                         "SHIRT                    L     ") +
                                  QByteArray(3, '\0'));
    // The unused 19 entries are all zero bytes.
    EXPECT_EQ(saved.mid(91), QByteArray(19 * 91, '\0'));

    // A fresh window reads the saved file back, so the supplier list holds NORTHWIND.
    startWindow();
    ASSERT_EQ(frm->Combo1[2]->ListCount(), 1);
    EXPECT_EQ(frm->Combo1[2]->List(0), QStringLiteral("NORTHWIND"));

    // File > Exit saves it too.
    Ticket other;
    other.supplier = QStringLiteral("ACME");
    enter(other);
    accept();
    frm->MFExit->trigger();
    // The supplier starts at byte 32, after the two 16-byte titles. ACME, from the newest ticket,
    // is now in the first entry.
    EXPECT_EQ(readBytes(QStringLiteral("ZRNH.DAT")).mid(32, 25),
              QByteArray("ACME                     "));
}

TEST_F(AcceptTicketTest, AFullRecordFileRefusesTheTicketAndWritesNothing)
{
    // 9,999 live records: a record number of five digits would not fit the
    // ticket's EAN-8 barcode.
    frm.reset();
    // 9999 records of 581 zero bytes each. The store counts all of them, as the check below shows.
    writeBytes(QStringLiteral("ZRNDB.DAT"), QByteArray(qsizetype(9999) * 581, '\0'));
    startWindow();
    dialogs.answerMessage(Dialogs::Answer::OK);
    enter(Ticket());
    accept();

    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages().first().text.startsWith(
        QStringLiteral("The record file is full: it holds 9999 tickets")));
    EXPECT_EQ(recordCount(), 9999);
    // The record file keeps its size: no 10,000th record is appended.
    EXPECT_EQ(QFileInfo(path(QStringLiteral("ZRNDB.DAT"))).size(), qint64(9999) * 581);
    EXPECT_EQ(frm->ListView2->itemCount(), 0);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("ZRPRT.DAT"))));
    // No barcode and no record number that no ticket will have.
    EXPECT_EQ(frm->Text1[1]->Text(), QString());
    EXPECT_EQ(frm->StatusBar1->panelText(2), QStringLiteral("Next Free Rec = none"));
}

TEST_F(AcceptTicketTest, BoxesAScaleChangeRevealsStartEmpty)
{
    // 3 typed in XXL on MENS; a KIDS ticket, which has no XXL, is accepted;
    // the next ticket is on MENS again, by one of the ways a scale comes
    // into the field.
    const struct
    {
        const char* name;
        // Brings the scale field back to MENS after a KIDS ticket has been accepted.
        std::function<void()> backToMens;
    } cases[] = {
        {"picked from the list", [this] { pick(frm->Combo1[6], QStringLiteral("MENS      ")); }},
        {"typed", [this] { type(frm->Combo1[6], QStringLiteral("MENS")); }},
    };
    qint32 expectedRecords = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ticket mens;
        mens.scale = QStringLiteral("MENS      ");
        mens.quantities = {QStringLiteral("1")};
        mens.description = QString::fromLatin1(c.name).left(6).toUpper(); // no duplicates
        enter(mens);
        // Box 5, the XXL quantity on MENS, gets a 3 that KIDS then hides.
        type(frm->Text2[4], QStringLiteral("3"));
        // Picking KIDS hides box 5, so the accepted KIDS ticket stores only its first size.
        pick(frm->Combo1[6], QStringLiteral("KIDS      "));
        ASSERT_FALSE(frm->Text2[4]->Visible());
        type(frm->Text2[0], QStringLiteral("1"));
        accept();
        ++expectedRecords;

        // Coming back to MENS shows box 5 again, and it must be empty rather than still holding
        // the 3.
        c.backToMens();
        ASSERT_TRUE(frm->Text2[4]->Visible());
        EXPECT_TRUE(frm->Text2[4]->Text().isEmpty());

        type(frm->Text2[0], QStringLiteral("1"));
        accept();
        ++expectedRecords;
        ASSERT_EQ(recordCount(), expectedRecords);
        const TicketRecord rec = record(expectedRecords);
        EXPECT_EQ(rec.SizeScale.trimmed(), QStringLiteral("MENS"));
        EXPECT_EQ(rec.OrderQty[0], 1);
        // The new MENS record stores no XXL quantity.
        EXPECT_EQ(rec.OrderQty[4], 0);
    }
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(AcceptTicketTest, ARecordFileGoneFromTheFolderStoresNothingAndSaysSo)
{
    enter(Ticket());
    accept();
    ASSERT_EQ(recordCount(), 1);
    // The three files are read after the first save, as the state that every later row must leave
    // unchanged.
    const QByteArray printFile = readBytes(QStringLiteral("ZRPRT.DAT"));
    const QByteArray lastRecord = readBytes(QStringLiteral("ZRLR.DAT"));
    const QByteArray records = readBytes(QStringLiteral("ZRNDB.DAT"));

    const struct
    {
        const char* name;
        std::function<void()> takeAway;
        std::optional<QByteArray> left; // what stands under the name after
    } cases[] = {
        {"deleted", [this] { ASSERT_TRUE(QFile::remove(path(QStringLiteral("ZRNDB.DAT")))); },
         std::nullopt},
        {"moved away",
         [this] {
             ASSERT_TRUE(QFile::rename(path(QStringLiteral("ZRNDB.DAT")),
                                       path(QStringLiteral("moved.DAT"))));
         },
         std::nullopt},
        {"replaced by a copy",
         [this] {
             // The copy holds the same bytes, but it is a different file standing under the same
             // name.
             writeBytes(QStringLiteral("copy.DAT"), readBytes(QStringLiteral("ZRNDB.DAT")));
             QFile::remove(path(QStringLiteral("ZRNDB.DAT")));
             ASSERT_TRUE(QFile::rename(path(QStringLiteral("copy.DAT")),
                                       path(QStringLiteral("ZRNDB.DAT"))));
         },
         records},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The window starts while the original file is still in place, and the file is taken away
        // under it.
        startWindow();
        c.takeAway();
        const qsizetype mark = dialogs.messages().size();
        dialogs.answerMessage(Dialogs::Answer::OK);
        Ticket second;
        second.description = QStringLiteral("TROUSERS");
        enter(second);
        accept();

        ASSERT_EQ(since(mark).size(), 1);
        EXPECT_EQ(since(mark).first().icon, Dialogs::Icon::Critical);
        EXPECT_TRUE(since(mark).first().text.startsWith(
            QStringLiteral("The record file ZRNDB.DAT was deleted, moved or replaced")));
        EXPECT_TRUE(since(mark).first().text.contains(QStringLiteral("Record 2 was not saved.")));
        // Nothing was written anywhere; the entries stay for another try.
        EXPECT_EQ(listTexts(), QStringList{"1"});
        EXPECT_EQ(readBytes(QStringLiteral("ZRPRT.DAT")), printFile);
        EXPECT_EQ(readBytes(QStringLiteral("ZRLR.DAT")), lastRecord);
        // A file stands under the name afterwards only in the copy row, and it holds the bytes the
        // copy put there.
        EXPECT_EQ(QFile::exists(path(QStringLiteral("ZRNDB.DAT"))), c.left.has_value());
        if (c.left) {
            EXPECT_EQ(readBytes(QStringLiteral("ZRNDB.DAT")), *c.left);
        }
        EXPECT_EQ(frm->Combo1[3]->Text(), QStringLiteral("TROUSERS"));
        EXPECT_EQ(frm->Text2[0]->Text(), QStringLiteral("2"));
        // Put back for the next row.
        frm.reset();
        // The window is gone before the files are put back, so the next row starts it again on the
        // first record only.
        QFile::remove(path(QStringLiteral("moved.DAT")));
        writeBytes(QStringLiteral("ZRNDB.DAT"), records);
    }
}

TEST_F(AcceptTicketTest, ThePrintFileViewerShowsWhatIsSaved)
{
    enter(Ticket());
    accept();
    PrintFileView* viewer = frm->printFileView();
    ASSERT_EQ(viewer->PFileList->itemCount(), 2); // one line and the totals
    const QString savedCaption = viewer->windowTitle();
    // The caption shows the ticket count and the total value of the saved file, here 5 and 22.50.
    EXPECT_EQ(savedCaption, QStringLiteral("Print File Viewer |  5  |  22.50"));

    const struct
    {
        const char* name;
        bool fullDisk; // else the print file's folder is missing
    } cases[] = {{"full disk", true}, {"no folder", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString printFileName = frm->store().PrintFileName;
        {
            // The print file may not grow past its one line.
            std::optional<FileSizeLimit> limit;
            if (c.fullDisk) {
                // The limit is the print file's current size, so the second line cannot be added.
                limit.emplace(rlim_t(readBytes(QStringLiteral("ZRPRT.DAT")).size()));
                ASSERT_TRUE(limit->isSet());
            } else {
                // The store's print-file name is padded to 30 characters and points into a folder
                // that does not exist.
                frm->store().PrintFileName = QStringLiteral("missing/ZRPRT.DAT").leftJustified(30);
            }
            dialogs.answerMessage(Dialogs::Answer::OK);
            Ticket other;
            other.description = QStringLiteral("TIE");
            enter(other);
            accept();
        }
        // The real name is put back, so the checks and the next row use the real print file.
        frm->store().PrintFileName = printFileName;

        EXPECT_EQ(readBytes(QStringLiteral("ZRPRT.DAT")), QByteArray("\"1\"\r\n"));
        // After a failed save, the viewer still shows the saved line and totals, and the same
        // caption.
        EXPECT_EQ(viewer->PFileList->itemCount(), 2);
        EXPECT_EQ(viewer->PFileList->subItem(1, 3), QStringLiteral("SHIRT"));
        EXPECT_EQ(viewer->windowTitle(), savedCaption);
    }
    // The next good save shows the new ticket.
    Ticket other;
    other.description = QStringLiteral("TIE");
    enter(other);
    accept();
    ASSERT_EQ(viewer->PFileList->itemCount(), 3);
    // The new line comes before the totals line, with the description in column 3.
    EXPECT_EQ(viewer->PFileList->subItem(2, 3), QStringLiteral("TIE"));
}
