// The reference for the start-up figures: a plain Qt Widgets main window of
// the program's shape, built from stock widgets and nothing else. A menu bar
// with three menus, a tool bar of ten actions, a status bar and a 256 x 323
// painted area. It reports its first painted frame through the same start-up
// trace as the program, so both are timed by the same rule. With
// BARE_WINDOW_ZOOM=n in its environment it is n times as large, as the
// program is at zoom n: fonts, pictures and the painted area, whose picture
// is drawn at its own size and magnified pixel by pixel.
#include "shell/StartupTrace.h"

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QIcon>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QStatusBar>
#include <QToolBar>
#include <QWidget>

#include <algorithm>

namespace {

// A staff-like picture: background and a few lines.
class PaintedArea : public QWidget {
public:
    explicit PaintedArea(int zoom, QWidget* parent = nullptr) : QWidget(parent), m_zoom(zoom) {
        setFixedSize(256 * zoom, 323 * zoom);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QImage picture(256, 323, QImage::Format_RGB32);
        picture.fill(palette().window().color());
        {
            QPainter painter(&picture);
            painter.setPen(Qt::black);
            for (int i = 0; i < 5; ++i) {
                painter.drawLine(8, 59 + 10 * i, 208, 59 + 10 * i);
                painter.drawLine(8, 134 + 10 * i, 208, 134 + 10 * i);
            }
        }
        QPainter painter(this);
        if (m_zoom == 1)
            painter.drawImage(0, 0, picture);
        else
            painter.drawImage(rect(), picture);
    }

private:
    int m_zoom;
};

// A picture of one colour, 16 x 16 times the zoom, as a tool button's image.
QIcon PlainIcon(int n, int zoom) {
    QImage image(16 * zoom, 16 * zoom, QImage::Format_ARGB32);
    image.fill(QColor::fromHsv((n * 36) % 360, 160, 200));
    return QIcon(QPixmap::fromImage(image));
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Bare window"));
    const int zoom = std::clamp(qEnvironmentVariableIntValue("BARE_WINDOW_ZOOM"), 1, 4);
    if (zoom > 1) {
        QFont font = QApplication::font();
        if (font.pixelSize() > 0)
            font.setPixelSize(font.pixelSize() * zoom);
        else
            font.setPointSizeF(font.pointSizeF() * zoom);
        QApplication::setFont(font);
    }

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    QMenu* menus[] = {window.menuBar()->addMenu(QStringLiteral("&Game")),
                      window.menuBar()->addMenu(QStringLiteral("&Options")),
                      window.menuBar()->addMenu(QStringLiteral("&Help"))};
    QToolBar* tools = window.addToolBar(QStringLiteral("Commands"));
    tools->setMovable(false);
    tools->setIconSize(QSize(16, 16) * zoom);
    for (int n = 0; n < 10; ++n) {
        auto* action = new QAction(PlainIcon(n, zoom), QStringLiteral("Command %1").arg(n + 1), &window);
        action->setCheckable(true);
        action->setStatusTip(QStringLiteral("Command number %1").arg(n + 1));
        tools->addAction(action);
        menus[n % 3]->addAction(action);
    }
    window.setCentralWidget(new PaintedArea(zoom));
    window.statusBar()->showMessage(QStringLiteral("Ready"));

    StartupTrace::watchFirstPaint(&window);
    window.show();
    return QApplication::exec();
}
