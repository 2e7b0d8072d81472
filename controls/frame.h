// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QGroupBox>

// A frame that holds controls and shows a caption, drawn as an etched line with the
// caption set into its top edge. It paints itself with a few lines: the style's
// group box frame is an image, and drawing it made Qt load its image format plugins
// (and the JPEG library) at every start.
class Frame : public QGroupBox
{
    Q_OBJECT
public:
    explicit Frame(const QString &caption, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
