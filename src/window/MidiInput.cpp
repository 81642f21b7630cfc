// Answers played on a MIDI keyboard: the keyboard, started as a source of
// answers to the window, judges each key pressed; the window marks the keys
// held on the drawn piano and opens the keyboard's dialog.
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

#include <algorithm>

MidiKeyboard& TFormQuavelet::EnsureMidi() {
    if (!m_midi) {
        m_midi = std::make_unique<MidiKeyboard>(m_modules);
        m_midi->start(*this, nullptr);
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
    if (!m_settings.MidiInput.isEmpty())
        EnsureMidi().reopen(m_settings.MidiInput);
}

void TFormQuavelet::miMidiKeyboardClick() {
    MidiKeyboard& midi = EnsureMidi();
    midi.open();
    MidiKeyboardDialog dialog(midi, [this] { m_help.call(HelpCommand::Context, int(HelpTopic::MidiKeyboard)); }, this,
                              Session.noteNaming());
    connect(&dialog, &MidiKeyboardDialog::inputChosen, this,
            [this](const QString& input) { m_settings.setMidiInput(input); });
    dialog.exec();
}

void TFormQuavelet::MidiNotePressed(int note) {
    FHeldPitches.insert(note);
    ShowHeldKeys();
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
