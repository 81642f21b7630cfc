#pragma once

#include "window/HelpTopics.h"

#include <QFrame>
#include <QScrollBar>
#include <QStyle>
#include <QString>

class QAction;
class QObject;
class QWidget;

// Small pieces of the main window that Qt has no exact match for.

// The hint of a control, shown in the status bar while the pointer rests on
// it (never as a pop-up tip), and its help topic number (0: none of its own).
void SetHint(QObject* control, const QString& hint);
QString HintOf(const QObject* control);
void SetHelpTopic(QObject* control, HelpTopic topic);
int HelpTopicOf(const QObject* control);

// The Tag of an action or control, telling apart the senders of one handler.
void SetTag(QObject* control, int tag);
int TagOf(const QObject* control);

// Installs filter on a control and on every control below it, so that it
// sees their events first.
void WatchControls(QObject* control, QObject* filter);

// The property naming an action's picture in the commands' image lists.
inline constexpr char ImageIndexProperty[] = "quaveletImage";

// A panel with a one-pixel lowered bevel.
QFrame* NewPanel(QWidget* parent, const QRect& bounds);

// A toolbar background with etched edge lines along its top and bottom.
class ToolBarFrame : public QWidget {
public:
    explicit ToolBarFrame(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The space between tool button groups: an etched vertical line in its middle
// (drawn only for flat toolbars).
class ToolBarSeparator : public QWidget {
public:
    ToolBarSeparator(QWidget* parent, bool withLine);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_withLine;
};

// A horizontal scroll bar whose arrow keys move the thumb the way they
// point: Left and Up one step towards the minimum, Right and Down one step
// towards the maximum. Qt's scroll bars invert their key controls, which on
// a horizontal bar makes Left raise the value, so the keys are handled here.
// At a zoom above 1 the bar is drawn at its zoom-1 size and shown as zoom by
// zoom blocks, so its arrows, thumb and edges keep their shapes; its style
// makes the arrows' hit areas as wide as they are shown.
class HorizontalScrollBar : public QScrollBar {
public:
    explicit HorizontalScrollBar(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The part of the bar (an arrow, the thumb, the trough) at a point.
    QStyle::SubControl partAt(QPoint point) const;

    QStyle::SubControl m_pressed = QStyle::SC_None;
};
