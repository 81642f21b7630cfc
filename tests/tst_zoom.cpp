#include "About.h"
#include "window/Main.h"
#include "TestSupport.h"
#include "instruments/GuitarFingerboard.h"
#include "instruments/PianoKeyboard.h"
#include "help/HelpEngine.h"
#include "help/HelpWindow.h"
#include "settings/SettingsStore.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

#include <map>

// The window at zoom 2, 3 and 4 on a 2560 x 1440 screen: every control n
// times its place and size, the staff and the instruments shown as n by n
// blocks of their zoom-1 pictures, pointer positions mapped back to the same
// Steps; the zoom kept while idle, refused during a quiz, limited to what
// fits the screen and remembered for the next start.
class TestZoom : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void geometry_data();
    void geometry();
    void picturesAreBlocks_data();
    void picturesAreBlocks();
    void hitTestsAtMultipliedPoints_data();
    void hitTestsAtMultipliedPoints();
    void levelBarIsMagnified_data();
    void levelBarIsMagnified();
    void idleZoomKeepsTheState();
    void refusedDuringAQuiz();
    void zoomsThatDoNotFitAreOffered();
    void keysStepTheZoom();
    void rememberedForTheNextStart();
    void aboutDialogAndHelpText();

private:
    // Every named control of the client area with its place in the client.
    std::map<QString, QRect> Places() const;
    void SetInputType(TInputType type);
    void restart();

    std::unique_ptr<StoredWindowFixture> fixture;
    TFormQuavelet* form = nullptr;
    QTemporaryDir settingsFolder;
};

Q_DECLARE_METATYPE(TInputType)

namespace {

QColor BlockColour(const QImage& shot, int x, int y, int zoom) {
    // Every pixel of the block must be the same colour; an odd one out comes
    // back invalid.
    const QColor first = shot.pixelColor(x * zoom, y * zoom);
    for (int dy = 0; dy < zoom; ++dy)
        for (int dx = 0; dx < zoom; ++dx)
            if (shot.pixelColor(x * zoom + dx, y * zoom + dy) != first)
                return {};
    return first;
}

} // namespace

void TestZoom::init() {
    QVERIFY(settingsFolder.isValid());
    fixture = std::make_unique<StoredWindowFixture>(settingsFolder.path());
    form = fixture->form.get();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
}

// A new window over the fixture's settings store, as at the next start.
void TestZoom::restart() { form = fixture->restart(); }

void TestZoom::cleanup() {
    fixture.reset();
    QFile::remove(settingsFolder.filePath(QStringLiteral("Oblimo Software/Quavelet.conf")));
}

std::map<QString, QRect> TestZoom::Places() const {
    std::map<QString, QRect> places;
    for (QWidget* control : form->client->findChildren<QWidget*>())
        if (!control->objectName().isEmpty() && !control->isWindow())
            places[control->objectName()] =
                QRect(control->mapTo(form->client, QPoint(0, 0)), control->size());
    places[QStringLiteral("client")] = QRect(QPoint(0, 0), form->client->size());
    return places;
}

void TestZoom::SetInputType(TInputType type) {
    const QAction* command = type == TInputType::itNoteButtons ? form->actNoteButtons
        : type == TInputType::itPianoKeys                       ? form->actPianoKeys
                                                                 : form->actGuitar;
    const_cast<QAction*>(command)->trigger();
}

void TestZoom::geometry_data() {
    QTest::addColumn<int>("zoom");
    QTest::addColumn<TInputType>("type");
    for (int zoom = 2; zoom <= 4; ++zoom) {
        QTest::addRow("letters at %d", zoom) << zoom << TInputType::itNoteButtons;
        QTest::addRow("piano at %d", zoom) << zoom << TInputType::itPianoKeys;
        QTest::addRow("guitar at %d", zoom) << zoom << TInputType::itGuitar;
    }
}

