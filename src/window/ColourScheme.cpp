// The window's own colours under the desktop's colour scheme. Under a light
// scheme the window keeps its designed colours; under a dark one, what it
// draws in black or in the scheme's dark shades (the instrument panel's
// bevel, the score panels, the level bar) takes light inks that stay legible
// on the dark window colour. The staff follows the scheme by itself: it
// reads the window colour whenever it draws.
#include "window/ColourScheme.h"

#include "window/Main.h"

#include "canvas/Contrast.h"
#include "canvas/SystemColors.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScrollBar>

namespace {
const QColor InstrumentPanelColour(64, 0, 0);
const QColor ScorePanelColour(128, 128, 128);
// On a dark window the score panels are darker than their grey, so that
// their white figures keep a contrast of about 7:1.
const QColor DarkScorePanelColour(88, 88, 88);
} // namespace

void ApplyColourScheme(TFormQuavelet& window) {
    const QColor face = ButtonFace();
    const bool dark = Contrast::isDark(face);
    // A line that stands out from the window as clearly as text does.
    const QColor outline = Contrast::greyWithRatio(face, Contrast::Legible + 0.5);

    QPalette instrument = QGuiApplication::palette();
    instrument.setColor(QPalette::Window, InstrumentPanelColour);
    if (dark)
        for (QPalette::ColorRole role : {QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark,
                                         QPalette::Shadow})
            instrument.setColor(role, outline);
    window.pnlInstrument->setPalette(instrument);

    for (QLabel* panel : {window.pnlScore, window.pnlMaxScore}) {
        QPalette colours = QGuiApplication::palette();
        colours.setColor(QPalette::Window, dark ? DarkScorePanelColour : ScorePanelColour);
        colours.setColor(QPalette::WindowText, Qt::white);
        if (dark)
            for (QPalette::ColorRole role : {QPalette::Light, QPalette::Dark, QPalette::Shadow})
                colours.setColor(role, outline);
        panel->setPalette(colours);
    }

    // The level bar's thumb, arrows and edges in shades that show on the
    // dark window; under a light scheme it takes the scheme's own.
    if (dark) {
        QPalette level = QGuiApplication::palette();
        level.setColor(QPalette::Button, Contrast::greyWithRatio(face, 3.0));
        for (QPalette::ColorRole role : {QPalette::ButtonText, QPalette::WindowText, QPalette::Light,
                                         QPalette::Dark, QPalette::Shadow})
            level.setColor(role, outline);
        window.sbLevel->setPalette(level);
    } else {
        window.sbLevel->setPalette(QPalette());
    }
}
