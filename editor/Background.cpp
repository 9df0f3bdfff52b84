/*
 * Draws the layer behind the controls in two stages. resized() renders the parts that depend on
 * nothing but the size into an image, and paint() lays that image down first, then adds the texts,
 * link marks and upper separator that depend on the flags and section colours. setFlags() asks for
 * a repaint when something changed, whereas setSectionColour() does not, so colours are best set
 * before the first paint.
 */
#include "editor/Background.h"

#include "editor/Palette.h"

namespace
{
struct AxisLabel
{
    const char* text;
    int x, width = 30;
};

// x is the left edge of a box in which the text is centred, so "100" at 164 with the default width
// of 30 is centred on 179.
constexpr std::array<AxisLabel, 10> axisLabels { {
    { "20", 5, 20 },
    { "50", 92 },
    { "100", 164 },
    { "200", 235 },
    { "500", 332 },
    { "1k", 407 },
    { "2k", 477 },
    { "5k", 575 },
    { "10k", 648 },
    { "20k", 720 },
} };

// Left end of each band's link mark. paint() uses one index for this array and for the two band
// arrays in Flags, so the order must be the same.
constexpr std::array bandMarkXs { 78.0f, 333.0f, 591.0f };
constexpr int headerHeight = 37;

/** Well clear of the header bar above and of the separators' glow below. */
constexpr juce::Range plainRows { 50, 360 };
} // namespace

Background::Background()
{
    sectionColours.fill (Palette::white);

    // A click on the bare canvas then takes the focus from an open value field, which commits it.
    setWantsKeyboardFocus (true);
}

void Background::setFlags (const Flags& newFlags)
{
    // std::exchange stores the new flags and returns the old ones, so the new state is in place
    // before any repaint.
    if (std::exchange (shown, newFlags) != newFlags)
        repaint();
}

void Background::resized()
{
    // An image needs a width and height above zero; on empty bounds the previous one is kept.
    if (getLocalBounds().isEmpty())
        return;

    // The pixels start out uncleared, which is fine only because fillAll() covers them all next.
    backgroundImage = { juce::Image::ARGB, getWidth(), getHeight(), false };

    juce::Graphics g (backgroundImage);
    g.fillAll (Palette::backdrop);
    g.setColour (Palette::headerBar);
    g.fillRect (0, 0, getWidth(), headerHeight);

    // The widest glow stroke reaches 4 pixels past the ends, up to about y 376, and so stays below
    // plainRows, which ends at 360.
    for (const auto x : { 246, 503 })
        drawVerticalLine (x, 380, 540, g);
}

void Background::paint (juce::Graphics& g)
{
    // Most repaints are for the spectra. The image is one colour there, and filling is much cheaper than resampling.
    if (const auto clip = g.getClipBounds();
        clip.getY() > plainRows.getStart() && clip.getBottom() < plainRows.getEnd())
        g.fillAll (Palette::backdrop);
    else
        g.drawImage (backgroundImage, getLocalBounds().toFloat());

    // Either branch has just covered the old texts and marks within the clip, so they are drawn
    // again each time.
    drawTexts (g);

    // The first band's mark runs from (78, 390) to (90, 378), which lies inside its feel button's
    // 15-pixel square at (87, 365).
    for (std::size_t band = 0; band < bandMarkXs.size(); ++band)
        if (const auto x = bandMarkXs[band]; shown.bandDelayShown[band])
            drawLinkMark (g, { x, 390.0f, x + 12.0f, 378.0f }, firstBand + band, shown.bandPowerOn[band]);

    // This mark and separator belong to the main delay row and go when the ducker row takes its
    // place.
    if (! shown.duckerShown)
    {
        drawLinkMark (g, { 221.0f, 70.0f, 233.0f, 82.0f }, mainDelay, shown.delayPowerOn);
        drawVerticalLine (443, 65, 150, g);
    }
}

void Background::drawTexts (juce::Graphics& g) const
{
    const auto centred = juce::Justification::centred;

    g.setColour (sectionColours[texts].withAlpha (0.5f));
    g.setFont (labelFont.withHeight (16.0f));
    g.drawText ("IN", 24, 32, 50, 30, centred);
    g.drawText ("OUT", 670, 32, 62, 30, centred);

    if (shown.duckerShown)
        g.drawText ("INTERNAL DUCKER", 0, 35, getWidth(), 30, centred);

    // A bare number changes only the height, so the typeface and the colour set above carry over
    // to the axis.
    g.setFont (13.0f);

    for (const auto& label : axisLabels)
        g.drawText (label.text, label.x, 332, label.width, 20, centred);
}

// Full opacity needs both the plugin and the section to be on; otherwise the mark is drawn at
// half.
void Background::drawLinkMark (juce::Graphics& g, juce::Line<float> line, std::size_t section, bool isSectionOn) const
{
    g.setColour (sectionColours[section].withAlpha (shown.powerOn && isSectionOn ? 1.0f : 0.5f));
    g.drawLine (line, 1.0f);
}

void Background::drawVerticalLine (int x, int top, int bottom, juce::Graphics& g)
{
    const auto line = juce::Line (x, top, x, bottom).toFloat();

    juce::Path glow;
    glow.startNewSubPath (line.getStart());
    glow.lineTo (line.getEnd());
    glow.closeSubPath();

    // setOpacity() alters the colour set just before it, so the order counts. The two faint
    // strokes overlap within 2 pixels of the line, and only the wider one reaches out to 4, which
    // makes the glow fade.
    g.setColour (Palette::white);
    g.setOpacity (0.03f);

    for (const auto thickness : { 4.0f, 8.0f })
        g.strokePath (glow, { thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded });

    g.setColour (Palette::separator);
    g.drawLine (line, 1.0f);
}
