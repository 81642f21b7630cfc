#pragma once

class QWidget;

// Moves a top-level window so that its frame, title bar included, is centred
// on the available area of its screen.
void CentreOnScreen(QWidget* window);

// Centres the window with its frame when it is first shown, and once more
// when a window manager adds the frame only after that: on X11 the frame
// arrives with a later event, so the size known at the first show lacks it
// and the window would sit off centre by half the frame.
void CentreWhenFirstShown(QWidget* window);
