#include "TestSupport.h"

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