void TestZoom::geometry() {
    QFETCH(int, zoom);
    QFETCH(TInputType, type);
    SetInputType(type);
    const std::map<QString, QRect> design = Places();
    QCOMPARE(design.at(QStringLiteral("pbxStaff")), QRect(8, 37, 201, 153));
    const QSize window = form->size();
    const int menuBar = form->menuBar()->height();
    // Zoom 4 does not fit the screen; the window is asked directly.
    QVERIFY(form->SetZoom(zoom));
    QCOMPARE(form->Zoom(), zoom);
    const std::map<QString, QRect> zoomed = Places();
    QCOMPARE(zoomed.size(), design.size());
    // The whole window, menu bar included.
    QCOMPARE(form->size(), window * zoom);
    QCOMPARE(form->menuBar()->height(), menuBar * zoom);
    for (const auto& [name, place] : design)
        QVERIFY2(zoomed.at(name) == QRect(place.topLeft() * zoom, place.size() * zoom),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5").arg(name).arg(zoomed.at(name).x())
                                .arg(zoomed.at(name).y()).arg(zoomed.at(name).width()).arg(zoomed.at(name).height())));
    // The pictures keep their design size; the fonts and icons grow.
    QCOMPARE(form->pbxStaff->image().size(), QSize(201, 153));
    QCOMPARE(form->pbxInstrument->canvas().image().size(), QSize(232, 87));
    QCOMPARE(form->font().pixelSize(), 11 * zoom);
    QCOMPARE(form->pnlScore->font().pixelSize(), 11 * zoom);
    QCOMPARE(form->tbNoteButtons->iconSize(), QSize(16, 16) * zoom);
    QCOMPARE(form->Image1->pixmap().size(), QSize(16, 16) * zoom);
    // Changing the input type at this zoom moves the controls by n times
    // as much; back at zoom 1 everything is where it was.
    SetInputType(type == TInputType::itGuitar ? TInputType::itPianoKeys : TInputType::itGuitar);
    SetInputType(type);
    QVERIFY(form->SetZoom(1));
    QVERIFY(Places() == design);
    QCOMPARE(form->font().pixelSize(), 11);
    QCOMPARE(form->size(), window);
}

void TestZoom::picturesAreBlocks_data() {
    QTest::addColumn<int>("zoom");
    QTest::addColumn<TInputType>("type");
    QTest::addColumn<bool>("staff");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("colour");
    for (int zoom = 2; zoom <= 4; ++zoom) {
        QTest::addRow("staff line at %d", zoom) << zoom << TInputType::itNoteButtons << true << QPoint(120, 22) << QStringLiteral("0,0,0");
        QTest::addRow("right bar at %d", zoom) << zoom << TInputType::itNoteButtons << true << QPoint(200, 100) << QStringLiteral("0,0,0");
        QTest::addRow("clef at %d", zoom) << zoom << TInputType::itNoteButtons << true << QPoint(20, 40) << QString();
        QTest::addRow("note at %d", zoom) << zoom << TInputType::itNoteButtons << true << QPoint(60, 50) << QString();
        QTest::addRow("piano key edge at %d", zoom) << zoom << TInputType::itPianoKeys << false << QPoint(32, 60) << QStringLiteral("0,0,0");
        QTest::addRow("marker ring at %d", zoom) << zoom << TInputType::itPianoKeys << false << QPoint(38, 54)
                                                  << QStringLiteral("255,0,0");
        QTest::addRow("fret wire at %d", zoom) << zoom << TInputType::itGuitar << false << QPoint(43, 30)
                                                << QStringLiteral("192,192,192");
        QTest::addRow("string at %d", zoom) << zoom << TInputType::itGuitar << false << QPoint(60, 26)
                                             << QStringLiteral("224,224,224");
    }
}

