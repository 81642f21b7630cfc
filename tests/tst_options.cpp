/*
 * Exercises the real main window's Options commands by triggering their QActions, then reading
 * back geometry, check marks, enabled states, the FLayout and FFullRange fields, and pixels of the
 * staff and instrument pictures. Each test gets a fresh window from init and loses it in cleanup,
 * so every test starts from the state that startState pins down: letter buttons, treble staff and
 * keyboard layout 0. Redraws are measured by calling resetDrawnRegion just before a change and
 * reading drawCount after it. Colours are compared as "r,g,b" strings through rgbAt.
 */
#include "window/Main.h"
#include "TestSupport.h"
#include "canvas/SystemColors.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

// The option commands on the real window: the relayout between letter
// buttons, piano and guitar, the marks and enabled states of the commands
// with and without a quiz, the Options menu's own marks, and which pictures
// each change redraws.
class TestOptions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Builds a new fixture and window for each test. It waits until the window is exposed so the
    // layout and sizes are final before any test reads geometry.
    void init();
    void cleanup();

    void startState();
    void relayout_data();
    void relayout();
    void relayoutThroughAllTypesAndBack();
    void relayoutBeforeTheWindowIsShown();
    void alreadyCheckedCommandsChangeNothing_data();
    void alreadyCheckedCommandsChangeNothing();
    void pianoToGuitarFromBassFullRange();
    void guitarBackToPiano();
    void staffChoiceWithLetterButtonsSelectsTheLaterLayout();
    void fullRangeAgainRedrawsTheSame();
    void menuMarks();
    void menuMarksMayDifferFromTheCommands();
    void changesDuringAPianoQuiz();
    void guitarQuizKeepsTheStaffCommandsOff();

private:
    // Goes through QAction::trigger, so a disabled command does nothing, just as a click on it
    // would; the quiz tests rely on this.
    void choose(QAction* command) { command->trigger(); }
    // Gives the single checked input type, or a value outside the three types when zero or several
    // commands are checked.
    TInputType checkedInputType() const;
    std::unique_ptr<WindowFixture> fixture;
    // Borrowed from the fixture; valid only between init and cleanup.
    RecordingMessageBoxes* boxes = nullptr;
    TFormQuavelet* form = nullptr;
};

namespace {

// Pixel colours in the "r,g,b" form that rgbAt returns, so they can be compared as strings.
const QString White = QStringLiteral("255,255,255");
const QString Tint = QStringLiteral("224,255,255");
const QString Grey = QStringLiteral("224,224,224");
const QString Board = QStringLiteral("32,80,32");

// Labels for data rows; any value outside the three cases gives an empty name.
QString Name(TInputType type) {
    switch (type) {
    case TInputType::itNoteButtons: return QStringLiteral("letters");
    case TInputType::itPianoKeys: return QStringLiteral("piano");
    case TInputType::itGuitar: return QStringLiteral("guitar");
    }
    return {};
}

} // namespace

void TestOptions::init() {
    fixture = std::make_unique<WindowFixture>();
    boxes = &fixture->boxes;
    form = fixture->form.get();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
}

// Destroys the window and its services before the next init builds new ones.
void TestOptions::cleanup() {
    fixture.reset();
}

TInputType TestOptions::checkedInputType() const {
    // Counts the marks instead of testing them in order, so that a missing or doubled mark fails
    // the compare instead of matching one type.
    const int checked = int(form->actNoteButtons->isChecked()) + int(form->actPianoKeys->isChecked())
        + int(form->actGuitar->isChecked());
    // 99 is none of the three input types, so comparing it with any expected type fails.
    if (checked != 1)
        return TInputType(99);
    if (form->actPianoKeys->isChecked())
        return TInputType::itPianoKeys;
    return form->actGuitar->isChecked() ? TInputType::itGuitar : TInputType::itNoteButtons;
}

// The baseline the other tests build on: letter buttons, treble, no range mark and range commands
// disabled, with a client height of 323.
void TestOptions::startState() {
    QCOMPARE(form->client->height(), 323);
    QCOMPARE(checkedInputType(), TInputType::itNoteButtons);
    QVERIFY(form->actTrebleNotes->isChecked());
    QVERIFY(!form->actBassNotes->isChecked() && !form->actAllNotes->isChecked());
    QVERIFY(!form->actSingleOctave->isChecked() && !form->actFullRange->isChecked());
    QVERIFY(!form->actSingleOctave->isEnabled() && !form->actFullRange->isEnabled());
    QVERIFY(form->actTrebleNotes->isEnabled() && form->actBassNotes->isEnabled() && form->actAllNotes->isEnabled());
    QVERIFY(!form->tbarNotes->isHidden());
    QVERIFY(form->pnlInstrument->isHidden());
    // The hidden panel already sits at the letter buttons' place, 199, so showing it moves
    // nothing.
    QCOMPARE(form->pnlInstrument->y(), 199);
    QCOMPARE(int(form->FLayout), 0);
    QVERIFY(!form->FFullRange);
}

