// Answers played on a MIDI keyboard: the keys held are marked on the drawn
// piano, and a key pressed while a quiz waits for an answer answers the note
// shown, by the rule of the input type in use.
#include "Main.h"

#include "canvas/Canvas.h"
#include "help/HelpEngine.h"
#include "instruments/PianoKeyboard.h"
#include "midi/MidiKeyboard.h"
#include "quiz/Pitches.h"
#include "settings/ProgramSettings.h"
#include "settings/SettingsStore.h"
#include "window/HelpTopics.h"
#include "window/MidiKeyboardDialog.h"

#include <QApplication>

#include <algorithm>
#include <chrono>

namespace {

// Keys pressed within this time of the key that answered are taken as the
// rest of its chord and answer nothing. Reading the next note and finding its
// key takes far longer.
constexpr qint64 ChordWindowNs = 80'000'000;

qint64 SteadyNowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

MidiKeyboard& TFormQuavelet::EnsureMidi() {
    if (!m_midi) {
        m_midi = std::make_unique<MidiKeyboard>(m_modules);
        connect(m_midi.get(), &MidiKeyboard::notePressed, this, &TFormQuavelet::MidiNotePressed);
        connect(m_midi.get(), &MidiKeyboard::noteReleased, this, &TFormQuavelet::MidiNoteReleased);
        connect(m_midi.get(), &MidiKeyboard::status, this, &TFormQuavelet::ShowHint);
        // Keys held on an input that went away are never let go: their marks
        // go with it.
        connect(m_midi.get(), &MidiKeyboard::connectionChanged, this, [this] {
            if (!m_midi->connected() && !FHeldPitches.empty()) {
                FHeldPitches.clear();
                ShowHeldKeys();
            }
        });
    }
    return *m_midi;
}

void TFormQuavelet::ReconnectMidiKeyboard() {
    const QString input = m_settings.MidiInput;
    if (input.isEmpty())
        return;
    MidiKeyboard& midi = EnsureMidi();
    midi.choose(input);
    if (!midi.start())
        ShowHint(tr("No MIDI system: see Options, MIDI Keyboard"));
    else if (!midi.connected())
        ShowHint(tr("MIDI keyboard not found: %1").arg(input));
}

void TFormQuavelet::miMidiKeyboardClick() {
    MidiKeyboard& midi = EnsureMidi();
    midi.start();
    MidiKeyboardDialog dialog(midi, [this] { m_help.call(HelpCommand::Context, int(HelpTopic::MidiKeyboard)); }, this,
                              Session.noteNaming());
    connect(&dialog, &MidiKeyboardDialog::inputChosen, this,
            [this](const QString& input) { m_settings.setMidiInput(input); });
    dialog.exec();
}

void TFormQuavelet::MidiNotePressed(int note, qint64 arrivalNs) {
    FHeldPitches.insert(note);
    ShowHeldKeys();
    if (!Session.running())
        return;
    // No key answers while a verdict box is open, with or without a
    // countdown, nor while any modal window holds the main window's input.
    if (!AwaitingAnswer() || QApplication::activeModalWidget())
        return;
    // A key pressed before the note on show came up (while a box was open,
    // or in the chord that answered the last note) answers nothing.
    if (arrivalNs < m_midiAnswersFromNs)
        return;
    if (m_lastMidiAnswerNs != 0 && arrivalNs - m_lastMidiAnswerNs < ChordWindowNs)
        return;
    m_lastMidiAnswerNs = arrivalNs;
    // The full-range piano and the guitar judge the octave; the letter
    // buttons and the single octave the letter alone.
    const bool octaveExact = Session.inputType() != TInputType::itNoteButtons && FFullRange;
    if (const std::optional<Answer> answer = AnswerForPitch(note, octaveExact))
        giveAnswer(*answer);
    m_midiAnswersFromNs = SteadyNowNs();
}

void TFormQuavelet::MidiNoteReleased(int note) {
    if (FHeldPitches.erase(note) > 0)
        ShowHeldKeys();
}

void TFormQuavelet::ShowHeldKeys() {
    if (Session.inputType() != TInputType::itPianoKeys) {
        FHeldKeys.clear();
        return;
    }
    const TKeyboardLayout& layout = KeyboardLayouts.at(FLayout);
    std::vector<int> keys;
    for (const int pitch : FHeldPitches) {
        const int key = PianoKeyForPitch(layout, FFullRange, pitch);
        if (key >= 0 && std::find(keys.begin(), keys.end(), key) == keys.end())
            keys.push_back(key);
    }
    Canvas canvas = pbxInstrument->canvas();
    for (const int key : FHeldKeys) {
        if (std::find(keys.begin(), keys.end(), key) != keys.end())
            continue;
        ShowPianoSelection(canvas, layout, key, false);
        // The pointer's marker on the same key stays.
        if (FTracking && key == FSelection)
            ShowPianoSelection(canvas, layout, key, true);
    }
    // Drawing a marker over itself leaves the same pixels.
    for (const int key : keys)
        ShowPianoSelection(canvas, layout, key, true);
    FHeldKeys = std::move(keys);
    // Upright names give way to the held keys' markers.
    if (FShowNoteNames)
        pbxInstrument->update();
}
