#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A component as it draws itself on nothing, at its own opacity. */
struct Picture
{
    explicit Picture (juce::Component& component)
        : image (juce::Image::ARGB, component.getWidth(), component.getHeight(), true)
    {
        juce::Graphics g (image);
        component.paintEntireComponent (g, false);
    }

    juce::uint32 at (int x, int y) const { return image.getPixelAt (x, y).getARGB(); }
    int alphaAt (int x, int y) const { return image.getPixelAt (x, y).getAlpha(); }
    float brightnessAt (int x, int y) const { return image.getPixelAt (x, y).getBrightness(); }

    /** Paints a part again, as a window does after a call of repaint. */
    void redraw (juce::Component& component, const juce::RectangleList<int>& region)
    {
        juce::LowLevelGraphicsSoftwareRenderer renderer (image, {}, region);
        juce::Graphics g (renderer);
        component.paintEntireComponent (g, false);
    }

    /** The highest alpha in an area: what a text's colour comes to where a stroke covers a whole pixel. */
    int maxAlphaIn (juce::Rectangle<int> area) const
    {
        int highest = 0;

        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                highest = std::max (highest, alphaAt (x, y));

        return highest;
    }

    /** For two pictures of one size. Allows for the renderer's rounding, which depends on the clip region. */
    bool looksLike (const Picture& other) const
    {
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                if (std::abs (brightnessAt (x, y) - other.brightnessAt (x, y)) > 0.05f)
                    return false;

        return true;
    }

    juce::Image image;
};

/** Collects what a visible component and its children ask to have repainted. The component owns it. */
struct RepaintLog final : juce::CachedComponentImage
{
    static RepaintLog& attachTo (juce::Component& component)
    {
        auto* log = new RepaintLog (component);
        component.setVisible (true);
        component.setCachedComponentImage (log);
        log->take();
        return *log;
    }

    juce::RectangleList<int> take() { return std::exchange (region, {}); }

private:
    explicit RepaintLog (juce::Component& component) : owner (component) {}

    void paint (juce::Graphics& g) override { owner.paintEntireComponent (g, false); }
    bool invalidateAll() override { return invalidate (owner.getLocalBounds()); }
    bool invalidate (const juce::Rectangle<int>& area) override { return region.add (area), true; }
    void releaseResources() override {}

    juce::Component& owner;
    juce::RectangleList<int> region;
};
