#pragma once

class QWidget;

// Text in a room of fixed size that a longer language would overflow: a
// label's (one line, or wrapped within its height) or a check box's. When
// the text does not fit at the widget's own font, the font is made smaller
// half a point at a time, down to two thirds of its size, until it does; a
// text that fits keeps the font it has, so a language that fits looks
// exactly as it always has. A widget with room to spare on its right (in
// pixels at zoom 1) first grows into it. Call it again after each change of
// text: it starts from the font and width first given, at the window's zoom.
void FitTextToRoom(QWidget* widget, int spareRight = 0);

// Whether the widget's text shows whole in its room at its font now.
bool TextFitsRoom(const QWidget* widget);
