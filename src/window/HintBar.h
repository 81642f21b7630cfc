#pragma once

#include <QFont>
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
    // The font a message is drawn in: the bar's own, or, for a message
    // longer than the bar (a long word of another language), the largest
    // smaller one it fits in, down to two thirds of the size.
    QFont fontFor(const QString& message) const;
    // Whether a message shows whole.
    bool showsWhole(const QString& message) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The font the message on show was measured for, so that painting it
    // again (the bar repaints with the window) measures nothing.
    QString m_measuredMessage;
    QFont m_measuredFor;
    int m_measuredWidth = -1;
    QFont m_fittedFont;
};