// Client heights are 323 for letters, 387 for piano and 347 for guitar, and delta is the
// difference: letters to piano is 387 - 323 = 64, piano to guitar is 347 - 387 = -40. statusTop
// and closeTop move by the same delta, for example 232 + 64 = 296. Only the guitar puts the panel
// at 159. The staff is redrawn exactly when guitar is the source or target. A change from guitar
// leaves full range checked.
void TestOptions::relayout_data() {
    QTest::addColumn<TInputType>("from");
    QTest::addColumn<TInputType>("to");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("statusTop");
    QTest::addColumn<int>("closeTop");
    QTest::addColumn<int>("panelTop");
    QTest::addColumn<int>("clientHeight");
    QTest::addColumn<bool>("singleChecked");
    QTest::addColumn<bool>("fullChecked");
    QTest::addColumn<bool>("staffEnabled");
    QTest::addColumn<bool>("staffRedrawn");
    using T = TInputType;
    QTest::newRow("letters to piano") << T::itNoteButtons << T::itPianoKeys << 64 << 296 << 337 << 199 << 387 << true
                                      << false << true << false;
    QTest::newRow("letters to guitar") << T::itNoteButtons << T::itGuitar << 24 << 256 << 297 << 159 << 347 << false
                                       << true << false << true;
    QTest::newRow("piano to guitar") << T::itPianoKeys << T::itGuitar << -40 << 256 << 297 << 159 << 347 << false
                                     << true << false << true;
    QTest::newRow("piano to letters") << T::itPianoKeys << T::itNoteButtons << -64 << 232 << 273 << 199 << 323 << false
                                      << false << true << false;
    QTest::newRow("guitar to piano") << T::itGuitar << T::itPianoKeys << 40 << 296 << 337 << 199 << 387 << false
                                     << true << true << true;
    QTest::newRow("guitar to letters") << T::itGuitar << T::itNoteButtons << -24 << 232 << 273 << 199 << 323 << false
                                       << false << true << true;
}

