#include "quiz/AnswerRules.h"

#include "quiz/Pitches.h"

bool JudgesOctave(TInputType input, bool fullRange) { return input != TInputType::itNoteButtons && fullRange; }

int SoundingOffset(TInputType) { return 0; }

std::optional<Answer> AnswerForPlayedNote(int midiNote, TInputType input, bool fullRange) {
    if (!IsPitch(midiNote))
        return std::nullopt;
    return AnswerForPitch(midiNote - SoundingOffset(input), JudgesOctave(input, fullRange));
}

std::optional<Answer> AnswerGate::judge(int midiNote, qint64 arrivalNs, const AnswerState& state) {
    if (!state.quizRunning || !state.awaitingAnswer || state.modalOpen)
        return std::nullopt;
    // A note played before the note on show came up (while a box was open,
    // or in the chord that answered the last note) answers nothing.
    if (arrivalNs < m_answersFromNs)
        return std::nullopt;
    if (m_chordWindowNs > 0 && m_lastAnswerNs != 0 && arrivalNs - m_lastAnswerNs < m_chordWindowNs)
        return std::nullopt;
    const std::optional<Answer> answer = AnswerForPlayedNote(midiNote, state.inputType, state.fullRange);
    if (answer)
        m_lastAnswerNs = arrivalNs;
    return answer;
}
