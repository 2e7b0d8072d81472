// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class SpellingChoice;
class SpellingMenu;
class TextBox;
class TopLevelErrorPath;

// The spelling part of the text area's context menu, and what is chosen in it.
class SpellingFlow : public QObject
{
    Q_OBJECT
public:
    SpellingFlow(TopLevelErrorPath &errorPath, TextBox &notes, SpellingMenu &menu, SpellingChoice &choice);
};
