#pragma once

#include "widgets/DimmableComponent.h"
#include "widgets/SliderHandle.h"

#include <array>

/** Low cut, two crossovers and high cut as four handles on one logarithmic axis, with a readout for the one
    under the pointer. A drag keeps the handles in order; a host may still cross them.
*/
class NVXHorizontalFreqControl final : public DimmableComponent
{
public:
    using ParamData = ParameterManager::ParamData;

    enum ColourSlot
    {
        nodeColour,
        readoutTextColour,
        readoutFillColour
    };

    /** Each description needs a valueToText. */
    NVXHorizontalFreqControl (ParameterManager*, const ParamData& lowCut, const ParamData& crossover1,
                              const ParamData& crossover2, const ParamData& highCut);

    void setColourAt (ColourSlot, juce::Colour);

    /** The editor's poll: moves the handles whose parameters have changed, or all when forced. */
    void checkAndUpdateGui (bool force);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    class SliderNode final : public SliderHandle
    {
    public:
        SliderNode (NVXHorizontalFreqControl&, ParameterManager*, std::size_t index);

        bool isCut() const { return nodeIndex == 0 || nodeIndex == numNodes - 1; }

        void mouseEnter (const juce::MouseEvent&) override { owner.setHoveredNode (nodeIndex); }
        void mouseExit (const juce::MouseEvent&) override { owner.setHoveredNode (std::nullopt); }
        void paint (juce::Graphics&) override;

    private:
        void dragTo (int centre) override;

        NVXHorizontalFreqControl& owner;
        const std::size_t nodeIndex;
    };

    void setHoveredNode (std::optional<std::size_t> index);

    static constexpr std::size_t numNodes = 4;

    const std::array<ParamData, numNodes> params;
    std::array<SliderNode, numNodes> nodes;
    std::optional<std::size_t> hoveredNode;
    std::array<juce::Colour, 3> colours;
};
