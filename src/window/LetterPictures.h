#pragma once

#include "quiz/NoteNaming.h"

#include <array>

class ImageList;
class QToolButton;

// The letter buttons' pictures in a naming at a zoom: the letter pictures
// for English, the same with an H in the B's place for German, and names
// drawn afresh at the zoom for fixed do, never enlarged pixel by pixel.
void ApplyLetterPictures(const std::array<QToolButton*, 7>& buttons, const ImageList& enabled,
                         const ImageList& disabled, NoteNaming naming, int zoom);
