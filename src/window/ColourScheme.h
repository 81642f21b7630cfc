#pragma once

class TFormQuavelet;

// The window's panels and level bar in colours for the desktop's colour
// scheme: their own colours under a light one, legible light inks on a dark
// one.
void ApplyColourScheme(TFormQuavelet& window);
