#pragma once

#include "progress/NoteNames.h"
#include "record/QuizRecord.h"

#include <QColor>
#include <QCoreApplication>
#include <QString>

#include <array>

// Quizzes of one kind are played with the same input and staves: only their
// scores can be compared, so the score chart draws a line for each kind and
// marks the best of each level within it. The piano's single octave and its
// full range ask different notes and are kinds of their own.
struct QuizKind {
    TInputType inputType = TInputType::itNoteButtons;
    TStaffChoice staffChoice = TStaffChoice::scTreble;
    bool fullRange = false;

    friend bool operator==(const QuizKind&, const QuizKind&) = default;
};

inline QuizKind KindOf(const QuizSetup& setup) {
    // Only the piano has a range to choose.
    return {setup.inputType, setup.staffChoice, setup.inputType == TInputType::itPianoKeys && setup.fullRange};
}

inline constexpr int QuizKindCount = 12;

// A fixed place for each kind, so a kind keeps its colour whatever the
// filters leave on the chart: the instrument (the piano's two ranges apart)
// times three staff choices.
inline int KindIndex(const QuizKind& kind) {
    int instrument = 0;
    switch (kind.inputType) {
    case TInputType::itNoteButtons: instrument = 0; break;
    case TInputType::itPianoKeys: instrument = kind.fullRange ? 2 : 1; break;
    case TInputType::itGuitar: instrument = 3; break;
    }
    const int staff = std::clamp(static_cast<int>(kind.staffChoice), 0, 2);
    return 3 * instrument + staff;
}

// The names the progress window shows, in the player's language; the export
// keeps the English ones of NoteNames.h.
inline QString ShownInputTypeName(TInputType type) {
    switch (type) {
    case TInputType::itNoteButtons: return QCoreApplication::translate("QuizKinds", "Note buttons");
    case TInputType::itPianoKeys: return QCoreApplication::translate("QuizKinds", "Piano keys");
    case TInputType::itGuitar: return QCoreApplication::translate("QuizKinds", "Guitar frets");
    }
    return QString();
}

inline QString ShownStaffChoiceName(TStaffChoice choice) {
    switch (choice) {
    case TStaffChoice::scTreble: return QCoreApplication::translate("QuizKinds", "Treble");
    case TStaffChoice::scBass: return QCoreApplication::translate("QuizKinds", "Bass");
    case TStaffChoice::scAll: return QCoreApplication::translate("QuizKinds", "Both staves");
    }
    return QString();
}

// "Piano keys, full range, bass"
inline QString KindName(const QuizKind& kind) {
    QString instrument = ShownInputTypeName(kind.inputType);
    if (kind.inputType == TInputType::itPianoKeys)
        instrument = kind.fullRange ? QCoreApplication::translate("QuizKinds", "Piano keys, full range")
                                    : QCoreApplication::translate("QuizKinds", "Piano keys, one octave");
    QString staff;
    switch (kind.staffChoice) {
    case TStaffChoice::scTreble: staff = QCoreApplication::translate("QuizKinds", "treble"); break;
    case TStaffChoice::scBass: staff = QCoreApplication::translate("QuizKinds", "bass"); break;
    case TStaffChoice::scAll: staff = QCoreApplication::translate("QuizKinds", "both staves"); break;
    }
    return QCoreApplication::translate("QuizKinds", "%1, %2").arg(instrument, staff);
}

// Each instrument has a hue of its own, its three staff choices a dark, a
// middle and a light shade of it; the staff choices also differ in the
// line's pattern, so two kinds never depend on colour alone.
inline constexpr std::array<QRgb, QuizKindCount> KindColours = {{
    qRgb(0, 60, 136), qRgb(0, 114, 178), qRgb(86, 180, 233),     // note buttons: blues
    qRgb(150, 80, 0), qRgb(230, 159, 0), qRgb(240, 200, 90),     // piano, one octave: oranges
    qRgb(120, 30, 80), qRgb(204, 121, 167), qRgb(225, 175, 205), // piano, full range: purples
    qRgb(0, 90, 60), qRgb(0, 158, 115), qRgb(110, 205, 160),     // guitar: greens
}};

inline QColor KindColour(const QuizKind& kind) { return QColor(KindColours[static_cast<std::size_t>(KindIndex(kind))]); }

// Solid for the treble staff, dashed for the bass, dotted for both.
inline Qt::PenStyle KindLineStyle(const QuizKind& kind) {
    switch (kind.staffChoice) {
    case TStaffChoice::scTreble: return Qt::SolidLine;
    case TStaffChoice::scBass: return Qt::DashLine;
    case TStaffChoice::scAll: return Qt::DotLine;
    }
    return Qt::SolidLine;
}

// The distance between an axis's ticks for quiz numbers 1 to count: a whole
// number from 1, 2, 5, 10, 20, 50, ... so that at most about ten ticks show,
// and no tick falls between two quizzes.
inline int QuizTickInterval(int count) {
    int interval = 1;
    for (int scale = 1;; scale *= 10) {
        for (int step : {1, 2, 5}) {
            interval = step * scale;
            if (count / interval <= 10)
                return interval;
        }
        if (scale > 100000000)
            return interval;
    }
}
