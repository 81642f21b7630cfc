#pragma once

#include <QImage>
#include <QSize>
#include <QStringList>

#include <vector>

// The letter buttons' pictures for names longer than a letter ("Do", "Sol"):
// drawn from a font at the size they are shown, so they stay sharp at every
// zoom where an enlarged picture would turn blocky or blurred. They share
// the letters' look: dark ink (grey when disabled) with a white edge above
// and to the left, on a transparent ground.

// A picture's size at zoom 1; wider than a letter's 16 x 16, as "Sol" needs.
inline constexpr QSize NamePictureSize{22, 16};

// One picture per name, in their order, `zoom` times NamePictureSize. Every
// name is drawn at the one font size that lets the widest fit, so the
// buttons read as a set.
std::vector<QImage> DrawNamePictures(const QStringList& names, bool enabled, int zoom);
