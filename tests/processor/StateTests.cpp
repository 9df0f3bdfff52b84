/*
 * Feeds whole, odd and broken state blocks to one host and checks the parameters and the saved
 * text that result. restoreAndFindDamage passes what the first host saves on to the second, so one
 * call covers both reading and writing. A refused block must leave the saved state as it was,
 * which is how the tests tell refusal from acceptance.
 */
#include "tests/processor/StateInvariants.h"

#include <gtest/gtest.h>

namespace
{
std::string repeated (const char* text, int times) { return juce::String::repeatedString (text, times).toStdString(); }

/** A state that would set the mix to 7 if it were accepted. */
std::string stateWith (const std::string& content)
{
    return R"(<Quorrix_Lite_1><PARAM id="mixId" value="7"/>)" + content + "</Quorrix_Lite_1>";
}
} // namespace

struct State : testing::Test
{
    DirectHost host, other;
};

TEST_F (State, HasItsDocumentedBytes)
{
    const auto block = host.save();
    const auto text = textOf (block);

    // Rebuilding the block from its own text must give the same bytes, so it may hold nothing that
    // the text does not account for.
    EXPECT_EQ (block, makeStateBlock (text));
    EXPECT_EQ (block, host.save());
    EXPECT_TRUE (
        text.starts_with (R"(<?xml version="1.0" encoding="UTF-8"?> <Quorrix_Lite_1 PRESET_NAME="Default"><PARAM )"));
    EXPECT_NE (text.find (R"(<PARAM id="delayFeedbackMainId" value="39.0"/>)"), std::string::npos);
    EXPECT_EQ (text.find ('\n'), std::string::npos);
    EXPECT_EQ (juce::parseXML (text)->getNumChildElements(), 51);
}

