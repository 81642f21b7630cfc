#pragma once

#include <QString>

// The program's title: the caption of its main window and of its plain
// boxes, the start of the About dialog's caption, and the application name
// the program gives Qt.
inline const QString ApplicationTitle = QStringLiteral("Quavelet");