void TestZoom::picturesAreBlocks() {
    QFETCH(int, zoom);
    QFETCH(TInputType, type);
    QFETCH(bool, staff);
    QFETCH(QPoint, point);
    QFETCH(QString, colour);
    SetInputType(type);
    QVERIFY(form->SetZoom(zoom));
    form->actBeginQuiz->trigger();
    // Middle C on the piano is selected, so its marker shows.
    form->FSelection = 12;
    form->ShowSelection(true);
    PaintBox* box = staff ? form->pbxStaff : form->pbxInstrument;
    const QImage design = box->image();
    if (!colour.isEmpty())
        QCOMPARE(rgb(design.pixelColor(point)), colour);
    const QImage shot = box->grab().toImage();
    QCOMPARE(shot.size(), design.size() * zoom);
    QCOMPARE(rgb(BlockColour(shot, point.x(), point.y(), zoom)), rgb(design.pixelColor(point)));
    // And so does every other pixel of the picture.
    QCOMPARE(shot.convertToFormat(QImage::Format_RGB32),
             design.scaled(design.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                 .convertToFormat(QImage::Format_RGB32));
}

void TestZoom::hitTestsAtMultipliedPoints_data() {
    QTest::addColumn<TInputType>("type");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("step");
    QTest::newRow("grey key at the left") << TInputType::itPianoKeys << QPoint(20, 60) << 11;
    QTest::newRow("middle C's left edge") << TInputType::itPianoKeys << QPoint(33, 10) << 12;
    QTest::newRow("C sharp") << TInputType::itPianoKeys << QPoint(54, 10) << -1;
    QTest::newRow("D below C sharp") << TInputType::itPianoKeys << QPoint(54, 50) << 13;
    QTest::newRow("right of the keys") << TInputType::itPianoKeys << QPoint(221, 30) << -1;
    QTest::newRow("open first string") << TInputType::itGuitar << QPoint(220, 15) << 21;
    QTest::newRow("sixth string, first cell") << TInputType::itGuitar << QPoint(30, 70) << 8;
    QTest::newRow("on the first wire") << TInputType::itGuitar << QPoint(43, 15) << -1;
    QTest::newRow("just left of it") << TInputType::itGuitar << QPoint(41, 15) << 22;
    QTest::newRow("between strings") << TInputType::itGuitar << QPoint(100, 20) << -1;
    QTest::newRow("string 5 fret 5") << TInputType::itGuitar << QPoint(150, 59) << 13;
}

void TestZoom::hitTestsAtMultipliedPoints() {
    QFETCH(TInputType, type);
    QFETCH(QPoint, point);
    QFETCH(int, step);
    SetInputType(type);
    for (int zoom = 1; zoom <= 4; ++zoom) {
        QVERIFY(form->SetZoom(zoom));
        // Each pixel of the point's block answers as the point itself.
        for (const QPoint inBlock : {QPoint(0, 0), QPoint(zoom - 1, 0), QPoint(0, zoom - 1), QPoint(zoom - 1, zoom - 1)}) {
            form->FSelection = -1;
            QTest::mousePress(form->pbxInstrument, Qt::LeftButton, {}, point * zoom + inBlock);
            QVERIFY2(form->FSelection == step, qPrintable(QStringLiteral("zoom %1: %2").arg(zoom).arg(form->FSelection)));
            QTest::mouseRelease(form->pbxInstrument, Qt::LeftButton, {}, point * zoom + inBlock);
        }
    }
}

void TestZoom::levelBarIsMagnified_data() {
    QTest::addColumn<int>("zoom");
    for (int zoom = 2; zoom <= 4; ++zoom)
        QTest::addRow("zoom %d", zoom) << zoom;
}

// The level bar at a zoom is its zoom-1 picture in blocks, arrows and thumb
// alike, and a click on an arrow where it is shown steps the level.
void TestZoom::levelBarIsMagnified() {
    QFETCH(int, zoom);
    form->SetLevel(5);
    const QImage design = form->sbLevel->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(design.size(), QSize(60, 13));
    QVERIFY(form->SetZoom(zoom));
    const QImage shot = form->sbLevel->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shot, design.scaled(design.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    // Near the outer ends of the arrows as drawn at zoom 1.
    QTest::mouseClick(form->sbLevel, Qt::LeftButton, {}, QPoint(2, 6) * zoom);
    QCOMPARE(form->sbLevel->value(), 4);
    QTest::mouseClick(form->sbLevel, Qt::LeftButton, {}, QPoint(57, 6) * zoom);
    QTest::mouseClick(form->sbLevel, Qt::LeftButton, {}, QPoint(57, 6) * zoom);
    QCOMPARE(form->sbLevel->value(), 6);
    // The thumb's picture moved with the level, drawn the same way.
    QVERIFY(form->SetZoom(1));
    const QImage moved = form->sbLevel->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(form->SetZoom(zoom));
    QCOMPARE(form->sbLevel->grab().toImage().convertToFormat(QImage::Format_RGB32),
             moved.scaled(moved.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

void TestZoom::idleZoomKeepsTheState() {
    form->actPianoKeys->trigger();
    form->actBassNotes->trigger();
    form->actFullRange->trigger();
    form->SetLevel(5);
    form->actBeginQuiz->trigger();
    form->CheckAnswer(AnswerCode::ForLetter(0));
    form->actEndQuiz->trigger();
    const QString score = form->pnlScore->text();
    QVERIFY(form->SetZoom(3));
    QVERIFY(form->actPianoKeys->isChecked());
    QVERIFY(form->actBassNotes->isChecked());
    QVERIFY(form->actFullRange->isChecked());
    QCOMPARE(form->FLayout, std::uint8_t(2));
    QCOMPARE(form->sbLevel->value(), 5);
    QCOMPARE(form->lblLevel->text(), QStringLiteral("Level 5"));
    QCOMPARE(form->pnlScore->text(), score);
    QVERIFY(form->Menu.miZoom[2]->isChecked());
    QVERIFY(!form->Menu.miZoom[0]->isChecked());
}

void TestZoom::refusedDuringAQuiz() {
    form->actBeginQuiz->trigger();
    const QSize size = form->size();
    for (QAction* entry : form->Menu.miZoom)
        QVERIFY(!entry->isEnabled());
    for (QAction* entry : form->Menu.miTimeLimit)
        QVERIFY(!entry->isEnabled());
    QVERIFY(!form->SetZoom(2));
    form->actZoomIn->trigger();
    QCOMPARE(form->Zoom(), 1);
    QCOMPARE(form->size(), size);
    QVERIFY(form->Session.running());
    form->actEndQuiz->trigger();
    QVERIFY(form->Menu.miZoom[1]->isEnabled());
    QVERIFY(form->SetZoom(2));
}

void TestZoom::zoomsThatDoNotFitAreOffered() {
    // 2560 x 1440: the piano's window is about 1024 x 1630 at zoom 4.
    QCOMPARE(form->screen()->availableGeometry().size(), QSize(2560, 1440));
    QVERIFY(form->ZoomFits(3));
    QVERIFY(!form->ZoomFits(4));
    QMetaObject::invokeMethod(form->Menu.mnuOptions, "aboutToShow");
    QVERIFY(form->Menu.miZoom[2]->isEnabled());
    QVERIFY(!form->Menu.miZoom[3]->isEnabled());
    QVERIFY(form->SetZoom(3));
    form->actZoomIn->trigger();
    QCOMPARE(form->Zoom(), 3);
}

void TestZoom::keysStepTheZoom() {
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    form->SetLevel(4);
    struct Step {
        QKeyCombination key;
        int zoom;
    };
    for (const Step& step : {Step{Qt::CTRL | Qt::Key_Plus, 2}, Step{Qt::CTRL | Qt::Key_Equal, 3},
                             Step{Qt::CTRL | Qt::Key_Plus, 3}, Step{Qt::CTRL | Qt::Key_Minus, 2},
                             Step{Qt::CTRL | Qt::Key_0, 1}, Step{Qt::CTRL | Qt::Key_Minus, 1}}) {
        QTest::keyClick(form, step.key.key(), step.key.keyboardModifiers());
        QCOMPARE(form->Zoom(), step.zoom);
    }
    // Plus and minus with Ctrl never reached the level.
    QCOMPARE(form->sbLevel->value(), 4);
}

void TestZoom::rememberedForTheNextStart() {
    QVERIFY(form->SetZoom(2));
    form->Menu.miTimeLimit[2]->trigger();
    QCOMPARE(form->Session.timeLimit(), 30);
    // The next start: a new window over the same settings.
    restart();
    QCOMPARE(form->Zoom(), 2);
    QCOMPARE(form->pbxStaff->size(), QSize(402, 306));
    QVERIFY(form->Menu.miZoom[1]->isChecked());
    QCOMPARE(form->Session.timeLimit(), 30);
    QVERIFY(form->Menu.miTimeLimit[2]->isChecked());
    QVERIFY(!form->Menu.miTimeLimit[0]->isChecked());
    // Values no entry offers start at zoom 1 and 12 seconds.
    QVERIFY(fixture->settings.Registry->openProgramKey()->writeInteger(SettingsValue::Zoom, 7));
    QVERIFY(fixture->settings.Registry->openProgramKey()->writeInteger(SettingsValue::SecondsPerNote, 15));
    restart();
    QCOMPARE(form->Zoom(), 1);
    QCOMPARE(form->Session.timeLimit(), 12);
}

void TestZoom::aboutDialogAndHelpText() {
    // The dialog made after the window (as at start-up) takes the window's
    // zoom when it is shown; a later zoom reaches it at once.
    QVERIFY(form->SetZoom(2));
    form->CreateAboutDialog();
    TDlgAbout* about = form->DlgAbout;
    const QRect logo = about->imgLogo->geometry();
    const QRect address = about->lblURL->geometry();
    const QSize hand = about->lblURL->cursor().bitmap().size();
    const int addressFont = about->lblURL->font().pixelSize();
    QTimer::singleShot(0, about, [about] { about->done(0); });
    form->miAboutClick();
    for (const int zoom : {2, 3, 1}) {
        if (zoom != 2)
            QVERIFY(form->SetZoom(zoom));
        QCOMPARE(about->size(), QSize(427, 278) * zoom);
        QCOMPARE(about->imgLogo->geometry(), QRect(logo.topLeft() * zoom, logo.size() * zoom));
        QCOMPARE(about->imgLogo->pixmap().size(), QSize(100, 100) * zoom);
        QCOMPARE(about->lblURL->geometry(), QRect(address.topLeft() * zoom, address.size() * zoom));
        QCOMPARE(about->lblURL->font().pixelSize(), addressFont * zoom);
        QCOMPARE(about->lblURL->cursor().bitmap().size(), hand * zoom);
    }

    // The help text grows with the window.
    QtHelpEngine help;
    help.setZoom(3);
    help.call(HelpCommand::Context, 1);
    const int normal = QApplication::font().pointSize();
    QCOMPARE(help.window()->browser()->font().pointSize(), normal * 3);
    help.setZoom(1);
    QCOMPARE(help.window()->browser()->font().pointSize(), normal);
}

int main(int argc, char** argv) { return RunOnWideScreen<TestZoom>(argc, argv); }

#include "tst_zoom.moc"
