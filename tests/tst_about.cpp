/*
 * Drives the about dialog through its creation state, the timer that cycles promotional lines,
 * pointer hover and clicks on the web address, the show-screen check box and its round trip
 * through saved settings, the ways of closing it, its background and its placement. init gives
 * every test function a fresh dialog, a fresh temporary configuration directory named in
 * XDG_CONFIG_HOME and a pointing-hand cursor registered under 1. cleanup destroys that dialog and
 * then empties the settings registry and the cursors. Tests that change process-wide state, such
 * as URL handlers, environment variables or the application palette, undo it with scope guards, so
 * a failed check cannot leak into the next test function.
 */
#include "About.h"
#include "window/Main.h"
#include "TestSupport.h"
#include "controls/CountdownTimer.h"
#include "controls/Cursors.h"
#include "controls/RoundedShape.h"
#include "quiz/RandomSource.h"
#include "settings/SettingsStore.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QFile>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <utility>
#include <vector>

// Receives the addresses the dialog hands to the desktop, with the pointer
// shape at that moment.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // The address from each call, in call order; pointers holds the override shape seen by the
    // same call at the same index.
    QList<QUrl> urls;
    QList<Qt::CursorShape> pointers;
public Q_SLOTS:
    // Reached through QDesktopServices by the slot name "open" given to setUrlHandler, so the name
    // and signature must stay as they are; with no override cursor the arrow shape is recorded,
    // which keeps both lists the same length.
    void open(const QUrl& url) {
        urls << url;
        const QCursor* pointer = QGuiApplication::overrideCursor();
        pointers << (pointer ? pointer->shape() : Qt::ArrowCursor);
    }
};

// QTest runs each private slot in declaration order, calling init before and cleanup after each
// one; a slot named x_data supplies the rows that x is run with.
class TestAbout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void creationState();
    void promotionalLinesInOrder();
    void hoverStyle_data();
    void hoverStyle();
    void hoverChangesFontOnlyOnChange();
    void clickOpensAddressWithBusyPointer();
    void noBrowserShowsAddress();
    void checkBoxSurvivesRestart();
    void closing_data();
    void closing();
    void escapeDoesNothing();
    void backgroundFollowsColourScheme();
    void centredWithItsFrame();

private:
    // Handed to every dialog built here; noBrowserShowsAddress reads its plains list to see what
    // the dialog reported.
    RecordingMessageBoxes m_boxes;
    // The main dialog draws its flash colours from this source, so promotionalLinesInOrder can
    // seed it and replay the same draws.
    RandomSource m_flashRandom;
    // Passed to each dialog; clicking the check box writes ShowSplash here directly.
    ProgramSettings m_settings;
    std::unique_ptr<TDlgAbout> m_dialog;
    // Replaced in every init, which deletes the previous temporary directory.
    std::unique_ptr<QTemporaryDir> m_config;
};

namespace {
// Counts the font changes of one widget.
class FontChangeCounter : public QObject {
public:
    // Counting starts only here, so font changes made while the widget was being built are not
    // counted.
    explicit FontChangeCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FontChange)
            ++count;
        // Returning false lets the widget still handle the event; the counter only watches.
        return false;
    }
};

// QLabel paints its text in the WindowText role, so this is the colour the hover and flash checks
// compare.
QColor textColour(const QWidget* widget) { return widget->palette().color(QPalette::WindowText); }
} // namespace

