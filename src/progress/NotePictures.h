#pragma once

#include "record/QuizRecord.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>

#include <array>
#include <optional>
#include <vector>

class ImageList;

// The notes of every level drawn with the program's own staff and
// fingerboard drawing, each coloured by how often it was answered right.

// The three pictures of the progress window's notes section.
enum class NotePicture { Staves, GuitarStaff, Fingerboard };

// The staves picture: both staves, one column per pair of note table
// entries (the treble entry above, the bass entry below), from middle C
// outward as the levels add them.
namespace StavesLayout {
inline constexpr int Width = 301; // lines across x = 0 .. 299, bars at 0 and 300
inline constexpr int Height = 153;
inline constexpr int FirstNoteLeft = 44;
inline constexpr int ColumnWidth = 19;
inline constexpr int Columns = 13;
inline constexpr int SplitY = 80; // above: the treble staff's notes
} // namespace StavesLayout

// The guitar's staff: one column per Step the guitar asks, low to high.
namespace GuitarStaffLayout {
inline constexpr int Width = 301;
inline constexpr int Height = 108;
inline constexpr int FirstNoteLeft = 44;
inline constexpr int ColumnWidth = 13;
inline constexpr int LowestStep = 7;
inline constexpr int HighestStep = 25;
} // namespace GuitarStaffLayout

// The fingerboard, the size of the main window's instrument box.
namespace FingerboardLayout {
inline constexpr int Width = 232;
inline constexpr int Height = 87;
} // namespace FingerboardLayout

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

QImage DrawAccuracyStaves(const NoteAccuracyMap& map, const ImageList& clefs, const ImageList& notes,
                          const QColor& background);
QImage DrawAccuracyGuitarStaff(const NoteAccuracyMap& map, const ImageList& clefs, const ImageList& notes,
                               const QColor& background);
QImage DrawAccuracyFingerboard(const NoteAccuracyMap& map);

// The x of a column's note cell in the staves and the guitar's staff.
constexpr int StavesNoteLeft(int column) { return StavesLayout::FirstNoteLeft + StavesLayout::ColumnWidth * column; }
constexpr int GuitarStaffNoteLeft(int step) {
    return GuitarStaffLayout::FirstNoteLeft + GuitarStaffLayout::ColumnWidth * (step - GuitarStaffLayout::LowestStep);
}

// The note under a point of a picture: its staff entry, Step, or guitar
// entry; nothing between notes.
std::optional<int> StavesEntryAt(QPoint at);
std::optional<int> GuitarStaffStepAt(QPoint at);
std::optional<int> FingerboardEntryAt(QPoint at);

// One line about the note under the point, for the window's status line:
// which note, how often it was answered right and its average answer time.
// Empty between notes.
QString DescribeNoteAt(const NoteAccuracyMap& map, NotePicture picture, QPoint at);
