/*
 * Builds the note-name labels for the piano and guitar in design pixels, fits one font size to a
 * whole set, and paints them at a zoom. The two builders place each room from the keyboard and
 * fingerboard geometry, FitNameLabels measures every room once, and DrawNameLabels only scales and
 * draws, so the set it is given should come from FitNameLabels.
 */
#include "instruments/NameLabels.h"

#include "instruments/GuitarFingerboard.h"
#include "instruments/PianoKeyboard.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {
const QColor KeyInk(0, 0, 0);
const QColor PlateInk(255, 255, 255);
const QColor Plate(0, 0, 0, 200);

// A name's room on a white key: between the black keys' lower ends and the
// marker square, a pixel clear of the key's boundary lines.
QRect KeyNameRoom(const TKeyboardLayout& layout, int width, int key) {
    // The +1 skips the boundary line at KeyLeft. For layout 0 the room is 20 wide from y 45:
    // markerTop is 68 - 10 - 4 = 54, giving a height of 54 - 1 - 45 = 8.
    const int left = KeyLeft(layout, width, key) + 1;
    const int top = layout.BlackHeight + 1;
    const int markerTop = layout.WhiteHeight - layout.WhiteWidth / 2 - 4;
    return QRect(left, top, layout.WhiteWidth - 1, markerTop - 1 - top);
}

QFont LabelFont(int pixels) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(pixels, 1));
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// The text's extent along and across the room: an upright label reads along
// the room's height.
QSize Room(const NameLabel& label, int zoom) {
    const QSize room = label.rect.size() * zoom;
    return label.upright ? room.transposed() : room;
}

int FittingPixels(const std::vector<NameLabel>& labels, int zoom) {
    // Takes the first size, from 9 * zoom down to 5, at which every label fits along and across
    // its room, with a zoom-wide margin on each side for a plated label; 5 is returned even when
    // nothing fits.
    for (int pixels = 9 * zoom; pixels > 4; --pixels) {
        const QFontMetrics metrics(LabelFont(pixels));
        const bool fits = std::all_of(labels.begin(), labels.end(), [&](const NameLabel& label) {
            const QSize room = Room(label, zoom);
            const int margin = label.plate ? 2 * zoom : 0;
            return metrics.horizontalAdvance(label.text) + margin <= room.width() &&
                   metrics.capHeight() + (label.plate ? 2 * zoom : 0) <= room.height();
        });
        if (fits)
            return pixels;
    }
    return 5;
}
} // namespace

std::vector<NameLabel> PianoNameLabels(const TKeyboardLayout& layout, int width, NoteNaming naming) {
    std::vector<NameLabel> labels;
    // Only the middle ActiveCount keys are named; layout 0 names keys 1 to 8 of its 10.
    const int firstActive = (layout.KeyCount - layout.ActiveCount) / 2;
    for (int key = firstActive; key < firstActive + layout.ActiveCount; ++key) {
        NameLabel label;
        label.step = layout.FirstStep + key;
        label.rect = KeyNameRoom(layout, width, key);
        label.text = LetterName(LetterIndexOf(label.step), naming);
        labels.push_back(label);
    }
    // A name too long for a key's width turns to read upward, on every key
    // alike, and takes the key's height down to its lower edge: the marker
    // square then shows in place of its key's name.
    const QFontMetrics metrics(LabelFont(7));
    const bool upright = std::any_of(labels.begin(), labels.end(), [&](const NameLabel& label) {
        return metrics.horizontalAdvance(label.text) > label.rect.width();
    });
    if (upright)
        for (NameLabel& label : labels) {
            label.upright = true;
            // setBottom keeps the top, so the room grows down over the marker square.
            label.rect.setBottom(layout.WhiteHeight - 3);
        }
    return labels;
}

std::vector<NameLabel> GuitarNameLabels(int width, NoteNaming naming) {
    std::vector<NameLabel> labels;
    // With StringSpacing 11, each room is 9 pixels high, centred on its string.
    const int height = StringSpacing() - 2;
    for (int string = 1; string <= StringCount; ++string) {
        for (int fret = 0; fret <= FretCount; ++fret) {
            const int step = FretSteps[static_cast<std::size_t>(string - 1)][static_cast<std::size_t>(fret)];
            if (step < 0)
                continue;
            // The fret cell between its wires, or the open strings' zone.
            const int left = fret == 0 ? FretX(FretCount) + 2 : FretX(fret - 1) + 2;
            const int right = fret == 0 ? width - 2 : FretX(fret) - 2;
            NameLabel label;
            label.step = step;
            label.string = string;
            label.fret = fret;
            label.plate = true;
            label.rect = QRect(left, StringY(string) - height / 2, right - left, height);
            label.text = LetterName(LetterIndexOf(step), naming);
            labels.push_back(label);
        }
    }
    return labels;
}

NameLabelSet FitNameLabels(std::vector<NameLabel> labels, int zoom) {
    zoom = std::max(zoom, 1);
    const int pixels = FittingPixels(labels, zoom);
    return NameLabelSet{std::move(labels), zoom, pixels};
}

void DrawNameLabels(QPainter& painter, const NameLabelSet& set, const std::function<bool(const NameLabel&)>& shown) {
    if (set.labels.empty())
        return;
    const int zoom = set.zoom;
    const QFont font = LabelFont(set.pixels);
    const QFontMetrics metrics(font);
    painter.save();
    painter.setFont(font);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const NameLabel& label : set.labels) {
        // An empty function shows every label.
        if (shown && !shown(label))
            continue;
        const QRect room(label.rect.topLeft() * zoom, label.rect.size() * zoom);
        const int advance = metrics.horizontalAdvance(label.text);
        painter.save();
        // Drawing about the room's centre lets the -90 degree turn make upright text read upward
        // in place.
        painter.translate(room.center() + QPointF(0.5, 0.5));
        if (label.upright)
            painter.rotate(-90);
        if (label.plate) {
            // One zoom step of plate on each side, the margin FittingPixels allowed for.
            const QRectF plate(-advance / 2.0 - zoom, -metrics.capHeight() / 2.0 - zoom, advance + 2.0 * zoom,
                               metrics.capHeight() + 2.0 * zoom);
            painter.setPen(Qt::NoPen);
            painter.setBrush(Plate);
            painter.drawRoundedRect(plate, zoom, zoom);
        }
        painter.setPen(label.plate ? PlateInk : KeyInk);
        // A baseline half a cap height below the centre centres the capitals vertically.
        painter.drawText(QPointF(-advance / 2.0, metrics.capHeight() / 2.0), label.text);
        painter.restore();
    }
    painter.restore();
}
