#pragma once

#include <QStatusBar>

// The status bar that shows the hints: one line of text and nothing else.
// Its text area leaves a small margin at either end, where QStatusBar's own
// keeps six pixels on the left and twelve on the right for a size grip this
// window does not have; with those, the longest hints lost their last
// letters in the 256-pixel bar.
class HintBar : public QStatusBar {
    Q_OBJECT
public:
    explicit HintBar(QWidget* parent = nullptr);

    // Where the message is drawn, in the bar's coordinates.
    QRect textArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
