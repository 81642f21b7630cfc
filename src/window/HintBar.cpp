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
int TextWidth(const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    return std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).width());
}
} // namespace

QFont HintBar::fontFor(const QString& message) const {
    QFont shown = font();
    const int room = textArea().width();
    if (TextWidth(shown, message) <= room)
        return shown;
    const qreal normal = shown.pointSizeF() > 0 ? shown.pointSizeF() : shown.pixelSize();
    const bool points = shown.pointSizeF() > 0;
    for (qreal size = normal - 0.5; size >= normal * 2 / 3; size -= 0.5) {
        if (points)
            shown.setPointSizeF(size);
        else
            shown.setPixelSize(int(size));
        if (TextWidth(shown, message) <= room)
            return shown;
    }
    return shown;
}

bool HintBar::showsWhole(const QString& message) const { return TextWidth(fontFor(message), message) <= textArea().width(); }

void HintBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelStatusBar, &option, &painter, this);
    const QString message = currentMessage();
    if (message.isEmpty())
        return;
    painter.setPen(palette().windowText().color());
    painter.setFont(fontFor(message));
    painter.drawText(textArea(), Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine, message);
}
