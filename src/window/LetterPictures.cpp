/*
 * Sets the seven letter buttons' icons for a naming at a zoom. English and German use the prepared
 * letter pictures, each button taking the picture of its index except the German B, which takes
 * the H. Fixed do draws the names afresh as enabled and disabled pictures and builds each icon
 * from them.
 */
#include "window/LetterPictures.h"

#include "canvas/ImageList.h"
#include "staff/Artwork.h"
#include "staff/NamePictures.h"

#include <QIcon>
#include <QPixmap>
#include <QStringList>
#include <QToolButton>

namespace {

// The letter pictures' index of the H drawn for German names.
constexpr int GermanHPicture = 7;
constexpr int IndexOfB = 1;

} // namespace

void ApplyLetterPictures(const std::array<QToolButton*, 7>& buttons, const ImageList& enabled,
                         const ImageList& disabled, NoteNaming naming, int zoom) {
    if (naming != NoteNaming::FixedDo) {
        for (int n = 0; n < 7; ++n) {
            // Under German names the button at index 1 shows picture 7; every other button shows
            // the picture at its own index.
            const int picture = naming == NoteNaming::German && n == IndexOfB ? GermanHPicture : n;
            QToolButton* button = buttons[static_cast<std::size_t>(n)];
            button->setIconSize(ToolCellSize * zoom);
            button->setIcon(enabled.icon(picture, &disabled, zoom));
        }
        return;
    }
    QStringList names;
    for (int n = 0; n < 7; ++n)
        names << LetterName(n, naming);
    // Both vectors hold one picture per name, in button order, so index n matches buttons[n].
    const std::vector<QImage> enabledNames = DrawNamePictures(names, true, zoom);
    const std::vector<QImage> disabledNames = DrawNamePictures(names, false, zoom);
    for (std::size_t n = 0; n < buttons.size(); ++n) {
        QIcon icon;
        // The same pixmaps serve the Off and On states, so a checked button shows the same name.
        for (const QIcon::State state : {QIcon::Off, QIcon::On}) {
            icon.addPixmap(QPixmap::fromImage(enabledNames[n]), QIcon::Normal, state);
            icon.addPixmap(QPixmap::fromImage(disabledNames[n]), QIcon::Disabled, state);
        }
        buttons[n]->setIconSize(NamePictureSize * zoom);
        buttons[n]->setIcon(icon);
    }
}
