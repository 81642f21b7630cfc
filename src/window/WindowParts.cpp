/*
 * Helpers and small painted widgets for the main window. Dynamic properties hold each control's
 * hint, help topic and tag, and an event filter can be installed down a widget tree. The toolbar
 * background and separator draw lines as thick as WidgetZoom::zoomOf reports. The scroll bar
 * remembers the part pressed between press and release, so that its zoomed painting can show the
 * pressed and hovered parts itself, and it remaps the arrow keys.
 */
#include "window/WindowParts.h"

#include "controls/WidgetZoom.h"

#include <QAction>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QVariant>

namespace {
// Dynamic property names. A control never given one of them reads back as an empty string or 0.
constexpr char HintProperty[] = "quaveletHint";
constexpr char HelpTopicProperty[] = "quaveletHelpTopic";
constexpr char TagProperty[] = "quaveletTag";
} // namespace

// Walks the widgets present at the time of the call. A non-widget child is skipped along with
// everything below it.
void WatchControls(QObject* control, QObject* filter) {
    control->installEventFilter(filter);
    for (QObject* child : control->children())
        if (child->isWidgetType())
            WatchControls(child, filter);
}

void SetHint(QObject* control, const QString& hint) { control->setProperty(HintProperty, hint); }
QString HintOf(const QObject* control) { return control->property(HintProperty).toString(); }
void SetHelpTopic(QObject* control, HelpTopic topic) { control->setProperty(HelpTopicProperty, int(topic)); }
// A control never given a topic reads as 0, which stands for no topic of its own.
int HelpTopicOf(const QObject* control) { return control->property(HelpTopicProperty).toInt(); }
// An action keeps its Tag as its data, so handlers can read it from the
// sender without knowing the window.
void SetTag(QObject* control, int tag) {
    if (auto* action = qobject_cast<QAction*>(control))
        action->setData(tag);
    else
        control->setProperty(TagProperty, tag);
}

// Reads the tag from the same place SetTag wrote it: an action's data, and for any other control
// the property.
int TagOf(const QObject* control) {
    if (const auto* action = qobject_cast<const QAction*>(control))
        return action->data().toInt();
    return control->property(TagProperty).toInt();
}

QFrame* NewPanel(QWidget* parent, const QRect& bounds) {
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    panel->setGeometry(bounds);
    return panel;
}

ToolBarFrame::ToolBarFrame(QWidget* parent) : QWidget(parent) {}

void ToolBarFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& colours = palette();
    // Lines as thick as the window's zoom, so the edges grow with the rest.
    const int line = WidgetZoom::zoomOf(this);
    painter.fillRect(rect(), colours.color(QPalette::Window));
    // Raised inner edges: a light line over a dark one at the top, and the
    // same at the bottom.
    painter.fillRect(0, 0, width(), line, colours.color(QPalette::Light));
    painter.fillRect(0, height() - line, width(), line, colours.color(QPalette::Light));
    // The dark line sits just above the bottom light line. At zoom 2 on a 30-pixel-high bar the
    // light line covers rows 28 and 29 and the dark line rows 26 and 27.
    painter.fillRect(0, height() - 2 * line, width(), line, colours.color(QPalette::Mid));
}

ToolBarSeparator::ToolBarSeparator(QWidget* parent, bool withLine) : QWidget(parent), m_withLine(withLine) {}

void ToolBarSeparator::paintEvent(QPaintEvent*) {
    if (!m_withLine)
        return;
    QPainter painter(this);
    const int line = WidgetZoom::zoomOf(this);
    // The dark line and then the light line straddle the middle, and each leaves one line of space
    // at the top and bottom. At width 10 and zoom 1 they fall at x 4 and x 5.
    const int x = width() / 2 - line;
    painter.fillRect(x, line, line, height() - 2 * line, palette().color(QPalette::Mid));
    painter.fillRect(x + line, line, line, height() - 2 * line, palette().color(QPalette::Light));
}

HorizontalScrollBar::HorizontalScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {}

void HorizontalScrollBar::mousePressEvent(QMouseEvent* event) {
    // The part pressed is drawn sunken while the pointer stays on it.
    if (event->button() == Qt::LeftButton)
        m_pressed = partAt(event->position().toPoint());
    QScrollBar::mousePressEvent(event);
}

void HorizontalScrollBar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // Clearing the press and repainting drops the sunken look.
        m_pressed = QStyle::SC_None;
        update();
    }
    QScrollBar::mouseReleaseEvent(event);
}

QStyle::SubControl HorizontalScrollBar::partAt(QPoint point) const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->hitTestComplexControl(QStyle::CC_ScrollBar, &option, point, this);
}

void HorizontalScrollBar::paintEvent(QPaintEvent* event) {
    const int zoom = WidgetZoom::zoomOf(this);
    // At zoom 1, Qt's own painting is used unchanged.
    if (zoom == 1) {
        QScrollBar::paintEvent(event);
        return;
    }
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_All;
    // Because the style draws for no widget, the hovered and pressed parts are set on the option
    // here. A pressed part stays active, and it is drawn sunken only while the pointer is still
    // over it.
    const QStyle::SubControl under = underMouse() ? partAt(mapFromGlobal(QCursor::pos())) : QStyle::SC_None;
    if (m_pressed != QStyle::SC_None) {
        option.activeSubControls = m_pressed;
        if (under == m_pressed)
            option.state |= QStyle::State_Sunken;
    } else {
        option.activeSubControls = under;
    }
    // The design size is the widget's size divided by the zoom. At zoom 3 a 300×48 bar is drawn
    // into 100×16, then stretched back over the whole widget by drawImage.
    option.rect = QRect(QPoint(0, 0), size() / zoom);
    QImage design(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
    design.fill(Qt::transparent);
    {
        // Drawn for no widget: the style then sizes the arrows for the
        // zoom-1 rectangle rather than for the widget's zoom.
        QPainter painter(&design);
        style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, nullptr);
    }
    QPainter painter(this);
    painter.drawImage(rect(), design); // nearest neighbour: no smoothing asked
}

void HorizontalScrollBar::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        // Up behaves like Left, and Down like Right.
        triggerAction(SliderSingleStepSub);
        event->accept();
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        triggerAction(SliderSingleStepAdd);
        event->accept();
        break;
    default:
        // All other keys keep QScrollBar's own handling.
        QScrollBar::keyPressEvent(event);
        break;
    }
}
