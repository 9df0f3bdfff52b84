/*
 * Gives the editor its colours as constants in 0xAARRGGBB form, inline so that the source files
 * including them share one object for each.
 */
#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

/** Every colour that the editor chooses. */
namespace Palette
{

inline const juce::Colour backdrop { 0xff10161d };
inline const juce::Colour headerBar { 0xff000000 };
// The leading e6 is the alpha, 230 of 255, so about a tenth of what lies below shows through.
inline const juce::Colour separator { 0xe6000000 };
inline const juce::Colour white { 0xffffffff };

inline const juce::Colour accent { 0xff87f5af };
inline const juce::Colour green { 0xff4ec46e };
inline const juce::Colour duckerBlue { 0xff90a0fc };
inline const std::array bands { juce::Colour (0xffc04ad4), juce::Colour (0xff45a2d6), juce::Colour (0xffd6568f) };

inline const juce::Colour dialBody { 0xff374042 };
inline const juce::Colour readoutBox { 0xff121a1f };
inline const juce::Colour neutralGrey { 0xff878a8d };
inline const juce::Colour lightGrey { 0xffd3d3d3 };

} // namespace Palette
