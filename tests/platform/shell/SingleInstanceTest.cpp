#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPalette>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <QWidget>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <latch>
#include <memory>
#include <thread>
#include <vector>

#include "platform/shell/SingleInstance.h"

using namespace platform;

namespace {

// A key of its own for each test, so parallel runs never meet.
QString uniqueKey()
{
    return QStringLiteral("SingleInstanceTest ") +
           QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace

TEST(SingleInstanceTest, FirstStartTakesTheKey)
{
    SingleInstance first(uniqueKey());
    EXPECT_FALSE(first.activatePrevInstance());
    EXPECT_TRUE(first.isListening());
}

// A later start restores the window and activates it, or the modal box
// open over it, which alone takes the program's input.
TEST(SingleInstanceTest, SecondStartRaisesTheFirstWindowOrItsModalBoxAndEnds)
{
    const struct
    {
        const char* name;
        bool modalBoxOpen;
    } cases[] = {
        {"no box open", false},
        {"a modal box open", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString key = uniqueKey();
        QWidget window;
        window.setWindowTitle(key);
        window.show();
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Invalid Record"),
                        QStringLiteral("Price entered is invalid."), QMessageBox::Ok, &window);
        if (c.modalBoxOpen) {
            box.open();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        }
        window.showMinimized();
        ASSERT_TRUE(window.isMinimized());
        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));

        SingleInstance first(key);
        first.setWindow(&window);
        ASSERT_FALSE(first.activatePrevInstance());
        QSignalSpy asked(&first, &SingleInstance::activationRequested);

        SingleInstance second(key);
        EXPECT_TRUE(second.activatePrevInstance());
        EXPECT_FALSE(second.isListening());

        ASSERT_TRUE(asked.wait(5000));
        EXPECT_EQ(asked.count(), 1);
        EXPECT_FALSE(window.isMinimized());
        EXPECT_TRUE(window.isVisible());
        QWidget* const inFront = c.modalBoxOpen ? static_cast<QWidget*>(&box) : &window;
        EXPECT_TRUE(QTest::qWaitForWindowActive(inFront));
        EXPECT_EQ(QApplication::activeWindow(), inFront);
        EXPECT_EQ(box.isVisible(), c.modalBoxOpen);
        // The first instance keeps answering later starts.
        EXPECT_TRUE(first.isListening());
    }
}

// On a real display: the window with a modal box open over it lies under
// another program's window, and a later start brings it to the front. The
// box must end above the window raised with it, seen on the screen itself.
// The offscreen platform keeps no stacking order, so the test runs on an X
// display (ctest's entry under xvfb-run).
TEST(SingleInstanceOnX, SecondStartRaisesTheModalBoxAboveTheWindow)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display (QT_QPA_PLATFORM=xcb under xvfb-run)";
    const auto coloured = [](QWidget& widget, Qt::GlobalColor colour) {
        widget.setAutoFillBackground(true);
        QPalette palette = widget.palette();
        palette.setColor(QPalette::Window, colour);
        widget.setPalette(palette);
    };
    const QString key = uniqueKey();
    QWidget window;
    window.setWindowTitle(key);
    coloured(window, Qt::blue);
    window.setGeometry(100, 100, 600, 400);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Invalid Record"),
                    QStringLiteral("Price entered is invalid."), QMessageBox::Ok, &window);
    box.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    box.move(window.geometry().center() - QPoint(box.width() / 2, box.height() / 2));
    QWidget other;
    coloured(other, Qt::red);
    other.setGeometry(50, 50, 700, 500);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    QTest::qWait(200);

    // The colour on the screen at the box's middle.
    const auto onScreen = [&box] {
        const QPoint middle = box.frameGeometry().center();
        const QImage shot =
            QGuiApplication::primaryScreen()->grabWindow(0, middle.x(), middle.y(), 1, 1).toImage();
        return shot.pixelColor(0, 0);
    };
    // Without this the test could not tell a raised box from one never
    // covered.
    ASSERT_EQ(onScreen(), QColor(Qt::red)) << "the other window does not cover the box";

    SingleInstance first(key);
    first.setWindow(&window);
    ASSERT_FALSE(first.activatePrevInstance());
    QSignalSpy asked(&first, &SingleInstance::activationRequested);
    SingleInstance second(key);
    EXPECT_TRUE(second.activatePrevInstance());
    ASSERT_TRUE(asked.wait(5000));
    QTest::qWait(200);
    const QColor seen = onScreen();
    EXPECT_NE(seen, QColor(Qt::red)) << "the box is still under the other window";
    EXPECT_NE(seen, QColor(Qt::blue)) << "the box is under its own window";
    EXPECT_TRUE(box.isVisible());
}

