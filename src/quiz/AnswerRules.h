#pragma once

#include "quiz/Answer.h"
#include "quiz/NoteTable.h"

#include <QtGlobal>

#include <optional>

// When a note played on a device (a MIDI keyboard, a microphone) answers the
// note shown, and with what. The devices judge their notes by these rules;
// the window only tells them how it stands.

// The window as a device's note finds it.
struct AnswerState {
    bool quizRunning = false;
    // A note is shown and waits for its answer: no verdict box or close
    // question is open, whether or not a countdown runs.
    bool awaitingAnswer = false;
    // A modal window (a dialog of the window's, a device's own dialog among
    // them) holds the main window's input.
    bool modalOpen = false;
    TInputType inputType = TInputType::itNoteButtons;
    bool fullRange = false;

    friend bool operator==(const AnswerState&, const AnswerState&) = default;
};

// Whether a note played answers with its octave: on the full-range piano and
// the guitar it does, like a key or a position of the drawn instrument; on the
// letter buttons and the single octave the letter alone counts.
bool JudgesOctave(TInputType input, bool fullRange);

// The semitones from the note an input's music is written at to the note the
// instrument sounds. A note played is read as the written note this far from
// it. No input transposes yet: a guitar, which sounds an octave below its
// written notes, plugs its transposition in here.
int SoundingOffset(TInputType input);

// The answer a note played (a MIDI note number, as sounded) gives for the
// input in use; nothing for a number that is no pitch.
std::optional<Answer> AnswerForPlayedNote(int midiNote, TInputType input, bool fullRange);

// One device's judgement of its notes: whether the window takes an answer
// now, whether the note came after the note on show came up, and, for a
// keyboard, whether it is the rest of the chord that answered.
class AnswerGate {
public:
    // Keys pressed within this time of the key that answered are taken as the
    // rest of its chord and answer nothing. Reading the next note and finding
    // its key takes far longer.
    static constexpr qint64 MidiChordWindowNs = 80'000'000;

    // chordWindowNs 0: every note is judged on its own (a microphone hears
    // one note at a time).
    explicit AnswerGate(qint64 chordWindowNs = 0) : m_chordWindowNs(chordWindowNs) {}

    // The answer of a note that arrived at arrivalNs (steady clock), with the
    // window as it stands; nothing when it answers nothing. A note that
    // answers opens its chord window.
    std::optional<Answer> judge(int midiNote, qint64 arrivalNs, const AnswerState& state);
    // The answer was handled (its verdict shown and closed) when the steady
    // clock read nowNs: the next note shown came up then, and a note that
    // arrived before answers nothing.
    void answered(qint64 nowNs) { m_answersFromNs = nowNs; }

private:
    qint64 m_chordWindowNs;
    qint64 m_answersFromNs = 0;
    // The arrival of the note that answered last; 0 before the first.
    qint64 m_lastAnswerNs = 0;
};
