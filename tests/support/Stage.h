#pragma once

#include "tests/support/MessageLoop.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

/** A real window around a component. Input enters where the operating system's would, so the framework does the
    hit-testing, counts the clicks and moves the focus.
*/
class Stage : private juce::Component
{
public:
    using Point = juce::Point<int>;

    Stage (juce::Component& content, int width, int height)
    {
        content.setSize (width, height);
        addAndMakeVisible (content);
        setBounds (20, 20, 800, 600);
        setWantsKeyboardFocus (true);
        addToDesktop (0);
        setVisible (true);

        EXPECT_TRUE (waitUntil ([this] { return grabKeyboardFocus(), hasKeyboardFocus (true); }));
    }

    using Component::setEnabled;

    void moveTo (Point position) { send (position, 0); }

    /** Presses at the first point, passes through the others and releases at the last. */
    void drag (std::initializer_list<Point> path, int keys = 0)
    {
        timeMs += 1000; // too late to be a double-click
        press (path, keys);
    }

    void click (Point position) { drag ({ position }); }

    void doubleClick (Point position, int keys = 0)
    {
        drag ({ position }, keys);
        press ({ position }, keys);
    }

    /** A line feed is the Return key. */
    void type (const std::string& text)
    {
        for (const auto character : text)
            getPeer()->handleKeyPress (character == '\n' ? juce::KeyPress (juce::KeyPress::returnKey)
                                                         : juce::KeyPress (character, {}, character));

        // Return posts a message that closes the field, which posts another about the focus that it loses.
        deliverPostedMessages();
        deliverPostedMessages();
    }

private:
    void press (std::initializer_list<Point> path, int keys)
    {
        send (*path.begin(), keys);

        // A hand is slow: what one event posts arrives before the next.
        for (const auto position : path)
        {
            send (position, keys | juce::ModifierKeys::leftButtonModifier);
            deliverPostedMessages();
        }

        send (*std::prev (path.end()), keys);
    }

    void send (Point position, int modifiers)
    {
        juce::ModifierKeys::currentModifiers = modifiers;
        getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, position.toFloat(), modifiers,
                                     0.0f, 0.0f, ++timeMs);
    }

    juce::int64 timeMs = juce::Time::currentTimeMillis();
};
