#include "TestSupport.h"

#include <QScrollBar>
#include <QStyleOptionSlider>

void RecordingMessageBoxes::information(QWidget*, const QString& text) {
    informations << text;
    if (whileInformationOpen)
        whileInformationOpen();
}

bool RecordingMessageBoxes::confirm(QWidget*, const QString& text) {
    confirmations << text;
    if (whileConfirmOpen)
        whileConfirmOpen();
    return answerYes;
}

void RecordingMessageBoxes::plain(QWidget*, const QString& text) { plains << text; }

QString rgb(const QColor& colour) {
    return QStringLiteral("%1,%2,%3").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

QString rgbAt(const QImage& image, int x, int y) { return rgb(QColor(image.pixel(x, y))); }

QRect ScrollBarPart(const QScrollBar* bar, QStyle::SubControl part) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.state |= QStyle::State_Horizontal;
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}
