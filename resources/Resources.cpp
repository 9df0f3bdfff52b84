/*
 * Wraps the font files and the picture embedded in BinaryData as JUCE objects, without copying
 * them to resource files first.
 */
#include "resources/Resources.h"

#include <BinaryData.h>

namespace Resources
{
namespace
{
juce::Font fontFrom (const char* data, int size)
{
    return { juce::Typeface::createSystemTypefaceFor (data, (std::size_t) size) };
}
} // namespace

juce::Font controlFont() { return fontFrom (BinaryData::control_ttf, BinaryData::control_ttfSize); }
juce::Font logoFont() { return fontFrom (BinaryData::logo_ttf, BinaryData::logo_ttfSize); }
juce::Font titleFont() { return fontFrom (BinaryData::title_ttf, BinaryData::title_ttfSize); }
// The cache goes by the data's address, so repeated calls can share one decoded picture.
juce::Image emblem() { return juce::ImageCache::getFromMemory (BinaryData::emblem_png, BinaryData::emblem_pngSize); }

} // namespace Resources