// Each change of input type through its command: the window's height, the
// places of the controls below, the marks and enabled states, and whether
// the staff was redrawn.
void TestOptions::relayout() {
    QFETCH(TInputType, from);
    QFETCH(TInputType, to);
    QFETCH(int, delta);
    QFETCH(int, statusTop);
    QFETCH(int, closeTop);
    QFETCH(int, panelTop);
    QFETCH(int, clientHeight);
    QFETCH(bool, singleChecked);
    QFETCH(bool, fullChecked);
    QFETCH(bool, staffEnabled);
    QFETCH(bool, staffRedrawn);
    QAction* commands[] = {form->actNoteButtons, form->actPianoKeys, form->actGuitar};

    // Indexes the commands by the enum value, so the array order must match the enumerators:
    // letters 0, piano 1, guitar 2. The window starts with letters, so only the other types need a
    // step first.
    if (from != TInputType::itNoteButtons)
        choose(commands[int(from)]);
    QCOMPARE(form->Session.inputType(), from);
    const int windowHeight = form->height();
    const int clientBefore = form->client->height();
    // Clears the count after the setup step so drawCount reflects only the change under test.
    form->pbxStaff->resetDrawnRegion();

    choose(commands[int(to)]);
    QCOMPARE(form->Session.inputType(), to);
    QCOMPARE(checkedInputType(), to);
    QCOMPARE(form->client->height() - clientBefore, delta);
    QCOMPARE(form->client->height(), clientHeight);
    QCOMPARE(form->height() - windowHeight, delta);
    QCOMPARE(form->tbarStatus->y(), statusTop);
    QCOMPARE(form->cmdClose->y(), closeTop);
    // The hint bar stays pinned to the client's bottom edge at a fixed height of 19.
    QCOMPARE(form->sbHints->y(), clientHeight - 19);
    QCOMPARE(form->sbHints->height(), 19);
    // The panel keeps its size of 234 by 89 in every layout; only its top moves.
    QCOMPARE(form->pnlInstrument->geometry(), QRect(12, panelTop, 234, 89));
    QCOMPARE(form->pnlInstrument->isHidden(), to == TInputType::itNoteButtons);
    QCOMPARE(form->tbarNotes->isHidden(), to != TInputType::itNoteButtons);
    QCOMPARE(form->tbarNotes->pos(), QPoint(11, 199));
    // What does not move.
    QCOMPARE(form->pbxStaff->geometry(), QRect(8, 37, 201, 153));
    QCOMPARE(form->tbarStatus->x(), 0);
    QCOMPARE(form->cmdClose->x(), 200);

    QCOMPARE(form->actSingleOctave->isChecked(), singleChecked);
    QCOMPARE(form->actFullRange->isChecked(), fullChecked);
    QCOMPARE(form->actSingleOctave->isEnabled(), to == TInputType::itPianoKeys);
    QCOMPARE(form->actFullRange->isEnabled(), to == TInputType::itPianoKeys);
    QCOMPARE(form->actTrebleNotes->isEnabled(), staffEnabled);
    QCOMPARE(form->actBassNotes->isEnabled(), staffEnabled);
    QCOMPARE(form->actAllNotes->isEnabled(), staffEnabled);
    QCOMPARE(form->pbxStaff->drawCount() > 0, staffRedrawn);
    // The guitar's note table and single staff, or the staves'.
    const bool guitar = to == TInputType::itGuitar;
    // The guitar's note table starts at step 21, the piano's and the letters' at 12.
    QCOMPARE(form->Session.noteTable()[0].Step, guitar ? 21 : 12);
    // With the guitar's single staff, this point is plain button face; with the staves it is
    // covered by drawing.
    QCOMPARE(rgbAt(form->pbxStaff->image(), 100, 97) == rgb(ButtonFace()), guitar);
}

// Round trips bring every control back to its place.
void TestOptions::relayoutThroughAllTypesAndBack() {
    // Snapshot taken in the start state, before the loop.
    const QRect status = form->tbarStatus->geometry();
    const QRect close = form->cmdClose->geometry();
    const QRect panel = form->pnlInstrument->geometry();
    const QSize window = form->size();
    // Starting from letters, this order passes each of the six directed changes between the three
    // types once and ends back at letters.
    for (QAction* command : {form->actGuitar, form->actPianoKeys, form->actNoteButtons, form->actPianoKeys,
                             form->actGuitar, form->actNoteButtons}) {
        choose(command);
        QCOMPARE(form->sbHints->y(), form->client->height() - 19);
    }
    QCOMPARE(form->tbarStatus->geometry(), status);
    QCOMPARE(form->cmdClose->geometry(), close);
    QCOMPARE(form->pnlInstrument->geometry(), panel);
    QCOMPARE(form->size(), window);
    QCOMPARE(form->client->height(), 323);
}

// The window fits around its client area also when the input type changes
// before it is first shown.
void TestOptions::relayoutBeforeTheWindowIsShown() {
    // A second window from the same services that is changed before it is ever shown, unlike the
    // fixture's window.
    TFormQuavelet hidden(fixture->services());
    hidden.actPianoKeys->trigger();
    hidden.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hidden));
    QCOMPARE(hidden.client->height(), 387);
    // The central widget reaches exactly to the window's bottom, and the minimum and maximum sizes
    // equal the size, which fixes the window's size.
    QCOMPARE(hidden.centralWidget()->geometry().bottom() + 1, hidden.height());
    QCOMPARE(hidden.minimumSize(), hidden.size());
    QCOMPARE(hidden.maximumSize(), hidden.size());
    QCOMPARE(hidden.sbHints->geometry().bottom() + 1, 387);
    hidden.actGuitar->trigger();
    QCOMPARE(hidden.client->height(), 347);
    // After a change while shown, the window height is the menu bar plus the new client height,
    // 347.
    QCOMPARE(hidden.height(), hidden.menuBar()->height() + 347);
}

// Indexes 0 to 2 are the input types in enum order, so int(type) selects the type's own command.
// Index 3 is treble, which is checked from the start. The guitar gets no treble row because the
// staff commands are disabled with the guitar.
void TestOptions::alreadyCheckedCommandsChangeNothing_data() {
    QTest::addColumn<TInputType>("type");
    QTest::addColumn<int>("command"); // 0 to 2 input types, 3 to 5 staff choices
    for (const TInputType type : {TInputType::itNoteButtons, TInputType::itPianoKeys, TInputType::itGuitar}) {
        QTest::addRow("%s, its own input type", qPrintable(Name(type))) << type << int(type);
        if (type != TInputType::itGuitar)
            QTest::addRow("%s, treble again", qPrintable(Name(type))) << type << 3;
    }
}

