// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

class QFont;
class QPaintDevice;
class QWidget;

// A window's fixed layout, written in twips for the font it was drawn for (the
// toolkit's face at 9 points, the application's font on a desktop without a
// theme), and scaled with the font the window has, as a dialog scales with its
// font: the window's fixed size and each control's place and size grow by one
// factor, so the layout keeps its shape and every caption its room. It follows the
// window's font when that changes, the application's included.
class ScaledLayout : public QObject
{
    Q_OBJECT
public:
    static constexpr qreal ReferencePoints = 9;

    explicit ScaledLayout(QWidget &window);

    // The window's fixed size.
    void setWindowSize(int width, int height);
    // Puts `control` at `twips`, in its parent's coordinates.
    void place(QWidget &control, const QRect &twips);

    // How much larger than drawn the layout now is.
    qreal scale() const { return m_scale; }

    // The larger of the ratios of `font`'s average character width and of its line
    // height to the reference font's, both measured on `device`; never below 1, and
    // exactly 1 for the reference font itself.
    static qreal scaleFor(const QFont &font, const QPaintDevice &device);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void apply();
    QRect toPixels(const QRect &twips) const;

    struct Placed
    {
        QPointer<QWidget> control;
        QRect twips;
    };
    QWidget &m_window;
    QSize m_windowTwips;
    QList<Placed> m_placed;
    qreal m_scale = 1;
};
