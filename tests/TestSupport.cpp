/*
 * Implements the recording message boxes, which log each question before either passing it to the
 * real boxes or answering at once themselves. Also asks a scroll bar's style where one of its
 * parts is drawn.
 */
#include "TestSupport.h"

#include <QScrollBar>
#include <QStyleOptionSlider>

void RecordingMessageBoxes::information(QWidget* parent, const QString& text) {
    informations << text;
    // With real boxes in use, the callbacks and answerYes are not used.
    if (m_real)
        return m_real->information(parent, text);
    if (whileInformationOpen)
        whileInformationOpen();
}

bool RecordingMessageBoxes::confirm(QWidget* parent, const QString& text) {
    confirmations << text;
    if (m_real)
        return m_real->confirm(parent, text);
    if (whileConfirmOpen)
        whileConfirmOpen();
    return answerYes;
}

bool RecordingMessageBoxes::confirmDestruction(QWidget* parent, const QString& text) {
    confirmations << text;
    if (m_real)
        return m_real->confirmDestruction(parent, text);
    if (whileConfirmOpen)
        whileConfirmOpen();
    return answerYes;
}

void RecordingMessageBoxes::plain(QWidget* parent, const QString& text) {
    plains << text;
    if (m_real)
        return m_real->plain(parent, text);
}

QRect ScrollBarPart(const QScrollBar* bar, QStyle::SubControl part) {
    // The option copies the bar's range, position and steps, so the rectangle follows the bar's
    // current thumb.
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
