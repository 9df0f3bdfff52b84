/*
 * Gives a control its section's font or colours, sets its bounds and then adds it to the canvas.
 * Adding comes last, so a control is fully dressed before it appears, and it lies above everything
 * added earlier.
 */
#include "editor/ControlStyle.h"

#include "editor/Palette.h"

void ControlStyle::addKnob (RotaryKnob& knob, const KnobScale& scale, int x, int y) const
{
    const auto& ticks = scale.tickTexts;

    knob.setCaption (scale.caption);
    knob.setTickTexts ({ ticks[0], ticks[1], ticks[2], ticks[3], ticks[4] });
    knob.setBipolar (scale.isBipolar);
    knob.setFont (font);

    knob.setKnobColour (RotaryKnob::valueColour, valueColour);
    knob.setKnobColour (RotaryKnob::trackColour, trackColour);
    knob.setKnobColour (RotaryKnob::bodyColour, Palette::dialBody);

    for (const auto role : { RotaryKnob::nameColour, RotaryKnob::valueTextColour, RotaryKnob::tickColour })
        knob.setKnobColour (role, Palette::neutralGrey);

    knob.largeLayout = false;
    knob.setBounds (x, y, 115, 115);
    // Relative to the knob: 40 pixels wide from 38, so centred on 58 in a knob 115 wide. A caller
    // that wants another place must set it after addKnob().
    knob.textEditor.setBounds (38, 76, 40, 14);
    canvas.addAndMakeVisible (knob);
}

void ControlStyle::addSwitch (RingButton& button, int x, int y) const
{
    button.setButtonColour (RingButton::symbol, valueColour);
    button.setButtonColour (RingButton::ring, valueColour);
    button.setBounds (x, y, 20, 20);
    canvas.addAndMakeVisible (button);
}

void ControlStyle::addFeelButton (NVXFeelToggleButton& button, int x, int y) const
{
    // Unlike on a switch, the symbol stays white and the ring takes the track colour, not the
    // value colour.
    button.setButtonColour (RingButton::symbol, Palette::white);
    button.setButtonColour (RingButton::ring, trackColour);
    button.setBounds (x, y, 15, 15);
    canvas.addAndMakeVisible (button);
}
