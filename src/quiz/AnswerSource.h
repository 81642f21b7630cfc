#pragma once

#include "quiz/Answer.h"
#include "quiz/AnswerRules.h"

#include <QString>

// Where answers go: the window, which hands each one to the quiz while one
// runs and drops it otherwise.
class AnswerSink {
public:
    virtual ~AnswerSink() = default;
    virtual void giveAnswer(const Answer& answer) = 0;
    // How the window stands for a note a device played now: a device judges
    // its notes by it before it hands one on as an answer.
    virtual AnswerState answerState() const = 0;

protected:
    AnswerSink() = default;
    AnswerSink(const AnswerSink&) = default;
    AnswerSink& operator=(const AnswerSink&) = default;
};

// A source of answers outside the window's own controls, such as a MIDI
// keyboard or a microphone. It reduces what it receives to answers and hands
// them to the sink it was started with, on the thread of the window; it
// knows nothing of the quiz rules, which judge every answer alike. Whether a
// note it received answers at all it asks the sink's answerState().
class AnswerSource {
public:
    virtual ~AnswerSource() = default;
    // Starts handing answers to sink, which outlives the source or is
    // stopped first; false, with the reason in *whyNot, when the source
    // cannot start.
    virtual bool start(AnswerSink& sink, QString* whyNot) = 0;
    virtual void stop() = 0;

protected:
    AnswerSource() = default;
    AnswerSource(const AnswerSource&) = default;
    AnswerSource& operator=(const AnswerSource&) = default;
};