// Starts at the same instant: exactly one takes the key and the others ask
// it, however their steps interleave.
TEST(SingleInstanceTest, StartsAtTheSameInstantLeaveOneHolder)
{
    constexpr int Starts = 3;
    constexpr int Rounds = 40;
    for (int round = 0; round < Rounds; ++round) {
        SCOPED_TRACE(round);
        const QString key = uniqueKey();
        std::latch ready(Starts);
        std::latch asked(Starts);
        std::array<bool, Starts> ends{};
        std::vector<std::thread> starts;
        for (int i = 0; i < Starts; ++i) {
            starts.emplace_back([&, i] {
                SingleInstance instance(key);
                ready.arrive_and_wait();
                ends[size_t(i)] = instance.activatePrevInstance();
                // Each holds what it took until all have started.
                asked.arrive_and_wait();
            });
        }
        for (std::thread& start : starts)
            start.join();
        EXPECT_EQ(std::count(ends.begin(), ends.end(), false), 1);
    }
}

TEST(SingleInstanceTest, DifferentKeysDoNotMeet)
{
    SingleInstance first(uniqueKey());
    SingleInstance other(uniqueKey());
    EXPECT_FALSE(first.activatePrevInstance());
    EXPECT_FALSE(other.activatePrevInstance());
    EXPECT_TRUE(other.isListening());
}

TEST(SingleInstanceTest, KeyIsFreeAgainWhenTheFirstInstanceEnds)
{
    const QString key = uniqueKey();
    auto first = std::make_unique<SingleInstance>(key);
    ASSERT_FALSE(first->activatePrevInstance());
    first.reset();

    SingleInstance next(key);
    EXPECT_FALSE(next.activatePrevInstance());
    EXPECT_TRUE(next.isListening());
}

TEST(SingleInstanceTest, SocketFileLeftByADeadInstanceIsTakenOver)
{
    const QString key = uniqueKey();
    const QString socketPath = QDir(QDir::tempPath()).filePath(SingleInstance::serverNameFor(key));
    {
        QFile leftOver(socketPath);
        ASSERT_TRUE(leftOver.open(QIODevice::WriteOnly));
    }

    SingleInstance first(key);
    EXPECT_FALSE(first.activatePrevInstance());
    EXPECT_TRUE(first.isListening());

    SingleInstance second(key);
    EXPECT_TRUE(second.activatePrevInstance());
}

TEST(SingleInstanceTest, AFolderKeyNamesTheFolderHoweverItIsWritten)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir dir(root.path());
    ASSERT_TRUE(dir.mkpath(QStringLiteral("shop")));
    ASSERT_TRUE(dir.mkpath(QStringLiteral("other")));
    const QString longName(200, QLatin1Char('x'));
    ASSERT_TRUE(dir.mkpath(longName));
    ASSERT_TRUE(
        QFile::link(dir.filePath(QStringLiteral("shop")), dir.filePath(QStringLiteral("link"))));
    const QString shop =
        SingleInstance::folderKey(QStringLiteral("Program"), dir.filePath(QStringLiteral("shop")));

    const struct
    {
        const char* name;
        QString folder;
        bool sameAsShop;
    } cases[] = {
        {"trailing slash", dir.filePath(QStringLiteral("shop/")), true},
        {"through its parent", dir.filePath(QStringLiteral("other/../shop")), true},
        {"through a link", dir.filePath(QStringLiteral("link")), true},
        {"another folder", dir.filePath(QStringLiteral("other")), false},
        {"a long path", dir.filePath(longName), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString key = SingleInstance::folderKey(QStringLiteral("Program"), c.folder);
        EXPECT_EQ(key == shop, c.sameAsShop);
        // Short enough for a local socket's path however long the folder's.
        EXPECT_EQ(key.size(), shop.size());
        SingleInstance instance(key);
        EXPECT_FALSE(instance.activatePrevInstance());
        EXPECT_TRUE(instance.isListening());
    }
}
