#pragma once

#include <juce_graphics/juce_graphics.h>

/** What is compiled into the plug-in, by role. Each font is a new typeface, so keep it rather than ask again. */
namespace Resources
{

/** Captions, values and menus. */
juce::Font controlFont();

/** The maker's name. */
juce::Font logoFont();

/** The product's name and the link beside it. */
juce::Font titleFont();

/** The edition's letters, 399 x 160 pixels. */
juce::Image emblem();

} // namespace Resources
