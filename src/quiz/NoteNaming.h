#pragma once

#include "quiz/NoteTable.h"
#include "quiz/Pitches.h"

#include <QCoreApplication>
#include <QString>

#include <array>
#include <optional>

// The three ways players name the seven natural notes: English letters
// (C D E F G A B), German ones, where the B is H, and fixed do (Do Re Mi
// Fa Sol La Si), where Do is always C. Only what the player reads and types
// changes: the quiz judges letters, and the record and its export keep the
// English letters, so they read the same in every language. Inline, so that
// the progress module, which links none of the program's code, names notes
// the same way.
enum class NoteNaming : int { English = 0, German = 1, FixedDo = 2 };

inline constexpr int NoteNamingCount = 3;

constexpr bool IsNoteNaming(int value) { return value >= 0 && value < NoteNamingCount; }

// The naming a language's speakers learn: German names in German, fixed do
// in French, Spanish and Italian, letters in every other language. `language`
// is a language code such as "de" or "pt_BR".
inline NoteNaming NamingOfLanguage(const QString& language) {
    const QString code = language.section(QLatin1Char('_'), 0, 0).toLower();
    if (code == QLatin1String("de"))
        return NoteNaming::German;
    if (code == QLatin1String("fr") || code == QLatin1String("es") || code == QLatin1String("it"))
        return NoteNaming::FixedDo;
    return NoteNaming::English;
}

namespace NoteNamingDetail {
// Fixed do by letter index, 0 = A ... 6 = G. Translated, so that French
// reads "Ré".
inline constexpr std::array<const char*, 7> FixedDo = {
    QT_TRANSLATE_NOOP("NoteNaming", "La"), QT_TRANSLATE_NOOP("NoteNaming", "Si"),
    QT_TRANSLATE_NOOP("NoteNaming", "Do"), QT_TRANSLATE_NOOP("NoteNaming", "Re"),
    QT_TRANSLATE_NOOP("NoteNaming", "Mi"), QT_TRANSLATE_NOOP("NoteNaming", "Fa"),
    QT_TRANSLATE_NOOP("NoteNaming", "Sol")};
// The key that names each letter index under fixed do: the name's initial,
// except Si, whose "s" Sol already has.
inline constexpr std::array<char16_t, 7> FixedDoKeys = {u'l', u'i', u'd', u'r', u'm', u'f', u's'};
inline constexpr int IndexOfB = 1;
} // namespace NoteNamingDetail

// The name of a natural by its letter index (0 = A ... 6 = G): "B", "H" or
// "Si".
inline QString LetterName(int letterIndex, NoteNaming naming) {
    if (letterIndex < 0 || letterIndex > 6)
        return QString();
    switch (naming) {
    case NoteNaming::German:
        if (letterIndex == NoteNamingDetail::IndexOfB)
            return QStringLiteral("H");
        break;
    case NoteNaming::FixedDo:
        return QCoreApplication::translate("NoteNaming",
                                           NoteNamingDetail::FixedDo[static_cast<std::size_t>(letterIndex)]);
    case NoteNaming::English:
        break;
    }
    return QString(QChar(LetterOf(letterIndex)));
}

// The letter index a typed character names under a naming, in either case:
// a to g in English; c d e f g a h in German, where b names nothing (a
// German B is the B flat the quiz never asks); under fixed do each name's
// initial (d r m f s l), and i for Si, or t for those who learned it as Ti.
inline std::optional<int> LetterIndexOfKey(char16_t character, NoteNaming naming) {
    const char16_t key = (character >= u'A' && character <= u'Z') ? character + (u'a' - u'A') : character;
    switch (naming) {
    case NoteNaming::English:
        if (key >= u'a' && key <= u'g')
            return key - u'a';
        return std::nullopt;
    case NoteNaming::German:
        if (key == u'h')
            return NoteNamingDetail::IndexOfB;
        if (key >= u'a' && key <= u'g' && key != u'b')
            return key - u'a';
        return std::nullopt;
    case NoteNaming::FixedDo:
        if (key == u't')
            return NoteNamingDetail::IndexOfB;
        for (std::size_t index = 0; index < NoteNamingDetail::FixedDoKeys.size(); ++index)
            if (NoteNamingDetail::FixedDoKeys[index] == key)
                return static_cast<int>(index);
        return std::nullopt;
    }
    return std::nullopt;
}

// A semitone's name within its octave: "F#", German "Fis", fixed do "Fa#".
// Black keys are named as the sharp of the natural below.
inline QString PitchClassName(int midiNote, NoteNaming naming) {
    if (!IsPitch(midiNote))
        return QString();
    const int semitone = midiNote % 12;
    const bool black = PitchDetail::LetterFromC[static_cast<std::size_t>(semitone)] < 0;
    const int natural = black ? semitone - 1 : semitone;
    const int fromC = PitchDetail::LetterFromC[static_cast<std::size_t>(natural)];
    const QString name = LetterName((fromC + 2) % 7, naming);
    if (!black)
        return name;
    return naming == NoteNaming::German ? name + QStringLiteral("is") : name + QLatin1Char('#');
}

// "C4" for middle C: the name and its octave, counted the scientific way in
// every naming ("Do4", "H3").
inline QString PitchName(int midiNote, NoteNaming naming) {
    if (!IsPitch(midiNote))
        return QString();
    return PitchClassName(midiNote, naming) + QString::number(midiNote / 12 - 1);
}
