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

struct TimeEntry {
    const char* name;
    const char* caption;
    int seconds;
    const char* hint;
};
constexpr TimeEntry TimeEntries[] = {
    {"miSeconds12", QT_TRANSLATE_NOOP("TFormQuavelet", "12 Seconds a Note"), SecondsPerNote,
     QT_TRANSLATE_NOOP("TFormQuavelet", "Give each note 12 seconds")},
    {"miSeconds20", QT_TRANSLATE_NOOP("TFormQuavelet", "20 Seconds"), 20,
     QT_TRANSLATE_NOOP("TFormQuavelet", "Give each note 20 seconds")},
    {"miSeconds30", QT_TRANSLATE_NOOP("TFormQuavelet", "30 Seconds"), 30,
     QT_TRANSLATE_NOOP("TFormQuavelet", "Give each note 30 seconds")},
    {"miNoTimeLimit", QT_TRANSLATE_NOOP("TFormQuavelet", "No Time Limit"), NoTimeLimit,
     QT_TRANSLATE_NOOP("TFormQuavelet", "Give each note as long as you need")},
};

} // namespace

void TFormQuavelet::CreateDisplayOptions() {
    auto radioGroup = [this] {
        auto* group = new QActionGroup(this);
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        return group;
    };
    mnuOptions->addSeparator()->setObjectName(QStringLiteral("N7"));
    QActionGroup* timeGroup = radioGroup();
    for (std::size_t i = 0; i < std::size(TimeEntries); ++i) {
        const TimeEntry& design = TimeEntries[i];
        QAction* entry = mnuOptions->addAction(QString());
        WindowText(entry, design.caption);
        entry->setObjectName(QString::fromLatin1(design.name));
        entry->setCheckable(true);
        WindowHint(entry, design.hint);
        SetTag(entry, design.seconds);
        SetHelpTopic(entry, HelpTopic::TimePerNote);
        timeGroup->addAction(entry);
        // The marks are the program's to set, as with every option.
        connect(entry, &QAction::triggered, this, [this, entry] {
            SetTimeLimit(TagOf(entry));
            ApplyCommandStates();
        });
        miTimeLimit[i] = entry;
    }

    mnuOptions->addSeparator()->setObjectName(QStringLiteral("N8"));
    QActionGroup* zoomGroup = radioGroup();
    for (int zoom = 1; zoom <= MaxZoom; ++zoom) {
        QAction* entry = mnuOptions->addAction(QString());
        WindowText(entry, QT_TR_NOOP("Zoom &%1x"), QString::number(zoom));
        entry->setObjectName(QStringLiteral("miZoom%1").arg(zoom));
        entry->setCheckable(true);
        if (zoom == 1)
            WindowHint(entry, QT_TR_NOOP("Show the window at its normal size"));
        else
            WindowHint(entry, QT_TR_NOOP("Show the window %1 times as large"), QString::number(zoom));
        SetTag(entry, zoom);
        SetHelpTopic(entry, HelpTopic::Zoom);
        zoomGroup->addAction(entry);
        connect(entry, &QAction::triggered, this, [this, entry] {
            SetZoom(TagOf(entry));
            ApplyCommandStates();
        });
        miZoom[zoom - 1] = entry;
    }
    miZoom[0]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));

    // One step larger or smaller, as far as the screen and the choices go.
    // Held by the window, so the keys work whenever it is active; Ctrl with a
    // key never reaches the letter entry.
    actZoomIn = new QAction(this);
    actZoomIn->setObjectName(QStringLiteral("actZoomIn"));
    actZoomIn->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(actZoomIn, &QAction::triggered, this, [this] {
        if (FZoom < MaxZoom && ZoomFits(FZoom + 1))
            SetZoom(FZoom + 1);
    });
    actZoomOut = new QAction(this);
    actZoomOut->setObjectName(QStringLiteral("actZoomOut"));
    actZoomOut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    connect(actZoomOut, &QAction::triggered, this, [this] {
        if (FZoom > 1)
            SetZoom(FZoom - 1);
    });
    addAction(actZoomIn);
    addAction(actZoomOut);
}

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
        for (QMenu* menu : {mnuGame, mnuOptions, mnuHelp}) {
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
    for (const MenuLink& link : m_menuLinks)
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
