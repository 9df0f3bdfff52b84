#include "widgets/RotaryKnob.h"

struct RotaryKnob::Layout
{
    float margin;
    std::array<juce::Point<float>, 5> tickOrigins;
    float captionCentreX, captionHeight;
    float trackThickness;
    float bodyInset;  ///< from the track
    float innerInset; ///< from the body's edge
    float arcInset;   ///< from the body's edge
    float dotDiameter;

    static const Layout large, compact;
};

// clang-format off
const RotaryKnob::Layout RotaryKnob::Layout::large {
    .margin = 25, .tickOrigins = { { { 8, 107 }, { 1, 46 }, { 62, 12 }, { 124, 46 }, { 117, 107 } } },
    .captionCentreX = 75, .captionHeight = 16, .trackThickness = 2,
    .bodyInset = 14, .innerInset = 12, .arcInset = 6, .dotDiameter = 10
};

const RotaryKnob::Layout RotaryKnob::Layout::compact {
    .margin = 24, .tickOrigins = { { { 2, 77 }, { 0, 33 }, { 44, 11 }, { 90, 33 }, { 88, 77 } } },
    .captionCentreX = 58, .captionHeight = 14, .trackThickness = 1,
    .bodyInset = 9, .innerInset = 8, .arcInset = 4, .dotDiameter = 7
};
// clang-format on

namespace
{
// In radians, clockwise from 12 o'clock.
constexpr float scaleStart = -2.3561945f, scaleEnd = 2.3561945f;

/** Room for the longest caption, "PRE DELAY". */
constexpr float captionWidth = 80.0f;

void strokeArc (juce::Graphics& g, juce::Point<float> centre, float radius, float from, float to, float thickness)
{
    juce::Path arc;
    arc.addCentredArc (centre.x, centre.y, radius, radius, 0.0f, from, to, true);
    g.strokePath (arc, { thickness, juce::PathStrokeType::curved, juce::PathStrokeType::butt });
}

/** As wide as the area and round, whatever the area's height. */
void fillSector (juce::Graphics& g, juce::Rectangle<float> area)
{
    juce::Path sector;
    sector.addPieSegment (area.withSizeKeepingCentre (area.getWidth(), area.getWidth()), scaleStart, scaleEnd, 0.0f);
    g.fillPath (sector);
}
} // namespace

RotaryKnob::RotaryKnob (ParameterManager* manager, const juce::String& id, ParameterManager::ParamData description,
                        const Style& knobStyle)
    : TypedEntryControl (manager, id, std::move (description)),
      style (knobStyle)
{
    knobColours.fill (juce::Colours::lightgrey);
    knobColours[valueColour] = juce::Colours::grey;
}

void RotaryKnob::mouseDoubleClick (const juce::MouseEvent& event)
{
    if (! isOnValueText (event))
        TypedEntryControl::mouseDoubleClick (event);
    else if (isEnabled() && style.acceptsTyping)
        openTextEditor();
}

void RotaryKnob::drawComponent (juce::Graphics& g, float normalisedValue)
{
    const auto& layout = largeLayout ? Layout::large : Layout::compact;
    const auto& trim = largeLayout ? style.large : style.compact;

    g.setFont (font);
    drawScaleTexts (g, layout, trim);
    drawDial (g, layout, trim, normalisedValue);

    g.setColour (knobColours[valueTextColour]);
    drawValueText (g, trim.valueTextInset.subtractedFrom (textEditor.getBounds()));
}

void RotaryKnob::drawScaleTexts (juce::Graphics& g, const Layout& layout, const Trim& trim) const
{
    using juce::Justification;

    constexpr std::array towardsDial { Justification::centredRight, Justification::centredRight, Justification::centred,
                                       Justification::centredLeft, Justification::centredLeft };

    g.setFont (10.0f);
    g.setColour (knobColours[tickColour].withAlpha ((juce::uint8) 0xa6));

    for (std::size_t i = 0; i < tickTexts.size(); ++i)
        g.drawText (tickTexts[i], juce::Rectangle (25.0f, 10.0f) + layout.tickOrigins[i], towardsDial[i]);

    g.setFont (layout.captionHeight);
    g.setColour (knobColours[nameColour]);
    const juce::Point captionOrigin { layout.captionCentreX - captionWidth / 2.0f,
                                      (float) getHeight() - trim.captionRise };
    g.drawText (caption, juce::Rectangle (captionWidth, 10.0f) + captionOrigin, Justification::centred);
}

void RotaryKnob::drawDial (juce::Graphics& g, const Layout& layout, const Trim& trim, float normalisedValue) const
{
    const auto dial = getLocalBounds().toFloat().reduced (layout.margin).withTrimmedBottom ((float) bottomInset);
    const auto body = dial.reduced (layout.bodyInset);
    const auto inner = body.reduced (layout.innerInset);
    const auto track = knobColours[trackColour], value = knobColours[valueColour];

    const auto trackRadius = dial.getWidth() / 2.0f;
    g.setGradientFill (
        { track.withBrightness (0.5f), layout.margin, trackRadius, track, dial.getWidth(), trackRadius, false });
    strokeArc (g, dial.getCentre(), trackRadius, scaleStart, scaleEnd, layout.trackThickness);

    g.setColour (knobColours[bodyColour]);
    fillSector (g, body);

    g.setGradientFill (juce::ColourGradient::vertical (value.withBrightness (trim.innerBrightness), value, inner));
    fillSector (g, inner);

    const auto angle = normalisedValue * (scaleEnd - scaleStart) + scaleStart;
    const auto origin = bipolar ? 0.0f : scaleStart;
    const auto arcRadius = body.getWidth() / 2.0f - layout.arcInset;
    g.setColour (value.withBrightness (trim.arcBrightness));
    strokeArc (g, dial.getCentre(), arcRadius, std::min (origin, angle), std::max (origin, angle), 2.0f);

    const auto pointer = inner.getCentre().getPointOnCircumference (arcRadius, angle);
    g.setColour (juce::Colours::white);
    g.fillEllipse (juce::Rectangle (layout.dotDiameter, layout.dotDiameter).withCentre (pointer));
}
