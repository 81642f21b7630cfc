#include "window/HintBar.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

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

void HintBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelStatusBar, &option, &painter, this);
    const QString message = currentMessage();
    if (message.isEmpty())
        return;
    painter.setPen(palette().windowText().color());
    painter.drawText(textArea(), Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine, message);
}
