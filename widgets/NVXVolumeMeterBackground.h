#pragma once

#include "widgets/DimmableComponent.h"

/** The fixed scale from 24 to -24 dB behind the two gain sliders, one at each side. */
class NVXVolumeMeterBackground final : public DimmableComponent
{
public:
    void paint (juce::Graphics&) override;
};
