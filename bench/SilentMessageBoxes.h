#pragma once

#include "controls/MessageBoxes.h"

// Answers every box at once, so that no verdict waits for a player: a
// question goes on, and a question that would destroy something is
// declined, since no measurement clears what it measures.
class SilentMessageBoxes : public MessageBoxes {
public:
    void information(QWidget*, const QString&) override {}
    bool confirm(QWidget*, const QString&) override { return true; }
    bool confirmDestruction(QWidget*, const QString&) override { return false; }
    void plain(QWidget*, const QString&) override {}
};
