#pragma once

#include <QGroupBox>

// A frame that holds controls and shows a caption, drawn as an etched line with the
// caption set into its top edge. It paints itself with a few lines: the style's
// group box frame is an image, and drawing it loads Qt's image plugins and starts a
// pool of painting threads, which a window that must open at once can do without.
class Frame : public QGroupBox
{
    Q_OBJECT
public:
    explicit Frame(const QString &caption, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
