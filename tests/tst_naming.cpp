#include "window/Main.h"
#include "TestSupport.h"
#include "instruments/GuitarFingerboard.h"
#include "instruments/NameLabels.h"
#include "instruments/PianoKeyboard.h"
#include "settings/SettingsStore.h"
#include "staff/Artwork.h"
#include "staff/NamePictures.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

// The three ways of naming notes in the window: the letter buttons'
// pictures, the keys typed, the verdicts, and the names written on the
// piano and the guitar.
class TestNaming : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void buttonPictures_data();
    void buttonPictures();
    void typedNamesAndVerdicts_data();
    void typedNamesAndVerdicts();
    void namesOnPianoKeys_data();
    void namesOnPianoKeys();
    void namesOnGuitarPositions();
    void namingIsRememberedAndKeptThroughAQuiz();

private:
    void restart();
    QImage shownInstrument() const { return form->pbxInstrument->grab().toImage(); }

    std::unique_ptr<StoredWindowFixture> fixture;
    TFormQuavelet* form = nullptr;
    QTemporaryDir settingsFolder;
};

Q_DECLARE_METATYPE(NoteNaming)

namespace {

QImage ButtonPicture(const QToolButton* button, QIcon::Mode mode = QIcon::Normal) {
    return button->icon().pixmap(button->iconSize(), 1.0, mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage Enlarged(const QImage& picture, int zoom) {
    return picture.scaled(picture.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

// Pixels of a room dark enough to be a name's ink on a white key.
int DarkPixels(const QImage& shot, const QRect& room) {
    int dark = 0;
    for (int y = room.top(); y <= room.bottom(); ++y)
        for (int x = room.left(); x <= room.right(); ++x)
            if (qGray(shot.pixel(x, y)) < 96)
                ++dark;
    return dark;
}

QRect Scaled(const QRect& rect, int zoom) { return QRect(rect.topLeft() * zoom, rect.size() * zoom); }

} // namespace

void TestNaming::init() {
    QVERIFY(settingsFolder.isValid());
    fixture = std::make_unique<StoredWindowFixture>(settingsFolder.path());
    form = fixture->form.get();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
}

// A new window over the same settings, as at the next start.
void TestNaming::restart() { form = fixture->restart(); }

void TestNaming::cleanup() {
    fixture.reset();
    QFile::remove(settingsFolder.filePath(QStringLiteral("Oblimo Software/Quavelet.conf")));
}

void TestNaming::buttonPictures_data() {
    QTest::addColumn<NoteNaming>("naming");
    QTest::addColumn<int>("zoom");
    for (const int zoom : {1, 2, 3}) {
        QTest::addRow("English, zoom %d", zoom) << NoteNaming::English << zoom;
        QTest::addRow("German, zoom %d", zoom) << NoteNaming::German << zoom;
        QTest::addRow("fixed do, zoom %d", zoom) << NoteNaming::FixedDo << zoom;
    }
}

// English keeps the letters' pictures exactly; German shows the H picture
// on the B's button and the letters elsewhere; fixed do draws each name
// afresh at the zoom, in the letters' ink, enabled and disabled.
void TestNaming::buttonPictures() {
    QFETCH(NoteNaming, naming);
    QFETCH(int, zoom);
    if (zoom > 1 && !form->ZoomFits(zoom))
        QSKIP("the screen is too small for this zoom");
    QVERIFY(form->SetZoom(zoom, false));
    form->SetNoteNaming(naming, false);
    const ImageList letters = LoadLettersEnabled();
    const ImageList disabledLetters = LoadLettersDisabled();
    QList<QImage> seen;
    for (int n = 0; n < 7; ++n) {
        const QToolButton* button = form->tbNote[n];
        const QImage shown = ButtonPicture(button);
        if (naming == NoteNaming::FixedDo) {
            QCOMPARE(button->iconSize(), NamePictureSize * zoom);
            QCOMPARE(shown.size(), NamePictureSize * zoom);
            int ink = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    ink += qAlpha(shown.pixel(x, y)) == 255 && qGray(shown.pixel(x, y)) < 64;
            QVERIFY2(ink > 12 * zoom * zoom, qPrintable(QStringLiteral("button %1: %2 ink pixels").arg(n).arg(ink)));
            QVERIFY(!seen.contains(shown));
            // Drawn at the zoom, not the zoom-1 picture enlarged.
            if (zoom > 1)
                QVERIFY(shown != Enlarged(DrawNamePictures({LetterName(n, naming)}, true, 1).front(), zoom));
            QVERIFY(ButtonPicture(button, QIcon::Disabled) != shown);
        } else {
            const int picture = naming == NoteNaming::German && n == 1 ? 7 : n;
            QCOMPARE(button->iconSize(), ToolCellSize * zoom);
            QCOMPARE(shown, Enlarged(letters.picture(picture), zoom));
            QCOMPARE(ButtonPicture(button, QIcon::Disabled), Enlarged(disabledLetters.picture(picture), zoom));
        }
        seen << shown;
    }
}

void TestNaming::typedNamesAndVerdicts_data() {
    QTest::addColumn<NoteNaming>("naming");
    QTest::addColumn<char>("key");
    QTest::addColumn<QString>("verdict"); // empty: no answer
    QTest::addColumn<QString>("timeout");
    const QString englishTimeout = QStringLiteral("Sorry, out of time. The note was C");
    QTest::newRow("English b") << NoteNaming::English << 'b'
                               << QStringLiteral("You picked B, but the note was really C") << englishTimeout;
    QTest::newRow("English h") << NoteNaming::English << 'h' << QString() << englishTimeout;
    QTest::newRow("German h") << NoteNaming::German << 'h'
                              << QStringLiteral("You picked H, but the note was really C") << englishTimeout;
    QTest::newRow("German b") << NoteNaming::German << 'b' << QString() << englishTimeout;
    const QString doTimeout = QStringLiteral("Sorry, out of time. The note was Do");
    QTest::newRow("fixed do i") << NoteNaming::FixedDo << 'i'
                                << QStringLiteral("You picked Si, but the note was really Do") << doTimeout;
    QTest::newRow("fixed do s") << NoteNaming::FixedDo << 's'
                                << QStringLiteral("You picked Sol, but the note was really Do") << doTimeout;
    QTest::newRow("fixed do c") << NoteNaming::FixedDo << 'c' << QString() << doTimeout;
}

// Keys answer by the naming's names, and the verdicts speak them.
void TestNaming::typedNamesAndVerdicts() {
    QFETCH(NoteNaming, naming);
    QFETCH(char, key);
    QFETCH(QString, verdict);
    QFETCH(QString, timeout);
    form->SetNoteNaming(naming, false);
    form->actBeginClick();
    form->Session.state().NoteIndex = 0; // middle C
    QTest::keyClick(form->cmdClose, key);
    QCOMPARE(fixture->boxes.informations, verdict.isEmpty() ? QStringList() : QStringList{verdict});
    // The note goes on when no answer came; its time then runs out.
    if (verdict.isEmpty()) {
        for (int tick = 0; tick <= form->Session.timeLimit(); ++tick)
            form->tmrCountTimer();
        QCOMPARE(fixture->boxes.informations, QStringList{timeout});
    }
}

void TestNaming::namesOnPianoKeys_data() {
    QTest::addColumn<bool>("fullRange");
    QTest::addColumn<int>("zoom");
    QTest::newRow("single octave") << false << 1;
    QTest::newRow("single octave, zoom 2") << false << 2;
    QTest::newRow("full range") << true << 1;
}

// Each answerable white key carries its name above the marker's place, the
// German B an H; the names are no part of the drawing, which keeps its
// pixels, but for middle C's tint on the single octave.
void TestNaming::namesOnPianoKeys() {
    QFETCH(bool, fullRange);
    QFETCH(int, zoom);
    if (zoom > 1 && !form->ZoomFits(zoom))
        QSKIP("the screen is too small for this zoom");
    QVERIFY(form->SetZoom(zoom, false));
    form->actPianoKeys->trigger();
    (fullRange ? form->actFullRange : form->actSingleOctave)->trigger();
    const TKeyboardLayout& layout = KeyboardLayouts.at(form->FLayout);
    const int width = form->pbxInstrument->designSize().width();
    const int middleC = KeyLeft(layout, width, MiddleCStep - layout.FirstStep) + 2;
    const QImage bare = shownInstrument();
    const QColor keyBefore = form->pbxInstrument->image().pixelColor(middleC, 2);

    form->SetNoteNaming(NoteNaming::German, false);
    form->SetShowNoteNames(true, false);
    QCOMPARE(form->Menu.miShowNoteNames->isChecked(), true);
    const QImage german = shownInstrument();
    const std::vector<NameLabel> labels = PianoNameLabels(layout, width, NoteNaming::German);
    QCOMPARE(int(labels.size()), layout.ActiveCount);
    for (const NameLabel& label : labels) {
        QVERIFY2(DarkPixels(bare, Scaled(label.rect, zoom)) == 0, qPrintable(label.text));
        QVERIFY2(DarkPixels(german, Scaled(label.rect, zoom)) >= 3 * zoom * zoom, qPrintable(label.text));
    }
    // Outside the names' rooms the picture is the same, middle C's key aside.
    const QImage drawn = form->pbxInstrument->image();
    QCOMPARE(drawn.pixelColor(middleC, 2), QColor(224, 255, 255));
    if (fullRange)
        QCOMPARE(keyBefore, QColor(224, 255, 255));
    else
        QCOMPARE(keyBefore, QColor(Qt::white));

    // Only the B's name changes from English to German.
    form->SetNoteNaming(NoteNaming::English, false);
    const QImage english = shownInstrument();
    for (const NameLabel& label : labels) {
        const QRect room = Scaled(label.rect, zoom);
        const bool same = english.copy(room) == german.copy(room);
        QVERIFY2(same == (label.text != QLatin1String("H")), qPrintable(label.text));
    }

    form->SetShowNoteNames(false, false);
    QCOMPARE(shownInstrument(), bare);
}

// Every natural position on the fingerboard carries its name on a dark
// plate; the position chosen shows its marker instead.
void TestNaming::namesOnGuitarPositions() {
    form->actGuitar->trigger();
    form->SetNoteNaming(NoteNaming::FixedDo, false);
    const QImage bare = shownInstrument();
    form->SetShowNoteNames(true, false);
    const QImage named = shownInstrument();
    const std::vector<NameLabel> labels = GuitarNameLabels(form->pbxInstrument->designSize().width(), NoteNaming::FixedDo);
    QCOMPARE(int(labels.size()), 6 * 5); // five naturals on each string from the open string to the 7th fret
    for (const NameLabel& label : labels) {
        int light = 0;
        for (int y = label.rect.top(); y <= label.rect.bottom(); ++y)
            for (int x = label.rect.left(); x <= label.rect.right(); ++x)
                light += qGray(named.pixel(x, y)) > 200 && named.pixel(x, y) != bare.pixel(x, y);
        QVERIFY2(light >= 3, qPrintable(QStringLiteral("%1 on string %2 fret %3").arg(label.text).arg(label.string).arg(label.fret)));
    }
    // Open high E is Mi, the B string's open note Si.
    QCOMPARE(labels.front().text, QStringLiteral("Mi"));
    QCOMPARE(labels.front().fret, 0);

    // Pressing on a position puts its marker where its name was.
    const NameLabel& first = labels.front();
    QTest::mousePress(form->pbxInstrument, Qt::LeftButton, {}, first.rect.center());
    QCOMPARE(form->FSelString, first.string);
    QCOMPARE(form->FSelFret, first.fret);
    const QImage pointed = shownInstrument();
    QCOMPARE(pointed.copy(first.rect), form->pbxInstrument->image().copy(first.rect));
    // The other names keep their places and size.
    const NameLabel& last = labels.back();
    QCOMPARE(pointed.copy(last.rect), named.copy(last.rect));
    QTest::mouseRelease(form->pbxInstrument, Qt::LeftButton, {}, first.rect.center());
}

// The naming chosen is remembered; a quiz keeps the keys it began with.
void TestNaming::namingIsRememberedAndKeptThroughAQuiz() {
    form->Menu.miNoteNaming[int(NoteNaming::German)]->trigger();
    form->Menu.miShowNoteNames->trigger();
    restart();
    QCOMPARE(form->Session.noteNaming(), NoteNaming::German);
    QVERIFY(form->Menu.miNoteNaming[int(NoteNaming::German)]->isChecked());
    QVERIFY(form->ShowNoteNames());
    QVERIFY(form->Menu.miShowNoteNames->isChecked());

    form->actBeginClick();
    for (QAction* entry : form->Menu.miNoteNaming)
        QVERIFY(!entry->isEnabled());
    form->SetNoteNaming(NoteNaming::FixedDo);
    QCOMPARE(form->Session.noteNaming(), NoteNaming::German);
    form->actEndClick();
    QVERIFY(form->Menu.miNoteNaming[int(NoteNaming::FixedDo)]->isEnabled());
}

int main(int argc, char** argv) { return RunOnWideScreen<TestNaming>(argc, argv); }
#include "tst_naming.moc"
