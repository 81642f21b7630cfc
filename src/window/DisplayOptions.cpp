// The Options menu's time per note and zoom: radio entries of their own,
// remembered in the settings, both fixed while a quiz runs. The zoom makes
// every part of the window (and the About dialog and the help text with it)
// a whole number of times as large: places, sizes, fonts and pictures, the
// pictures pixel by pixel. The staff and the instrument keep drawing at
// zoom 1 and are shown magnified, so their pictures and hit tests are those
// of zoom 1 at every zoom.
#include "Main.h"

#include "About.h"
#include "window/ProgressService.h"
#include "help/HelpEngine.h"
#include "controls/WidgetZoom.h"
#include "window/HelpTopics.h"
#include "window/WindowParts.h"

#include <QAction>
#include <QActionGroup>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolButton>


namespace {

// The tallest client area of any input type (the piano's), at zoom 1: a zoom
// is offered only when the window fits the screen with every input type.
constexpr int TallestClientHeight = 387;
constexpr int DesignClientWidth = 256;


} // namespace

void TFormQuavelet::ApplyStoredDisplayOptions() {
    SetTimeLimit(m_settings.SecondsPerNote, false);
    // A zoom remembered from a larger screen gives way to the largest that
    // fits this one.
    int zoom = m_settings.Zoom;
    while (zoom > 1 && !ZoomFits(zoom))
        --zoom;
    SetZoom(zoom, false);
    UpdateZoomFits();
}

void TFormQuavelet::UpdateZoomFits() {
    for (int zoom = 1; zoom <= MaxZoom; ++zoom)
        m_zoomFits[zoom - 1] = ZoomFits(zoom);
    ApplyCommandStates();
}

void TFormQuavelet::SetTimeLimit(int seconds, bool remember) {
    if (Session.running() || !Session.setTimeLimit(seconds))
        return;
    if (remember)
        m_settings.setSecondsPerNote(seconds);
    ApplyCommandStates();
}

int TFormQuavelet::DesignMenuHeight() const {
    return FZoom == 1 ? menuBar()->sizeHint().height() : m_designMenuHeight;
}

bool TFormQuavelet::ZoomFits(int zoom) const {
    if (zoom == 1)
        return true;
    const QScreen* screen = this->screen();
    if (!screen)
        return false;
    // The frame the desktop adds is not magnified; the menu bar and the
    // client area are.
    const QSize decoration = isVisible() ? frameGeometry().size() - geometry().size() : QSize(0, 0);
    const int menuHeight = DesignMenuHeight();
    const QSize needed = QSize(DesignClientWidth, TallestClientHeight + menuHeight) * zoom + decoration;
    const QSize room = screen->availableGeometry().size();
    return needed.width() <= room.width() && needed.height() <= room.height();
}

bool TFormQuavelet::SetZoom(int zoom, bool remember) {
    if (Session.running() || zoom < 1 || zoom > MaxZoom)
        return false;
    const int from = FZoom;
    if (zoom != from) {
        // The menu bar's own height at zoom 1, before its font grows.
        const int menuHeight = DesignMenuHeight();
        FZoom = zoom;
        WidgetZoom::setZoomOf(this, zoom);
        // The press in progress, if any, ends with the old sizes.
        pbxInstrumentPressLost();
        // The boxes learn their zoom first, so that their pictures keep
        // their design size through the new geometry.
        pbxStaff->setZoom(zoom);
        pbxInstrument->setZoom(zoom);
        setFont(WidgetZoom::scaledFont(font(), from, zoom));
        for (QMenu* menu : {Menu.mnuGame, Menu.mnuOptions, Menu.mnuHelp}) {
            WidgetZoom::setZoomOf(menu, zoom);
            menu->setFont(WidgetZoom::scaledFont(menu->font(), from, zoom));
        }
        // The bar's text alone would grow it by less than the zoom: it is
        // held at its height times the zoom, as the window is.
        if (zoom == 1) {
            menuBar()->setMinimumHeight(0);
            menuBar()->setMaximumHeight(QWIDGETSIZE_MAX);
        } else {
            m_designMenuHeight = menuHeight;
            menuBar()->setFixedHeight(menuHeight * zoom);
        }
        client->setFixedSize(client->size() / from * zoom);
        WidgetZoom::zoomChildren(client, from, zoom);
        ZoomPictures();
        setFixedSize(sizeHint());
        if (DlgAbout)
            ZoomAboutDialog();
        m_help.setZoom(zoom);
        if (m_progress)
            m_progress->setZoom(zoom);
    }
    if (remember)
        m_settings.setZoom(zoom);
    UpdateZoomFits();
    return true;
}

void TFormQuavelet::ZoomPictures() {
    for (QAction* command : {actNoteButtons, actPianoKeys, actTrebleNotes, actBassNotes, actAllNotes, actSingleOctave,
                             actFullRange, actBeginQuiz, actEndQuiz, actGuitar})
        command->setIcon(ilTBEnabled.icon(command->property(ImageIndexProperty).toInt(), &ilTBDisabled, FZoom));
    for (const MainMenu::Link& link : Menu.links)
        link.entry->setIcon(link.command->icon());
    ApplyNoteButtonPictures();
}

void TFormQuavelet::ZoomAboutDialog() {
    const int from = WidgetZoom::zoomOf(DlgAbout);
    if (from == FZoom)
        return;
    WidgetZoom::setZoomOf(DlgAbout, FZoom);
    DlgAbout->setFont(WidgetZoom::scaledFont(DlgAbout->font(), from, FZoom));
    DlgAbout->setFixedSize(DlgAbout->size() / from * FZoom);
    WidgetZoom::zoomChildren(DlgAbout, from, FZoom);
}
