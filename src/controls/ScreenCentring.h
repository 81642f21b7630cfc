#pragma once

class QWidget;

// Moves a top-level window so that its frame, title bar included, is centred
// on the available area of its screen.
void CentreOnScreen(QWidget* window);

// Centres the window now, by its size, and again with its frame once the
// frame is known: at the first show, or when a window manager adds the frame
// only after that (on X11 the frame arrives with a later event, and without
// it the window would sit off centre by half the frame). Called once the
// window has its final size, before it is first shown.
void CentreWhenFirstShown(QWidget* window);
