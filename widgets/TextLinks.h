#pragma once

#include "widgets/HoverComponent.h"

/** A line of text that brightens under the pointer and opens a web page when pressed. */
class TextLink : public HoverComponent
{
public:
    void setTextColour (juce::Colour colour) { textColour = colour; }

    void mouseDown (const juce::MouseEvent&) override { openPage (address); }
    void paint (juce::Graphics&) override;

    /** The default browser, unless replaced. */
    std::function<void (const juce::URL&)> openPage = [] (const juce::URL& url) { url.launchInDefaultBrowser(); };

protected:
    TextLink (const juce::String& linkText, const juce::Font& linkFont, const juce::URL& linkAddress);

private:
    const juce::String text;
    const juce::Font font;
    const juce::URL address;
    juce::Colour textColour = juce::Colours::white;
};

/** The maker's name; opens the maker's home page. */
struct NVXCompanyLogo final : TextLink
{
    NVXCompanyLogo();
};

/** Opens the product page. */
struct HyperLinkFullVersion final : TextLink
{
    HyperLinkFullVersion();
};
