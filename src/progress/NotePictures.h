#pragma once

#include "quiz/NoteNaming.h"
#include "record/QuizRecord.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <optional>
#include <vector>

class ImageList;

// The notes of every level drawn with the program's own staff and
// fingerboard drawing, each coloured by how often it was answered right.

// The pictures of the progress window: the three of the notes section and
// the one of the last quiz.
enum class NotePicture { Staves, GuitarStaff, Fingerboard, LastQuiz };

// A line of text over a picture, centred in its box (in the picture's
// pixels). The view showing the picture draws it at the picture's
// enlargement, so the text stays sharp at any size.
struct PictureLabel {
    QRect box;
    QString text;
    QRgb colour = qRgb(0, 0, 0);
    // A plate drawn close round the text, so that it reads over lines
    // (the strings of the fingerboard); none when fully transparent.
    QRgb plate = qRgba(0, 0, 0, 0);
};

struct LabelledPicture {
    QImage image;
    std::vector<PictureLabel> labels;
};

// The staves picture: both staves, one column per pair of note table
// entries (the treble entry above, the bass entry below), from middle C
// outward as the levels add them. Each treble note is named, with its
// percentage right, in a band above the staves; each bass note in a band
// below.
namespace StavesLayout {
inline constexpr int LabelBand = 24; // a name row and a percentage row
inline constexpr int LabelRow = 12;
inline constexpr int StaffTop = LabelBand;
inline constexpr int StaffHeight = 153;
inline constexpr int FirstNoteLeft = 44;
inline constexpr int ColumnWidth = 26;
inline constexpr int Columns = 13;
inline constexpr int Width = FirstNoteLeft + Columns * ColumnWidth + 6; // the right bar at Width - 1
inline constexpr int Height = StaffTop + StaffHeight + LabelBand;
inline constexpr int SplitY = StaffTop + 80; // above: the treble staff's notes
} // namespace StavesLayout

// The guitar's staff: one column per Step the guitar asks, low to high,
// each named with its percentage right in a band below the staff.
namespace GuitarStaffLayout {
inline constexpr int StaffHeight = 108;
inline constexpr int FirstNoteLeft = 44;
inline constexpr int ColumnWidth = 26;
inline constexpr int LowestStep = 7;
inline constexpr int HighestStep = 25;
inline constexpr int Width = FirstNoteLeft + (HighestStep - LowestStep + 1) * ColumnWidth + 6;
inline constexpr int Height = StaffHeight + StavesLayout::LabelBand;
} // namespace GuitarStaffLayout

// The fingerboard of the main window's instrument box, enlarged twice so that
// each mark has room for its note's name beside it.
namespace FingerboardLayout {
inline constexpr int Scale = 2;
inline constexpr int BoardWidth = 232; // the instrument box's own size
inline constexpr int BoardHeight = 87;
inline constexpr int Width = BoardWidth * Scale;
inline constexpr int Height = BoardHeight * Scale;
} // namespace FingerboardLayout

// The last quiz: its notes in the order asked on the staff they were asked
// on (the treble staff alone for the guitar and for treble notes, else both
// staves), numbered in a band above and marked right, wrong or out of time
// in a band below.
namespace LastQuizLayout {
inline constexpr int NumberBand = 14;
inline constexpr int MarkBand = 18;
inline constexpr int StaffTop = NumberBand;
inline constexpr int FirstNoteLeft = 44;
inline constexpr int ColumnWidth = 22;
inline constexpr int Width = FirstNoteLeft + NotesPerQuiz * ColumnWidth + 6;
inline bool OneStaff(const QuizSetup& setup) {
    return setup.inputType == TInputType::itGuitar || setup.staffChoice == TStaffChoice::scTreble;
}
inline constexpr int StaffHeight(bool oneStaff) {
    return oneStaff ? GuitarStaffLayout::StaffHeight : StavesLayout::StaffHeight;
}
inline constexpr int Height(bool oneStaff) { return NumberBand + StaffHeight(oneStaff) + MarkBand; }
// The column under a point; nothing outside the notes.
inline std::optional<int> ColumnAt(QPoint at) {
    if (at.x() < FirstNoteLeft || at.y() < 0)
        return std::nullopt;
    const int column = (at.x() - FirstNoteLeft) / ColumnWidth;
    return column < NotesPerQuiz ? std::optional<int>(column) : std::nullopt;
}
} // namespace LastQuizLayout