// Choosing the checked input type or staff choice again, by its command or
// its menu entry, neither changes a state nor draws anything.
void TestOptions::alreadyCheckedCommandsChangeNothing() {
    QFETCH(TInputType, type);
    QFETCH(int, command);
    QAction* commands[] = {form->actNoteButtons, form->actPianoKeys, form->actGuitar,
                           form->actTrebleNotes, form->actBassNotes, form->actAllNotes};
    QAction* entries[] = {form->Menu.miNoteButtons, form->Menu.miPianoKeys, form->Menu.miGuitar,
                          form->Menu.miTrebleNotes, form->Menu.miBassNotes, form->Menu.miAllNotes};
    if (type != TInputType::itNoteButtons)
        choose(commands[int(type)]);
    QVERIFY(commands[command]->isChecked());
    const QSize window = form->size();
    const int layout = form->FLayout;
    const QImage instrument = form->pbxInstrument->image();
    // Runs the check for the toolbar command and then for the separate menu entry object,
    // resetting the draw counts before each.
    for (QAction* trigger : {commands[command], entries[command]}) {
        form->pbxInstrument->resetDrawnRegion();
        form->pbxStaff->resetDrawnRegion();
        trigger->trigger();
        QCOMPARE(form->pbxInstrument->drawCount(), 0);
        QCOMPARE(form->pbxStaff->drawCount(), 0);
        QCOMPARE(form->Session.inputType(), type);
        QCOMPARE(form->Session.staffChoice(), TStaffChoice::scTreble);
        QCOMPARE(int(form->FLayout), layout);
        QCOMPARE(form->size(), window);
        QVERIFY(commands[command]->isChecked());
        QCOMPARE(form->pbxInstrument->image(), instrument);
    }
}

// Full range with bass gives layout 2. Switching to guitar forces treble, disables all staff and
// range commands, and keeps the full range on and checked.
void TestOptions::pianoToGuitarFromBassFullRange() {
    choose(form->actPianoKeys);
    choose(form->actFullRange);
    choose(form->actBassNotes);
    QCOMPARE(int(form->FLayout), 2);
    const int windowHeight = form->height();
    choose(form->actGuitar);
    QCOMPARE(form->height() - windowHeight, -40);
    QCOMPARE(form->pnlInstrument->y(), 159);
    QCOMPARE(form->Session.staffChoice(), TStaffChoice::scTreble);
    QVERIFY(form->actTrebleNotes->isChecked());
    QVERIFY(!form->actBassNotes->isChecked() && !form->actAllNotes->isChecked());
    QVERIFY(!form->actTrebleNotes->isEnabled() && !form->actBassNotes->isEnabled() && !form->actAllNotes->isEnabled());
    QVERIFY(form->FFullRange);
    QVERIFY(form->actFullRange->isChecked() && !form->actSingleOctave->isChecked());
    QVERIFY(!form->actFullRange->isEnabled() && !form->actSingleOctave->isEnabled());
    // The fingerboard is drawn at once.
    QCOMPARE(rgbAt(form->pbxInstrument->image(), 100, 5), Board);
}

// Guitar leaves full range checked, so returning to piano with treble gives layout 1. In that
// layout middle C is the tinted key at the left; bass (layout 2) moves the tint to the right end.
void TestOptions::guitarBackToPiano() {
    choose(form->actGuitar);
    choose(form->actPianoKeys);
    QCOMPARE(int(form->FLayout), 1);
    QVERIFY(form->actFullRange->isChecked() && !form->actSingleOctave->isChecked());
    QVERIFY(form->actTrebleNotes->isChecked());
    // The treble keyboard with its tinted middle C at the left.
    QCOMPARE(rgbAt(form->pbxInstrument->image(), 10, 60), Tint);
    choose(form->actBassNotes);
    QCOMPARE(form->Session.staffChoice(), TStaffChoice::scBass);
    QVERIFY(form->actBassNotes->isChecked() && !form->actTrebleNotes->isChecked());
    QCOMPARE(int(form->FLayout), 2);
    QCOMPARE(rgbAt(form->pbxInstrument->image(), 10, 60), White);
    QCOMPARE(rgbAt(form->pbxInstrument->image(), 215, 60), Tint);
}

