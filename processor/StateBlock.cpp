/*
 * Turns a saved state, handed over as raw bytes, into an XML tree, or into null if a check fails.
 * The block is four bytes of magic, a four-byte little-endian length and then the text, which must
 * be valid UTF-8 and pass XmlScreen before JUCE parses it. The screen eats its text from the
 * front: a helper that matches removes the match from the rest, so the order in which alternatives
 * are tried decides how markup is read.
 */
#include "processor/StateBlock.h"

#include <string_view>

namespace
{
constexpr std::string_view magic = "VC2!";
constexpr int headerSize = 8;

/** A saved state is two levels deep. */
constexpr int maxDepth = 32;

/** Walks through XML without recursion, to see whether it keeps to what the framework's parser handles safely:
    a declaration, then shallow elements, text, comments, CDATA and well-formed references.
*/
class XmlScreen
{
public:
    explicit XmlScreen (std::string_view xml) : rest (xml) {}

    bool passes()
    {
        skipAnyOf (" \t\r\n");

        if (skip ("<?xml") && ! skipPast ("?>"))
            return false;

        // The depth is checked after each item, so a closing tag with no element open gives -1 and
        // fails at once.
        while (! rest.empty())
            if (! skipItem() || depth < 0 || depth > maxDepth)
                return false;

        return true;
    }

private:
    bool skipItem()
    {
        // Comments and CDATA are tried before the plain "<!" that they begin with, and the closing
        // tag before the lone '<'.
        if (skip ("<!--"))
            return skipPast ("-->");

        if (skip ("<![CDATA["))
            return skipPast ("]]>");

        // A DOCTYPE, or a processing instruction.
        if (skip ("<!") || skip ("<?"))
            return false;

        if (skip ("</"))
            return skipTag (-1);

        return skip ("<") ? skipTag (1) : skipCharacter();
    }

    bool skipTag (int depthChange)
    {
        while (! skip (">"))
        {
            // A self-closing element returns before the depth changes, as it opens and closes at
            // once.
            if (depthChange > 0 && skip ("/>"))
                return true;

            // The parameter tree would allocate whatever size such an attribute claims. No state has one.
            if (skip ("base64:"))
                return false;

            // A quoted value is consumed whole, so a '>' inside it does not end the tag.
            if (! (rest.starts_with ('"') || rest.starts_with ('\'') ? skipQuotedValue() : skipCharacter()))
                return false;
        }

        depth += depthChange;
        return true;
    }

    bool skipQuotedValue()
    {
        const auto quote = rest.substr (0, 1);
        rest.remove_prefix (1);

        while (! skip (quote))
            if (! skipCharacter())
                return false;

        return true;
    }

    /** Fails at a '<', so that no markup can hide inside a tag or a value. */
    bool skipCharacter()
    {
        // Hexadecimal must be tried first: "&#" would match too, and the x would then fail as a
        // decimal digit.
        if (skip ("&#x"))
            return skipDigits ("0123456789abcdefABCDEF");

        if (skip ("&#"))
            return skipDigits ("0123456789");

        if (skip ("&"))
            return skip ("amp;") || skip ("lt;") || skip ("gt;") || skip ("quot;") || skip ("apos;");

        if (rest.empty() || rest.starts_with ('<'))
            return false;

        rest.remove_prefix (1);
        return true;
    }

    bool skipDigits (std::string_view digits)
    {
        constexpr std::size_t maxDigits = 8;
        const auto count = skipAnyOf (digits);
        return count > 0 && count <= maxDigits && skip (";");
    }

    bool skip (std::string_view text)
    {
        if (! rest.starts_with (text))
            return false;

        rest.remove_prefix (text.size());
        return true;
    }

    bool skipPast (std::string_view text)
    {
        // If the text is not found, find returns npos, the minimum removes everything, and skip
        // then fails on the empty rest.
        rest.remove_prefix (std::min (rest.find (text), rest.size()));
        return skip (text);
    }

    std::size_t skipAnyOf (std::string_view characters)
    {
        const auto count = std::min (rest.find_first_not_of (characters), rest.size());
        rest.remove_prefix (count);
        return count;
    }

    std::string_view rest;
    int depth = 0;
};
} // namespace

std::unique_ptr<juce::XmlElement> parseStateBlock (const void* data, int sizeInBytes)
{
    if (data == nullptr || sizeInBytes <= headerSize)
        return nullptr;

    const std::string_view block (static_cast<const char*> (data), (std::size_t) sizeInBytes);
    // A length of 2^31 or more turns negative here and is refused below.
    const auto length = (int) juce::ByteOrder::littleEndianInt (block.data() + magic.size());

    if (! block.starts_with (magic) || length <= 0)
        return nullptr;

    // substr stops at the end of the block, so a length of 500 in a block of 108 bytes takes the
    // 100 that are there.
    auto text = block.substr (headerSize, (std::size_t) length);
    text = text.substr (0, text.find ('\0'));

    if (! juce::CharPointer_UTF8::isValidString (text.data(), (int) text.size()) || ! XmlScreen (text).passes())
        return nullptr;

    return juce::parseXML (juce::String::fromUTF8 (text.data(), (int) text.size()));
}
