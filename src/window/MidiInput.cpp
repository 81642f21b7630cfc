// Answers played on a MIDI keyboard: the keyboard, started as a source of
// answers to the window, judges each key pressed; the window marks the keys
// held on the drawn piano and opens the keyboard's dialog.
#include "window/Main.h"

#include "canvas/Canvas.h"
#include "help/HelpEngine.h"
#include "instruments/PianoKeyboard.h"
#include "midi/MidiKeyboard.h"
#include "quiz/Pitches.h"
#include "settings/ProgramSettings.h"
#include "settings/SettingsStore.h"
#include "window/HelpTopics.h"
#include "window/Devices.h"
#include "window/MidiKeyboardDialog.h"

#include <algorithm>

void TFormQuavelet::miMidiKeyboardClick() {
    MidiKeyboard& midi = m_devices.midi();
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