// Runs once before every test; the window title in creationState and the settings file path in
// checkBoxSurvivesRestart both contain this name.
void TestAbout::initTestCase() {
    QApplication::setApplicationName(QStringLiteral("Quavelet"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quavelet"));
}

void TestAbout::init() {
    m_config = std::make_unique<QTemporaryDir>();
    // The test expects the settings file under this directory, so each test function writes to its
    // own temporary directory and never to the user's real configuration.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path()));
    // Registered before the dialog is built, because creationState expects lblURL to show the
    // pointing hand from construction.
    Cursors::registerCursor(1, QCursor(Qt::PointingHandCursor));
    // Set before construction: the dialog takes the box's initial tick from ShowSplash, as the
    // unticked dialog in creationState shows.
    m_settings.ShowSplash = true;
    // Built with no parent and left hidden; tests that need real events show it and wait for
    // exposure themselves.
    m_dialog = std::make_unique<TDlgAbout>(nullptr, m_boxes, m_settings, &m_flashRandom);
}

void TestAbout::cleanup() {
    // Registry is emptied after the dialog goes, so storage emplaced in checkBoxSurvivesRestart
    // does not reach the next test, which has a different configuration directory.
    m_dialog.reset();
    m_settings.Registry.reset();
    Cursors::clear();
}

void TestAbout::creationState() {
    TDlgAbout& dialog = *m_dialog;
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Quavelet: About"));
    QCOMPARE(dialog.size(), QSize(427, 278));
    // Equal minimum and maximum sizes mean the dialog cannot be resized.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QCOMPARE(dialog.lblVersion->text(), QStringLiteral("2.0.1"));
    QVERIFY(dialog.chkShowScreen->isChecked());
    QVERIFY(dialog.cmdOK->isDefault());
    QCOMPARE(dialog.lblURL->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(!dialog.URLHot());
    QVERIFY(!dialog.lblURL->font().underline());
    QVERIFY(dialog.lblURL->text().size() <= 79);
    QCOMPARE(dialog.imgLogo->geometry(), QRect(13, 14, 100, 100));
    QVERIFY(!dialog.imgLogo->pixmap().isNull());

    // The first line on show is the second one, in one of the six colours.
    QCOMPARE(dialog.tmrFlashTag, 1);
    QCOMPARE(dialog.lblHomeOf->text(), TDlgAbout::PromoLines[1]);
    QVERIFY(std::find(TDlgAbout::FlashColors.begin(), TDlgAbout::FlashColors.end(), textColour(dialog.lblHomeOf)) !=
            TDlgAbout::FlashColors.end());
    QVERIFY(dialog.tmrFlash->isEnabled());
    QCOMPARE(dialog.tmrFlash->interval(), 4000);

    // Fixed lengths of the four promotional lines, so any change to their wording is caught.
    const int lengths[] = {51, 43, 47, 50};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(TDlgAbout::PromoLines[i].size(), lengths[i]);

    // Unticked preference: the box starts unticked.
    m_settings.ShowSplash = false;
    // A second dialog from the same settings, built without a flash random source; building it
    // must leave ShowSplash unchanged.
    TDlgAbout quiet(nullptr, m_boxes, m_settings);
    QVERIFY(!quiet.chkShowScreen->isChecked());
    QVERIFY(!m_settings.ShowSplash);
}

void TestAbout::promotionalLinesInOrder() {
    TDlgAbout& dialog = *m_dialog;
    // Both sources get the same seed, so replay yields the same indices the dialog draws, one
    // next(6) per tick.
    m_flashRandom.seed(7);
    RandomSource replay;
    replay.seed(7);
    // The tag starts at 1 and each tick adds one, wrapping from 3 to 0: 1, then 2, 3, 0, 1, 2.
    for (const int expected : {2, 3, 0, 1, 2}) {
        // Called directly instead of waiting the 4000 ms interval.
        dialog.tmrFlashTimer();
        QCOMPARE(dialog.tmrFlashTag, expected);
        QCOMPARE(dialog.lblHomeOf->text(), TDlgAbout::PromoLines[expected]);
        // Compared as rgb() strings so a mismatch prints readable components.
        QCOMPARE(rgb(textColour(dialog.lblHomeOf)), rgb(TDlgAbout::FlashColors[replay.next(6)]));
    }
}

void TestAbout::hoverStyle_data() {
    QTest::addColumn<QPoint>("point"); // in the dialog's client area
    QTest::addColumn<int>("effect");   // 1: lights up, 0: turns back, -1: leaves as it is
    QTest::newRow("address") << QPoint(200, 140) << 1;
    QTest::newRow("white frame beside the address") << QPoint(99, 140) << 1;
    QTest::newRow("dialog background") << QPoint(3, 3) << 0;
    QTest::newRow("sunken frame") << QPoint(9, 200) << 0;
    QTest::newRow("product name") << QPoint(260, 60) << 0;
    QTest::newRow("yellow box text") << QPoint(57, 140) << 0;
    QTest::newRow("yellow box edge") << QPoint(21, 158) << 0;
    QTest::newRow("logo") << QPoint(60, 60) << 0;
    QTest::newRow("version") << QPoint(335, 40) << 0;
    QTest::newRow("credit line") << QPoint(200, 225) << 0;
    // Rows with -1 are controls that neither light nor dim the address, so whatever state it had
    // before the move must survive.
    QTest::newRow("promotional line") << QPoint(200, 180) << -1;
    QTest::newRow("OK button") << QPoint(370, 262) << -1;
    QTest::newRow("check box") << QPoint(60, 268) << -1;
}

// Real pointer movement, from both styles, reaches the handler of the
// control under the pointer.
void TestAbout::hoverStyle() {
    QFETCH(QPoint, point);
    QFETCH(int, effect);
    TDlgAbout& dialog = *m_dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (const bool before : {false, true}) {
        // From a place without a handler, so that every move is a real one.
        QTest::mouseMove(&dialog, QPoint(406, 185));
        // Forcing the starting state makes each row prove itself both ways: effect 0 must turn a
        // lit address off, effect 1 must light an unlit one, and -1 must keep both.
        dialog.SetURLHot(before);
        QTest::mouseMove(&dialog, point);
        // For example, the logo row has effect 0, so both passes expect false; the OK button row
        // has -1, so the first pass expects false and the second true.
        QCOMPARE(dialog.URLHot(), effect < 0 ? before : effect == 1);
    }
}

void TestAbout::hoverChangesFontOnlyOnChange() {
    TDlgAbout& dialog = *m_dialog;
    // The counter starts before show, and a count of 1 after four moves means that showing the
    // dialog changes no font on the address.
    FontChangeCounter changes(dialog.lblURL);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // Four moves inside the address, of which only the first enters it; a handler that set the
    // font on every move would push the count above 1.
    for (const int x : {150, 160, 170, 180})
        QTest::mouseMove(&dialog, QPoint(x, 140));
    QCOMPARE(changes.count, 1);
    QVERIFY(dialog.lblURL->font().underline());
    QVERIFY(dialog.lblURL->font().bold());
    QCOMPARE(rgb(textColour(dialog.lblURL)), QStringLiteral("0,0,255"));

    // Only the first of these moves leaves the address, giving the second change; bold stays, so
    // underline and colour alone mark the hover.
    for (const int y : {3, 4, 5})
        QTest::mouseMove(&dialog, QPoint(3, y));
    QCOMPARE(changes.count, 2);
    QVERIFY(!dialog.lblURL->font().underline());
    QVERIFY(dialog.lblURL->font().bold());
    QCOMPARE(rgb(textColour(dialog.lblURL)), QStringLiteral("0,0,0"));
}

void TestAbout::clickOpensAddressWithBusyPointer() {
    TDlgAbout& dialog = *m_dialog;
    UrlRecorder recorder;
    // For https addresses QDesktopServices::openUrl now calls the recorder's slot instead of
    // starting a browser.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); });
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // The white frame outside the address opens nothing.
    QTest::mouseClick(dialog.Shape3, Qt::LeftButton, {}, QPoint(1, 12));
    QVERIFY(recorder.urls.isEmpty());

    QTest::mouseClick(dialog.lblURL, Qt::LeftButton, {}, QPoint(200, 10));
    QCOMPARE(recorder.urls, QList<QUrl>{QUrl(TDlgAbout::WebAddress)});
    // The override cursor was the wait shape at the moment of hand-over, and none is left
    // afterwards, so the dialog must remove every cursor it set.
    QCOMPARE(recorder.pointers, QList<Qt::CursorShape>{Qt::WaitCursor});
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);

    // Pressed on the address, released outside it: no click.
    QTest::mousePress(dialog.lblURL, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(dialog.lblURL, Qt::LeftButton, {}, QPoint(300, 10));
    QCOMPARE(recorder.urls.size(), 1);
}

// Where no browser can be started (no launcher on the search path), the
// click says so in a box that shows the address, with the normal pointer.
void TestAbout::noBrowserShowsAddress() {
    TDlgAbout& dialog = *m_dialog;
    const RecordingMessageBoxes& boxes = m_boxes;
    // qgetenv returns a null array for an unset variable, which lets the guard unset it again
    // instead of leaving it set to empty.
    std::vector<std::pair<QByteArray, QByteArray>> saved;
    for (const char* name : {"PATH", "BROWSER", "DEFAULT_BROWSER"})
        saved.emplace_back(name, qgetenv(name));
    const auto restore = qScopeGuard([&saved] {
        for (const auto& [name, value] : saved)
            value.isNull() ? qunsetenv(name.constData()) : qputenv(name.constData(), value);
    });
    // With PATH empty no launcher can be found by name, and with BROWSER and DEFAULT_BROWSER
    // cleared none is named directly.
    qputenv("PATH", "");
    qunsetenv("BROWSER");
    qunsetenv("DEFAULT_BROWSER");
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QTest::mouseClick(dialog.lblURL, Qt::LeftButton, {}, QPoint(200, 10));
    // Exactly one plain box, which must contain the address so it can be opened by hand; the
    // failure message prints the box's text.
    QCOMPARE(boxes.plains.size(), 1);
    QVERIFY2(boxes.plains.first().contains(TDlgAbout::WebAddress), qPrintable(boxes.plains.first()));
    // No override cursor is left on the failure path either.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

// The box sets the preference at once; the end of the program stores it and
// the next start reads it back.
void TestAbout::checkBoxSurvivesRestart() {
    TDlgAbout& dialog = *m_dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The box starts ticked because init set ShowSplash; the click clears the preference at once,
    // before any save.
    QTest::mouseClick(dialog.chkShowScreen, Qt::LeftButton);
    QVERIFY(!m_settings.ShowSplash);

    // Opens the settings store, which the test expects to find inside the temporary directory
    // named in init.
    m_settings.Registry.emplace();
    SaveSettings(m_settings);
    // Set back to true so that only an actual read of the stored value can make it false again.
    m_settings.ShowSplash = true;
    LoadSettings(m_settings);
    QVERIFY(!m_settings.ShowSplash);
    // The stored value is checked in the file itself, as the string "0", at the path made from the
    // organization folder and the application name.
    QCOMPARE(QSettings(m_config->path() + QStringLiteral("/Oblimo Software/Quavelet.conf"), QSettings::IniFormat)
                 .value(QStringLiteral("SplashScreen"))
                 .toString(),
             QStringLiteral("0"));
    // A new dialog built from the loaded settings starts unticked.
    TDlgAbout next(nullptr, m_boxes, m_settings);
    QVERIFY(!next.chkShowScreen->isChecked());

    QTest::mouseClick(dialog.chkShowScreen, Qt::LeftButton);
    QVERIFY(m_settings.ShowSplash);
}

void TestAbout::closing_data() {
    QTest::addColumn<int>("how");
    QTest::newRow("OK button") << 0;
    QTest::newRow("Enter") << 1;
    QTest::newRow("title bar") << 2;
}

// Each way of closing ends the modal showing and only hides the dialog,
// which can be shown again.
void TestAbout::closing() {
    QFETCH(int, how);
    TDlgAbout& dialog = *m_dialog;
    // Two showings of the same object: the second proves that closing the first time only hid the
    // dialog.
    for (int showing = 0; showing < 2; ++showing) {
        bool closedFromInside = false;
        // With zero delay this runs inside exec's event loop, once the dialog is up;
        // closedFromInside notes whether the action itself hid the dialog before exec returned.
        QTimer::singleShot(0, &dialog, [&] {
            QVERIFY(dialog.isVisible());
            if (how == 0)
                QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
            else if (how == 1)
                QTest::keyClick(&dialog, Qt::Key_Return);
            else
                dialog.close();
            closedFromInside = !dialog.isVisible();
        });
        QTimer::singleShot(5000, &dialog, &QDialog::reject); // a hung test ends
        dialog.exec();
        // This stays false when only the 5000 ms reject ended exec, that is, when the chosen
        // action did not close the dialog.
        QVERIFY(closedFromInside);
        QVERIFY(!dialog.isVisible());
    }
}

void TestAbout::escapeDoesNothing() {
    TDlgAbout& dialog = *m_dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Escape must leave the dialog visible whether the dialog or its OK button receives the key.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    QTest::keyClick(dialog.cmdOK, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
}

// The dialog's background is the button face of the colour scheme in use,
// also after the desktop changes it.
void TestAbout::backgroundFollowsColourScheme() {
    TDlgAbout& dialog = *m_dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The guard puts the old palette back and processes events so widgets take it up, even when a
    // check fails.
    const QPalette saved = QApplication::palette();
    const auto restore = qScopeGuard([saved] {
        QApplication::setPalette(saved);
        QCoreApplication::processEvents();
    });
    QPalette scheme = saved;
    scheme.setColor(QPalette::Window, QColor(40, 110, 170));
    QApplication::setPalette(scheme);
    // Widgets learn of the new palette through events, so these are processed before checking.
    QCoreApplication::processEvents();
    QCOMPARE(dialog.palette().color(QPalette::Window), QColor(40, 110, 170));
    // The painted pixels are checked too, so a dialog that reported the colour but painted another
    // would fail.
    QCOMPARE(dialog.grab().toImage().pixelColor(2, 2), QColor(40, 110, 170));
}

// The dialog's frame, not only its client area, is centred on the screen.
void TestAbout::centredWithItsFrame() {
    TDlgAbout& dialog = *m_dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QRect frame = dialog.frameGeometry();
    // Without a frame of its own size the check below could not tell frame centring from
    // client-area centring.
    QVERIFY(frame.size() != dialog.geometry().size());
    const QRect available = dialog.screen()->availableGeometry();
    // An odd leftover pixel goes to the right or the bottom.
    QVERIFY(qAbs((frame.left() - available.left()) - (available.right() - frame.right())) <= 1);
    QVERIFY(qAbs((frame.top() - available.top()) - (available.bottom() - frame.bottom())) <= 1);
}

// QTEST_MAIN creates the QApplication that widgets need.
QTEST_MAIN(TestAbout)
#include "tst_about.moc"