// The colours of the last quiz's verdicts, the same as the bands at either
// end of the accuracy scale, and the time-outs' own.
inline constexpr QRgb RightColour = qRgb(0, 80, 170);
inline constexpr QRgb WrongColour = qRgb(170, 30, 0);
inline constexpr QRgb OutOfTimeColour = qRgb(95, 95, 105);

// The answers to one note summed over the tallies that name it.
struct NoteStats {
    int asked = 0;
    int right = 0;
    double totalMs = 0;
    void add(const NoteTally& tally);
    double averageMs() const { return asked > 0 ? totalMs / asked : 0; }
    QColor colour() const;
};

// The record's tallies summed per picture position: letters and piano share
// the staves' entries, the guitar has its own entries and Steps.
class NoteAccuracyMap {
public:
    explicit NoteAccuracyMap(const std::vector<NoteTally>& tallies);

    const NoteStats& staffEntry(int entry) const;
    const NoteStats& guitarEntry(int entry) const;
    const NoteStats& guitarStep(int step) const;

private:
    std::array<NoteStats, 30> m_staff{};
    std::array<NoteStats, 30> m_guitar{};
    std::array<NoteStats, 30> m_guitarSteps{};
    NoteStats m_none{};
};

// The notes are named in the player's naming.
LabelledPicture DrawAccuracyStaves(const NoteAccuracyMap& map, const ImageList& clefs, const ImageList& notes,
                                   const QColor& background, NoteNaming naming);
LabelledPicture DrawAccuracyGuitarStaff(const NoteAccuracyMap& map, const ImageList& clefs, const ImageList& notes,
                                        const QColor& background, NoteNaming naming);
LabelledPicture DrawAccuracyFingerboard(const NoteAccuracyMap& map, NoteNaming naming);
// The notes of a quiz in the order asked, each coloured and marked by its
// verdict: a tick when right, a cross when wrong, a clock when out of time.
LabelledPicture DrawLastQuiz(const QuizRow& quiz, const std::vector<AnswerRow>& answers, const ImageList& clefs,
                             const ImageList& notes, const QColor& background);

// The percentage shown under a note's name: "-" when never asked, "few" for
// too few answers to judge.
QString PercentLabel(const NoteStats& stats);

// The x of a column's note cell in the staves, the guitar's staff and the
// last quiz: the glyph stands in the middle of its column.
inline constexpr int NoteCellWidth = 20;
constexpr int StavesNoteLeft(int column) {
    return StavesLayout::FirstNoteLeft + StavesLayout::ColumnWidth * column +
           (StavesLayout::ColumnWidth - NoteCellWidth) / 2;
}
constexpr int GuitarStaffNoteLeft(int step) {
    return GuitarStaffLayout::FirstNoteLeft + GuitarStaffLayout::ColumnWidth * (step - GuitarStaffLayout::LowestStep) +
           (GuitarStaffLayout::ColumnWidth - NoteCellWidth) / 2;
}
constexpr int LastQuizNoteLeft(int column) {
    return LastQuizLayout::FirstNoteLeft + LastQuizLayout::ColumnWidth * column +
           (LastQuizLayout::ColumnWidth - NoteCellWidth) / 2;
}

// The note under a point of a picture: its staff entry, Step, or guitar
// entry; nothing between notes.
std::optional<int> StavesEntryAt(QPoint at);
std::optional<int> GuitarStaffStepAt(QPoint at);
std::optional<int> FingerboardEntryAt(QPoint at);

// One line about the note under the point, for the window's status line:
// which note, how often it was answered right and its average answer time.
// Empty between notes.
QString DescribeNoteAt(const NoteAccuracyMap& map, NotePicture picture, QPoint at, NoteNaming naming);