// FFullRange persists while letter buttons are shown, so choosing both staves there already sets
// layout 3. The later piano then draws layout 3 with the tinted middle C near the centre at x 115.
void TestOptions::staffChoiceWithLetterButtonsSelectsTheLaterLayout() {
    choose(form->actPianoKeys);
    choose(form->actFullRange);
    choose(form->actNoteButtons);
    form->pbxStaff->resetDrawnRegion();
    form->pbxInstrument->resetDrawnRegion();
    choose(form->actAllNotes);
    QVERIFY(form->actAllNotes->isChecked());
    QVERIFY(form->pbxStaff->drawCount() > 0); // the clefs change
    QCOMPARE(form->pbxInstrument->drawCount(), 0); // nothing to draw with letters
    QCOMPARE(int(form->FLayout), 3);
    choose(form->actPianoKeys);
    QCOMPARE(int(form->FLayout), 3);
    QCOMPARE(rgbAt(form->pbxInstrument->image(), 115, 60), Tint);
}

// Unlike the input-type and staff commands, choosing the checked full range again redraws the
// instrument, but the picture comes out identical.
void TestOptions::fullRangeAgainRedrawsTheSame() {
    choose(form->actPianoKeys);
    choose(form->actFullRange);
    const QImage picture = form->pbxInstrument->image();
    form->pbxInstrument->resetDrawnRegion();
    choose(form->actFullRange);
    QVERIFY(form->pbxInstrument->drawCount() > 0);
    QCOMPARE(form->pbxInstrument->image(), picture);
    QVERIFY(form->FFullRange);
    QCOMPARE(int(form->FLayout), 1);
    QVERIFY(form->actFullRange->isChecked() && !form->actSingleOctave->isChecked());
    // And back to one octave: the grey B at the left.
    choose(form->actSingleOctave);
    QVERIFY(!form->FFullRange);
    QCOMPARE(int(form->FLayout), 0);
    QVERIFY(!form->actFullRange->isChecked() && form->actSingleOctave->isChecked());
    QCOMPARE(rgbAt(form->pbxInstrument->image(), 20, 60), Grey);
}

// Opening the Options menu marks the entries of the range and the staff
// choice; in each radio group one mark clears the others.
void TestOptions::menuMarks() {
    // One character per entry in the order treble, bass, all, single octave, full range; 'x' for a
    // mark.
    auto marks = [this] {
        QString text;
        for (QAction* entry : {form->Menu.miTrebleNotes, form->Menu.miBassNotes, form->Menu.miAllNotes, form->Menu.miSingleOctave,
                               form->Menu.miFullRange})
            text += entry->isChecked() ? QLatin1Char('x') : QLatin1Char('-');
        return text;
    };
    // mnuOptionsClick sets the entries' marks from the current state; the test calls it before
    // each reading.
    form->mnuOptionsClick();
    QCOMPARE(marks(), QStringLiteral("x----")); // no range mark with letter buttons
    choose(form->actPianoKeys);
    form->mnuOptionsClick();
    QCOMPARE(marks(), QStringLiteral("x--x-"));
    choose(form->actFullRange);
    form->mnuOptionsClick();
    QCOMPARE(marks(), QStringLiteral("x---x"));
    choose(form->actBassNotes);
    form->mnuOptionsClick();
    QCOMPARE(marks(), QStringLiteral("-x--x"));
    choose(form->actGuitar);
    form->mnuOptionsClick();
    // The guitar forced treble and full range, and the menu shows both.
    QCOMPARE(marks(), QStringLiteral("x---x"));
    // Opening the menu runs the same.
    form->Menu.miTrebleNotes->setChecked(false);
    form->Menu.miBassNotes->setChecked(true);
    Q_EMIT form->Menu.mnuOptions->aboutToShow();
    QCOMPARE(marks(), QStringLiteral("x---x"));
}