TEST_F (State, CarriesValuesNameScaleAndTheTagsCase)
{
    host.restore (makeStateBlock ("<QUORRIX_LITE_1 PRESET_NAME='&lt;Caf\xc3\xa9 &#x26; co>' scale_fac_id='1.5'/>"));

    juce::Random random (1);

    for (auto* parameter : host.processor.getParameters())
        parameter->setValueNotifyingHost (random.nextFloat());

    EXPECT_EQ (restoreAndFindDamage (host, other, host.save()), "");
    // The name went in with a bare greater-than sign, a hexadecimal ampersand and a raw UTF-8
    // letter; it comes back escaped, the letter as decimal reference 233. The root tag keeps the
    // upper case it came with.
    EXPECT_NE (
        textOf (other.save()).find (R"(<QUORRIX_LITE_1 scale_fac_id="1.5" PRESET_NAME="&lt;Caf&#233; &amp; co&gt;">)"),
        std::string::npos);
    EXPECT_TRUE (other.processor.getStateProperty ("PRESET_NAME").isVoid());
}

TEST_F (State, ParametersWithoutAUsableValueKeepTheirOwn)
{
    // The exponent 4294967297 is 2^32 + 1 and would wrap to 1 in 32 bits, giving a usable 10,
    // while 1e999 overflows to infinity. The last entry puts text that looks like tags into a
    // comment and a CDATA section.
    for (const auto* haas : { "", R"(<PARAM id="haasId"/>)", R"(<PARAM id="haasId" value="nan"/>)",
                              R"(<PARAM id="haasId" value="-inf"/>)", R"(<PARAM id="haasId" value="1e999"/>)",
                              R"(<PARAM id="haasId" value="1e4294967297"/>)", R"(<PARAM id="haasId" value="left"/>)",
                              R"(<!-- <a> & --><![CDATA[<a>]]>text<PARAM id="unknown" value="1"/>)" })
    {
        host.setRawValue ("haasId", 20.0f);
        host.setRawValue ("mixId", 90.0f);

        EXPECT_EQ (restoreAndFindDamage (host, other, makeStateBlock (stateWith (haas))), "");
        EXPECT_EQ (host.getRawValue ("haasId"), 20.0f) << haas;
        // Shows that the block itself was accepted: the mix moved from 90 to 7 while the other
        // parameter kept its value.
        EXPECT_EQ (host.getRawValue ("mixId"), 7.0f) << haas;
        EXPECT_NE (textOf (host.save()).find (R"(PRESET_NAME="")"), std::string::npos);
    }
}

TEST_F (State, ABadBlockChangesNothing)
{
    const auto good = makeStateBlock (stateWith (""));

    const auto withWord = [&] (int offset, int word)
    {
        // Overwrites four bytes of a copy: offset 0 holds the magic number, offset 4 the length of
        // the text.
        auto block = good;
        block.copyFrom (&word, offset, sizeof word);
        return block;
    };

    // Nesting 200000 levels deep could exhaust the stack of a reader that calls itself for each
    // level. The false ends put closing marks into an attribute and a comment, so counting such
    // marks in the raw text would miss how the real depth grows.
    const std::map<std::string, juce::MemoryBlock> badBlocks {
        { "empty", {} },
        { "header only", { good.getData(), 8 } },
        { "cut short", { good.getData(), good.getSize() - 10 } },
        { "other magic", withWord (0, 1) },
        { "length 0", withWord (4, 0) },
        { "negative length", withWord (4, -1) },
        { "not XML", makeStateBlock ("mixId=7") },
        { "other tag", makeStateBlock (R"(<Other><PARAM id="mixId" value="7"/></Other>)") },
        { "unfinished root", makeStateBlock ("<Quorrix_Lite_1 PRESET_NAME='x'") },
        { "not UTF-8", makeStateBlock (stateWith ("\xf0")) },
        { "deep", makeStateBlock (repeated ("<a>", 200000)) },
        { "deep, closed", makeStateBlock (stateWith (repeated ("<a>", 200000) + repeated ("</a>", 200000))) },
        { "deep, false ends", makeStateBlock (stateWith (repeated ("<a b='/>'><!--</a>-->", 200000))) },
        { "deep, in an entity", makeStateBlock (stateWith ("&<!--" + repeated ("<a>", 200000) + "-->;")) },
        { "recursive entity",
          makeStateBlock (R"(<!DOCTYPE x [<!ENTITY a "x&a;">]><Quorrix_Lite_1 PRESET_NAME="&a;"/>)") },
        { "unfinished reference", makeStateBlock ("<Quorrix_Lite_1 PRESET_NAME='&#x") },
        { "enormous binary attribute", makeStateBlock (stateWith ("<a base64:b='-1.A'/>")) },
        { "instruction in text", makeStateBlock (stateWith ("a<?b?>c")) },
    };

    const auto before = host.save();

    for (const auto& [name, block] : badBlocks)
    {
        host.restore (block);
        EXPECT_EQ (host.save(), before) << name;
    }

    host.restore (withWord (4, 1 << 30));
    EXPECT_EQ (host.getRawValue ("mixId"), 7.0f) << "a length beyond the data is forgiven";
}

TEST_F (State, SurvivesMutatedBlocks)
{
    const std::vector<std::string> fragments { "<",   ">", "/>",      "</",  "\"", "'",    "&",
                                               "&#",  ";", "<!--",    "-->", "<?", "nan",  "-",
                                               "e99", "0", "<PARAM ", "id=", " ",  "\xff", { '\0' } };
    const auto original = textOf (host.save());
    juce::Random random (20260101);
    int numAccepted = 0;

    for (int round = 0; round < 3000; ++round)
    {
        auto text = original;

        // One to three edits each replace 0 to 5 characters, where 0 makes a pure insertion. The
        // position stays below the text's size, because replace throws beyond it.
        for (int edits = 1 + random.nextInt (3); edits > 0; --edits)
            text.replace ((std::size_t) random.nextInt ((int) text.size()), (std::size_t) random.nextInt (6),
                          fragments[(std::size_t) random.nextInt ((int) fragments.size())]);

        const auto before = host.save();
        ASSERT_EQ (restoreAndFindDamage (host, other, makeStateBlock (text)), "") << text;
        // A refused block leaves the state alone, so a change proves acceptance; an accepted block
        // that gives the same state goes uncounted.
        numAccepted += host.save() != before;
    }

    EXPECT_GT (numAccepted, 100) << "the mutations should reach past the parser";
}
