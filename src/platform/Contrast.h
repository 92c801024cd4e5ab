// SPDX-License-Identifier: MIT
#pragma once
// Readable text over a coloured background, by the contrast ratio of the Web Content
// Accessibility Guidelines (WCAG 2): (L1 + 0.05) / (L2 + 0.05) of the two colours' relative
// luminances, from 1 (no contrast) to 21 (black on white).
#include <QColor>
#include <initializer_list>

namespace platform {

// The relative luminance of an sRGB colour, 0 for black to 1 for white.
double RelativeLuminance(const QColor& colour);

// The contrast ratio of two colours, whichever is lighter.
double ContrastRatio(const QColor& a, const QColor& b);

// Black or white, whichever contrasts more with the background; over several backgrounds (text
// that straddles two areas), the one whose weakest contrast is the stronger. Black on a tie.
QColor ReadableInk(std::initializer_list<QColor> backgrounds);
inline QColor ReadableInk(const QColor& background)
{
    return ReadableInk({background});
}

} // namespace platform
