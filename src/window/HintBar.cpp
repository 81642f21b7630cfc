#include "window/HintBar.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace {
constexpr int TextMargin = 3;
} // namespace

HintBar::HintBar(QWidget* parent) : QStatusBar(parent) {
    setSizeGripEnabled(false);
    // QStatusBar repaints only its own, narrower message area when the
    // message changes; the ends of the wider text area would keep the
    // pixels of the hint before.
    connect(this, &QStatusBar::messageChanged, this, [this] { update(); });
}

QRect HintBar::textArea() const { return rect().adjusted(TextMargin, 0, -TextMargin, 0); }

namespace {
// The width the text's ink may take: its advance, or its letters' outline
// when that reaches further, which is looked at only when the advance comes
// near the room (the outline costs a second layout of the text).
int TextWidth(const QFont& font, const QString& text, int room) {
    const QFontMetrics metrics(font);
    const int advance = metrics.horizontalAdvance(text);
    if (advance + 2 < room)
        return advance;
    return std::max(advance, metrics.boundingRect(text).width());
}
} // namespace

QFont HintBar::fontFor(const QString& message) const {
    QFont shown = font();
    const int room = textArea().width();
    if (TextWidth(shown, message, room) <= room)
        return shown;
    const qreal normal = shown.pointSizeF() > 0 ? shown.pointSizeF() : shown.pixelSize();
    const bool points = shown.pointSizeF() > 0;
    for (qreal size = normal - 0.5; size >= normal * 2 / 3; size -= 0.5) {
        if (points)
            shown.setPointSizeF(size);
        else
            shown.setPixelSize(int(size));
        if (TextWidth(shown, message, room) <= room)
            return shown;
    }
    return shown;
}

bool HintBar::showsWhole(const QString& message) const {
    const int room = textArea().width();
    return TextWidth(fontFor(message), message, room) <= room;
}

void HintBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelStatusBar, &option, &painter, this);
    const QString message = currentMessage();
    if (message.isEmpty())
        return;
    painter.setPen(palette().windowText().color());
    if (message != m_measuredMessage || font() != m_measuredFor || width() != m_measuredWidth) {
        m_measuredMessage = message;
        m_measuredFor = font();
        m_measuredWidth = width();
        m_fittedFont = fontFor(message);
    }
    painter.setFont(m_fittedFont);
    painter.drawText(textArea(), Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine, message);
}