// With letter buttons after the full range was on, the menu marks the
// (disabled) full range while neither range command is checked; without the
// full range the single octave gets no mark from the menu.
void TestOptions::menuMarksMayDifferFromTheCommands() {
    // With letter buttons and full range on from before, the menu marks full range from FFullRange
    // even though both range commands are unchecked.
    choose(form->actPianoKeys);
    choose(form->actFullRange);
    choose(form->actNoteButtons);
    form->mnuOptionsClick();
    QVERIFY(form->Menu.miFullRange->isChecked());
    QVERIFY(!form->Menu.miFullRange->isEnabled());
    QVERIFY(!form->actFullRange->isChecked() && !form->actSingleOctave->isChecked());

    choose(form->actPianoKeys);
    choose(form->actSingleOctave);
    choose(form->actNoteButtons);
    // Clears the entry first, so a mark after the click could only come from the menu code; none
    // appears.
    form->Menu.miSingleOctave->setChecked(false);
    form->mnuOptionsClick();
    QVERIFY(!form->Menu.miFullRange->isChecked());
    QVERIFY(!form->Menu.miSingleOctave->isChecked());
}

// During a quiz with letter buttons or piano only those two and the range
// change; the quiz and its note table stay as they are.
void TestOptions::changesDuringAPianoQuiz() {
    // A piano quiz disables the guitar command. The quiz position and note table are saved to show
    // that the later option changes leave them alone.
    choose(form->actPianoKeys);
    choose(form->actBeginQuiz);
    QVERIFY(form->Session.state().QuizRunning);
    QVERIFY(!form->actGuitar->isEnabled());
    const int noteIndex = form->Session.state().NoteIndex;
    const int notesLeft = form->Session.state().NotesLeft;
    const TNoteTable table = form->Session.noteTable();

    choose(form->actFullRange);
    QVERIFY(form->FFullRange);
    QCOMPARE(int(form->FLayout), 1);
    QVERIFY(form->actFullRange->isChecked());

    // Back to letter buttons mid-quiz: client height 323, both range commands unchecked and
    // disabled, and the guitar and all staff commands disabled.
    choose(form->actNoteButtons);
    QCOMPARE(form->client->height(), 323);
    QCOMPARE(checkedInputType(), TInputType::itNoteButtons);
    QVERIFY(!form->actFullRange->isChecked() && !form->actSingleOctave->isChecked());
    QVERIFY(!form->actFullRange->isEnabled() && !form->actSingleOctave->isEnabled());
    QVERIFY(!form->actGuitar->isEnabled());
    QVERIFY(!form->actTrebleNotes->isEnabled() && !form->actBassNotes->isEnabled() && !form->actAllNotes->isEnabled());

    choose(form->actGuitar); // disabled: nothing happens
    QCOMPARE(form->Session.inputType(), TInputType::itNoteButtons);

    // Returning to piano restores the full range mark from FFullRange and keeps the quiz at the
    // same note.
    choose(form->actPianoKeys);
    QCOMPARE(form->client->height(), 387);
    QVERIFY(form->actFullRange->isChecked() && form->actFullRange->isEnabled());
    QVERIFY(form->Session.state().QuizRunning);
    QCOMPARE(form->Session.state().NoteIndex, noteIndex);
    QCOMPARE(form->Session.state().NotesLeft, notesLeft);
    // Compares the table step by step over all NoteTableSize entries.
    for (int i = 0; i < NoteTableSize; ++i)
        QCOMPARE(form->Session.noteTable()[i].Step, table[i].Step);

    // Ending the quiz enables the guitar and staff commands again.
    choose(form->actEndQuiz);
    QVERIFY(form->actGuitar->isEnabled());
    QVERIFY(form->actTrebleNotes->isEnabled());
}

// During a guitar quiz only the guitar command stays enabled. After the quiz, the staff and range
// commands stay disabled because the input type is still guitar, and full range stays checked.
void TestOptions::guitarQuizKeepsTheStaffCommandsOff() {
    choose(form->actGuitar);
    choose(form->actBeginQuiz);
    QVERIFY(!form->actNoteButtons->isEnabled() && !form->actPianoKeys->isEnabled());
    QVERIFY(form->actGuitar->isEnabled());
    choose(form->actNoteButtons); // disabled: nothing happens
    QCOMPARE(form->Session.inputType(), TInputType::itGuitar);
    choose(form->actEndQuiz);
    QVERIFY(form->actNoteButtons->isEnabled() && form->actPianoKeys->isEnabled());
    QVERIFY(!form->actTrebleNotes->isEnabled() && !form->actBassNotes->isEnabled() && !form->actAllNotes->isEnabled());
    QVERIFY(!form->actSingleOctave->isEnabled() && !form->actFullRange->isEnabled());
    QVERIFY(form->actFullRange->isChecked());
}

QTEST_MAIN(TestOptions)
#include "tst_options.moc"
