#include "widgets/TextLinks.h"

#include "resources/Resources.h"

TextLink::TextLink (const juce::String& linkText, const juce::Font& linkFont, const juce::URL& linkAddress)
    : text (linkText),
      font (linkFont),
      address (linkAddress)
{
}

void TextLink::paint (juce::Graphics& g)
{
    g.setFont (font);
    g.setColour (isMouseOver ? textColour : textColour.withAlpha ((juce::uint8) 0xa6));
    g.drawText (text, getLocalBounds(), juce::Justification::centredLeft);
}

NVXCompanyLogo::NVXCompanyLogo()
    : TextLink (L"KORVANE \u00ae", Resources::logoFont().withHeight (16.0f), { QUORRIX_HOME_PAGE })
{
}

HyperLinkFullVersion::HyperLinkFullVersion()
    : TextLink ("GET FULL VERSION", Resources::titleFont().withHeight (18.0f), { QUORRIX_PRODUCT_PAGE })
{
}
