#pragma once

class CommandButton;

// The save button is green and reads "Saved!!" while it holds the focus, and has its
// ordinary look, the one it opens with, otherwise.
class SaveButtonLook
{
public:
    explicit SaveButtonLook(CommandButton &button);

    void onGotFocus();
    void onLostFocus();

private:
    CommandButton &m_button;
};
